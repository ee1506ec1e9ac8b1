#include "platform/chunk_line_reader.h"

#include <cstring>

namespace qx {
namespace {

void StripCarriageReturn(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace

bool CChunkLineReader::ReadLine(std::string& line) {
  line.clear();
  bool any = false;
  for (;;) {
    if (next_ == end_ && !Refill()) break;
    any = true;
    const char* start = buffer_.data() + next_;
    const void* found = std::memchr(start, '\n', end_ - next_);
    if (found == nullptr) {
      line.append(start, end_ - next_);
      next_ = end_;
      continue;
    }
    const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(found) - start);
    line.append(start, length);
    next_ += length + 1;
    StripCarriageReturn(line);
    return true;
  }
  if (failed_ || !any) return false;
  StripCarriageReturn(line);  // a last line without a line end
  return true;
}

bool CChunkLineReader::Refill() {
  if (failed_ || atEnd_) return false;
  bool failed = false;
  const std::size_t count = ReadChunk(buffer_.data(), buffer_.size(), failed);
  if (failed) failed_ = true;
  if (count == 0) atEnd_ = true;
  next_ = 0;
  end_ = count;
  return count > 0;
}

}  // namespace qx
