#include "platform/chunk_line_reader.h"

#include <cstring>

namespace qx {
namespace {

void StripCarriageReturn(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace

// A line beyond the bound is dropped as soon as it passes it and read on to its end without
// being stored, so even a file that is one endless line costs only the buffer.
bool CChunkLineReader::ReadLine(std::string& line) {
  line.clear();
  bool any = false;
  bool overlong = false;
  for (;;) {
    if (next_ == end_ && !Refill()) break;
    any = true;
    const char* start = buffer_.data() + next_;
    const void* found = std::memchr(start, '\n', end_ - next_);
    const std::size_t length =
        found == nullptr ? end_ - next_
                         : static_cast<std::size_t>(static_cast<const char*>(found) - start);
    // One byte more than the bound may be the CR of a line that just fits.
    if (!overlong && line.size() + length > kMaxLineBytes + 1) {
      overlong = true;
      line.clear();
    }
    if (!overlong) line.append(start, length);
    next_ += length;
    if (found != nullptr) {
      ++next_;
      return Finished(line);
    }
  }
  if (failed_ || !any) return false;
  return Finished(line);  // a last line without a line end
}

// Most lines lie whole in the buffer: they are copied once, straight into the block.
bool CChunkLineReader::ReadLines(CLineBlock& block, std::size_t maxLines, std::size_t maxBytes) {
  block.text.clear();
  block.ends.clear();
  while (block.ends.size() < maxLines && block.text.size() < maxBytes) {
    if (!TakeBufferedLine(block.text)) {
      if (!ReadLine(line_)) break;
      block.text += line_;
    }
    block.ends.push_back(block.text.size());
  }
  return !block.ends.empty();
}

bool CChunkLineReader::TakeBufferedLine(std::string& text) {
  if (next_ == end_) return false;
  const char* start = buffer_.data() + next_;
  const void* found = std::memchr(start, '\n', end_ - next_);
  if (found == nullptr) return false;
  std::size_t length = static_cast<std::size_t>(static_cast<const char*>(found) - start);
  if (length > kMaxLineBytes + 1) return false;
  next_ += length + 1;
  if (length != 0 && start[length - 1] == '\r') --length;
  if (length <= kMaxLineBytes) text.append(start, length);
  return true;
}

bool CChunkLineReader::Finished(std::string& line) {
  StripCarriageReturn(line);
  if (line.size() > kMaxLineBytes) line.clear();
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
