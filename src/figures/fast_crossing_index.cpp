/*
 * Finds the segments that may cross a horizontal or vertical line without scanning them all.
 * Coordinates are replaced by their ranks among the sorted distinct values, and a segment is filed
 * under its line in power-of-two blocks that cover the ranks strictly inside its span. A query
 * takes the lines within its own span and, on each, reads the one block per level that holds its
 * rank. Obliques are filed by x span and by y span, so they come back as candidates whose actual
 * crossing is not tested here.
 */
#include "figures/fast_crossing_index.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

// Line codes: 2 * rank for a horizontal line, 2 * rank + 1 for a vertical one, and two codes
// beyond all ranks for the oblique targets by x and by y.
std::uint32_t HorizontalLine(std::uint32_t rank) { return 2 * rank; }
std::uint32_t VerticalLine(std::uint32_t rank) { return 2 * rank + 1; }

// The block number fills the low 32 bits, the level the next five, and the line code the bits from
// 37 up.
std::uint64_t BlockKey(std::uint32_t lineCode, int level, std::uint32_t block) {
  return (static_cast<std::uint64_t>(lineCode) << 37) | (static_cast<std::uint64_t>(level) << 32) |
         block;
}

bool Finite(const CSegment& s) {
  return std::isfinite(s.p1.x) && std::isfinite(s.p1.y) && std::isfinite(s.p2.x) &&
         std::isfinite(s.p2.y);
}

}  // namespace

CCrossingIndex::CCrossingIndex(std::vector<double> coordinates) : values_(std::move(coordinates)) {
  // NaN has to go before sorting, as it breaks the ordering std::sort relies on.
  values_.erase(std::remove_if(values_.begin(), values_.end(), [](double v) { return !std::isfinite(v); }),
                values_.end());
  std::sort(values_.begin(), values_.end());
  values_.erase(std::unique(values_.begin(), values_.end()), values_.end());  // -0.0 == 0.0
  while ((std::size_t{1} << levels_) < values_.size() + 1) ++levels_;
  usable_ = values_.size() < (std::size_t{1} << 26);
}

// Matches exactly, with no tolerance. NaN equals nothing and so gives kUnknown.
std::uint32_t CCrossingIndex::Rank(double value) const {
  const auto at = std::lower_bound(values_.begin(), values_.end(), value);
  if (at == values_.end() || !(*at == value)) return kUnknown;
  return static_cast<std::uint32_t>(at - values_.begin());
}

// The highest vertical code is 2 * size - 1, so with 5 values the lines end at 9 and the obliques
// take 12 and 13.
std::uint32_t CCrossingIndex::ObliqueByX() const { return 2 * static_cast<std::uint32_t>(values_.size()) + 2; }
std::uint32_t CCrossingIndex::ObliqueByY() const { return 2 * static_cast<std::uint32_t>(values_.size()) + 3; }

// Files `id` in the blocks of the ranks strictly between a and b.
bool CCrossingIndex::FileInside(std::uint32_t lineCode, double a, double b, std::uint32_t id) {
  const std::uint32_t ra = Rank(std::min(a, b)), rb = Rank(std::max(a, b));
  if (ra == kUnknown || rb == kUnknown) return false;
  // Both end ranks are left out, so a segment is not found at its own ends. Equal or neighbouring
  // ranks file nothing and still succeed.
  std::uint64_t low = std::uint64_t{ra} + 1;
  const std::uint64_t high = rb;  // exclusive
  while (low < high) {
    int level = 0;
    // Takes the largest block that starts at low and does not pass high. Between ranks 2 and 9,
    // this files rank 3 alone, ranks 4 to 7 as block 1 of level 2, and rank 8 alone.
    while (level < levels_ && (low & ((std::uint64_t{1} << (level + 1)) - 1)) == 0 &&
           low + (std::uint64_t{1} << (level + 1)) <= high) {
      ++level;
    }
    bool inserted = false;
    std::uint32_t& list =
        blocks_.FindOrInsert(BlockKey(lineCode, level, static_cast<std::uint32_t>(low >> level)), 0, inserted);
    if (inserted) list = ids_.NewList();
    ids_.Append(list, id);
    low += std::uint64_t{1} << level;
  }
  return true;
}

// Keeps the list sorted and free of duplicates: CollectLines searches it by halves and must not
// visit a line twice.
void CCrossingIndex::NoteLine(std::vector<std::uint32_t>& lines, std::uint32_t rank) {
  const auto at = std::lower_bound(lines.begin(), lines.end(), rank);
  if (at == lines.end() || *at != rank) lines.insert(at, rank);
}

