#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "output/area_output_writer.h"
#include "output/output_lines.h"
#include "parallel/ordered_ranges.h"

namespace qx {
namespace {

// A table of fewer rows is written on the calling thread: starting threads would cost more than
// they save.
constexpr std::size_t kRowsOnSeveralThreads = 4096;
// A range's lines are a few hundred kilobytes, about the pieces the file takes anyway, so the
// ranges under way stay a few megabytes however large the table.
constexpr std::size_t kRowsPerRange = 512;

// The number of figures before each range's first row, and last the number of all.
std::vector<std::int32_t> FiguresBeforeRanges(const std::vector<CAreaRow>& rows) {
  std::vector<std::int32_t> before;
  before.reserve(rows.size() / kRowsPerRange + 2);
  std::int32_t figures = 0;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    if (index % kRowsPerRange == 0) before.push_back(figures);
    if (!rows[index].IsTotal()) ++figures;
  }
  before.push_back(figures);
  return before;
}

// The buffers of the ranges' lines, each used again once its lines are in the file: fresh
// memory would cost a page fault per few kilobytes of output, on every thread at once, and the
// buffers never outnumber the ranges under way.
class CLineBuffers {
 public:
  std::string Take() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!free_.empty()) {
        std::string buffer = std::move(free_.back());
        free_.pop_back();
        return buffer;
      }
    }
    // About a range's lines, so that a buffer does not grow through many sizes first.
    std::string buffer;
    buffer.reserve(CTextLines::kPieceBytes);
    return buffer;
  }
  void GiveBack(std::string buffer) {
    const std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(std::move(buffer));
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> free_;
};

}  // namespace

// Each range's lines are made on a thread of their own, with lines of their own (their
// remembered coordinates are their own too, which changes no byte), and go to the file in the
// rows' order while the next ranges are made.
std::int32_t CAreaOutputWriter::AppendRowBlocks(COutputLines& lines, unsigned threads) const {
  if (threads <= 1 || rows_.size() < kRowsOnSeveralThreads) {
    return AppendRows(lines, 0, rows_.size(), 0);
  }
  const std::vector<std::int32_t> before = FiguresBeforeRanges(rows_);
  CLineBuffers buffers;
  ForOrderedRanges(
      rows_.size(), kRowsPerRange, threads,
      [&](std::size_t begin, std::size_t end) {
        COutputLines own(buffers.Take());
        AppendRows(own, begin, end, before[begin / kRowsPerRange]);
        return own.TakeText();
      },
      [&](std::string bytes) {
        lines.AddLines(bytes);
        buffers.GiveBack(std::move(bytes));
      });
  return before.back();
}

}  // namespace qx