// The id must be the segment's position in the list later given to Collect, which uses it as an
// index.
bool CCrossingIndex::Add(std::uint32_t id, const CSegment& segment) {
  if (!usable_ || !Finite(segment)) return false;
  if (segment.direction == kHorizontal) {
    // The whole segment is filed under a single rank, so its two heights must be exactly equal.
    if (!(segment.p1.y == segment.p2.y)) return false;
    const std::uint32_t rank = Rank(segment.p1.y);
    if (rank == kUnknown) return false;
    NoteLine(horizontals_, rank);
    return FileInside(HorizontalLine(rank), segment.p1.x, segment.p2.x, id);
  }
  if (segment.direction == kVertical) {
    if (!(segment.p1.x == segment.p2.x)) return false;
    const std::uint32_t rank = Rank(segment.p1.x);
    if (rank == kUnknown) return false;
    NoteLine(verticals_, rank);
    return FileInside(VerticalLine(rank), segment.p1.y, segment.p2.y, id);
  }
  if (segment.direction == kOblique) {
    // A vertical query knows only its x and a horizontal one only its y, so an oblique has to be
    // found by either.
    return FileInside(ObliqueByX(), segment.p1.x, segment.p2.x, id) &&
           FileInside(ObliqueByY(), segment.p1.y, segment.p2.y, id);
  }
  return true;  // any other code is never cut, only chained
}

// To be checked before Collect, which looks up the same ranks without testing for kUnknown.
bool CCrossingIndex::CanAnswer(const CSegment& line) const {
  if (!usable_ || !Finite(line)) return false;
  if (line.direction == kVertical && !(line.p1.x == line.p2.x)) return false;
  if (line.direction == kHorizontal && !(line.p1.y == line.p2.y)) return false;
  return Rank(line.p1.x) != kUnknown && Rank(line.p1.y) != kUnknown &&
         Rank(line.p2.x) != kUnknown && Rank(line.p2.y) != kUnknown;
}

void CCrossingIndex::CollectAt(std::uint32_t lineCode, std::uint32_t rank,
                               const CSegmentList& segments, std::vector<std::uint32_t>& out) {
  // The blocks of one filing do not overlap, so an id filed once under a line turns up at most
  // once here. Rank 5 looks in block 5 of level 0, block 2 of level 1 and block 1 of level 2, and
  // so on up. Results are appended to out, which is not cleared.
  for (int level = 0; level <= levels_; ++level) {
    const std::uint32_t* list = blocks_.Find(BlockKey(lineCode, level, rank >> level));
    if (list == nullptr) continue;
    ids_.Walk(
        *list, [&](std::uint32_t id) { return segments[id].mark == kSuperseded; },
        [&](std::uint32_t id) { out.push_back(id); });
  }
}

// The lines of one orientation whose coordinate lies in [a, b], ends included.
void CCrossingIndex::CollectLines(const std::vector<std::uint32_t>& lines, std::uint32_t parity,
                                  double a, double b, std::uint32_t rank,
                                  const CSegmentList& segments, std::vector<std::uint32_t>& out) {
  const std::uint32_t low = Rank(std::min(a, b)), high = Rank(std::max(a, b));
  for (auto at = std::lower_bound(lines.begin(), lines.end(), low);
       at != lines.end() && *at <= high; ++at) {
    // Parity must agree with the line codes: 0 for horizontal, 1 for vertical.
    CollectAt(2 * *at + parity, rank, segments, out);
  }
}

// The query's own ends count, but those of the filed segments do not: a query that stops on the
// inside of a segment finds it, while a segment that stops on the query is left out. Lines of
// other directions collect nothing.
void CCrossingIndex::Collect(const CSegment& line, const CSegmentList& segments,
                             std::vector<std::uint32_t>& out) {
  if (line.direction == kVertical) {
    const std::uint32_t rank = Rank(line.p2.x);
    CollectLines(horizontals_, 0, line.p1.y, line.p2.y, rank, segments, out);
    CollectAt(ObliqueByX(), rank, segments, out);
  } else if (line.direction == kHorizontal) {
    const std::uint32_t rank = Rank(line.p2.y);
    CollectLines(verticals_, 1, line.p1.x, line.p2.x, rank, segments, out);
    CollectAt(ObliqueByY(), rank, segments, out);
  }
}

}  // namespace qx
