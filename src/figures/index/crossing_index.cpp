/*
 * Finds the filed segments that a horizontal or vertical line may cut, without scanning the whole
 * list. The constructor turns the finite coordinates into ranks; Add stores a target's interior
 * rank range in a power-of-two block under a line code, and Collect looks up, on each used level,
 * the one block that could hold the line's own rank. Blocks head linked lists threaded through
 * entries_, with dropped entries chained from free_. Collecting also changes the index, since it
 * unlinks superseded targets and those numbered under `below`. Unfile empties the filings but
 * keeps the ranks.
 */
#include "figures/index/crossing_index.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

// Line codes: 2 * rank for a horizontal line, 2 * rank + 1 for a vertical one, and two codes
// beyond all ranks for the oblique targets by x and by y.
std::uint32_t HorizontalLine(std::uint32_t rank) { return 2 * rank; }
std::uint32_t VerticalLine(std::uint32_t rank) { return 2 * rank + 1; }

// The block takes the low 32 bits, the level the five above them and the line code the rest, so
// equal block numbers on different levels or lines stay apart.
std::uint64_t BlockKey(std::uint32_t lineCode, int level, std::uint32_t block) {
  return (static_cast<std::uint64_t>(lineCode) << 37) | (static_cast<std::uint64_t>(level) << 32) |
         block;
}

// Position of the lowest set bit, so 0b1010 gives 1. `levels` must not be zero, or the loop finds
// no bit to stop at.
int LowestLevel(std::uint32_t levels) {
  int level = 0;
  while ((levels & (std::uint32_t{1} << level)) == 0) ++level;
  return level;
}

bool Finite(const CSegment& s) {
  return std::isfinite(s.p1.x) && std::isfinite(s.p1.y) && std::isfinite(s.p2.x) &&
         std::isfinite(s.p2.y);
}

}  // namespace

CCrossingIndex::CCrossingIndex(const std::vector<double>& coordinates) {
  // A drawing repeats its coordinates many times over, so the distinct ones are gathered first
  // and only those are sorted.
  bool inserted = false;
  for (const double value : coordinates) {
    if (!std::isfinite(value)) continue;
    // The 0 is a placeholder: a rank exists only once values_ is sorted, and the last loop of the
    // constructor writes it.
    ranks_.FindOrInsert(CoordinateBits(value), 0, inserted);  // -0.0 and 0.0 are one key
    if (inserted) values_.push_back(value + 0.0);
  }
  std::sort(values_.begin(), values_.end());
  usable_ = values_.size() < (std::size_t{1} << 26);
  // Indexed by line code; the highest is ObliqueByY, 2 * size + 3, hence the four extra places.
  levelsUsed_.assign(2 * values_.size() + 4, 0);
  noted_.assign(levelsUsed_.size(), 0);
  // About sixteen bits per segment of the layer (four coordinates each).
  std::size_t bits = 64;
  maybeShift_ = 58;
  // Keeps bits equal to 2^(64 - maybeShift_), so both must change together. For 400 coordinates
  // the loop stops at 2048 bits, the first power of two not below 1600, with a shift of 53.
  while (bits < 4 * coordinates.size() && maybeShift_ > 38) {
    bits *= 2;
    --maybeShift_;
  }
  maybe_.assign(bits / 64, 0);
  for (std::size_t rank = 0; rank < values_.size(); ++rank) {
    *ranks_.FindMutable(CoordinateBits(values_[rank])) = static_cast<std::uint32_t>(rank);
  }
}

void CCrossingIndex::Reserve(std::size_t segments) {
  blocks_.Reserve(segments);
  entries_.reserve(segments);
}

void CCrossingIndex::Unfile() {
  horizontals_.clear();
  verticals_.clear();
  std::fill(levelsUsed_.begin(), levelsUsed_.end(), 0u);
  std::fill(noted_.begin(), noted_.end(), std::uint8_t{0});
  blocks_.Clear();
  std::fill(maybe_.begin(), maybe_.end(), std::uint64_t{0});
  entries_.clear();
  // The free chain indexes entries_, which is now empty, so a kept head would point past its end.
  free_ = kUnknown;
}

std::uint32_t CCrossingIndex::Rank(double value) const {
  const std::uint32_t* rank = ranks_.Find(CoordinateBits(value));
  return rank == nullptr ? kUnknown : *rank;
}

std::uint32_t CCrossingIndex::ObliqueByX() const {
  return 2 * static_cast<std::uint32_t>(values_.size()) + 2;
}
std::uint32_t CCrossingIndex::ObliqueByY() const {
  return 2 * static_cast<std::uint32_t>(values_.size()) + 3;
}

// Files `id` by the ranks strictly between a and b, in the smallest block that holds them.
bool CCrossingIndex::FileInside(std::uint32_t lineCode, double a, double b, std::uint32_t id) {
  const std::uint32_t ra = Rank(std::min(a, b)), rb = Rank(std::max(a, b));
  if (ra == kUnknown || rb == kUnknown) return false;
  // Also covers equal ends, where rb - 1 would fall below ra + 1.
  if (rb - ra < 2) return true;  // no coordinate strictly inside: nothing can cut it
  // For ends of rank 3 and 7 the inside is 4 to 6. Shifting by 2 is the first to give one number
  // for both, so the target goes to level 2, block 1. That block spans ranks 4 to 7, which is why
  // the entry keeps its exact low and high.
  const std::uint32_t low = ra + 1, high = rb - 1;
  int level = 0;
  while ((low >> level) != (high >> level)) ++level;
  bool inserted = false;
  const std::uint64_t key = BlockKey(lineCode, level, low >> level);
  const std::size_t bit = MaybeBit(key);
  maybe_[bit / 64] |= std::uint64_t{1} << (bit % 64);
  // `first` refers into the map, so nothing may be inserted into blocks_ before the new entry is
  // linked in as the head.
  std::uint32_t& first = blocks_.FindOrInsert(key, kUnknown, inserted);
  std::uint32_t entry = free_;
  if (entry != kUnknown) {
    free_ = entries_[entry].next;
    entries_[entry] = CEntry{id, low, high, first};
  } else {
    entry = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(CEntry{id, low, high, first});
  }
  first = entry;
  levelsUsed_[lineCode] |= std::uint32_t{1} << level;
  return true;
}

// Keeps `lines` sorted and free of duplicates, as the binary search in CollectLines requires;
// noted_ rejects a line already listed.
void CCrossingIndex::NoteLine(std::vector<std::uint32_t>& lines, std::uint32_t lineCode,
                              std::uint32_t rank) {
  if (noted_[lineCode] != 0) return;
  noted_[lineCode] = 1;
  // Lines mostly arrive in order.
  if (lines.empty() || lines.back() < rank) {
    lines.push_back(rank);
    return;
  }
  lines.insert(std::lower_bound(lines.begin(), lines.end(), rank), rank);
}

bool CCrossingIndex::Add(std::uint32_t id, const CSegment& segment) {
  if (!usable_ || !Finite(segment)) return false;
  if (segment.direction == kHorizontal) {
    if (!(segment.p1.y == segment.p2.y)) return false;
    const std::uint32_t rank = Rank(segment.p1.y);
    if (rank == kUnknown) return false;
    NoteLine(horizontals_, HorizontalLine(rank), rank);
    return FileInside(HorizontalLine(rank), segment.p1.x, segment.p2.x, id);
  }
  if (segment.direction == kVertical) {
    if (!(segment.p1.x == segment.p2.x)) return false;
    const std::uint32_t rank = Rank(segment.p1.x);
    if (rank == kUnknown) return false;
    NoteLine(verticals_, VerticalLine(rank), rank);
    return FileInside(VerticalLine(rank), segment.p1.y, segment.p2.y, id);
  }
  // Filed twice because a vertical line asks by x and a horizontal one by y.
  if (segment.direction == kOblique) {
    return FileInside(ObliqueByX(), segment.p1.x, segment.p2.x, id) &&
           FileInside(ObliqueByY(), segment.p1.y, segment.p2.y, id);
  }
  return true;  // any other code is never cut, only chained
}

void CCrossingIndex::CollectAt(std::uint32_t lineCode, std::uint32_t rank,
                               const CSegmentList& segments, std::vector<std::uint32_t>& out,
                               std::uint32_t below) {
  // Each pass clears the lowest set bit, so only levels that ever received a target on this line
  // are probed.
  for (std::uint32_t levels = levelsUsed_[lineCode]; levels != 0; levels &= levels - 1) {
    const int level = LowestLevel(levels);
    const std::uint64_t key = BlockKey(lineCode, level, rank >> level);
    const std::size_t bit = MaybeBit(key);
    // A clear bit proves the block was never filed and saves the map lookup. A set bit proves
    // nothing, as bits are shared and stay set when entries are dropped.
    if ((maybe_[bit / 64] & (std::uint64_t{1} << (bit % 64))) == 0) continue;
    std::uint32_t* first = blocks_.FindMutable(key);
    if (first == nullptr) continue;
    // Superseded targets can never be cut again: hand their entries back on the way.
    std::uint32_t* link = first;
    while (*link != kUnknown) {
      CEntry& entry = entries_[*link];
      // Dropping is permanent, so `below` must not decrease from one call to the next while the
      // same filings are in use.
      if (entry.id < below || segments[entry.id].mark == kSuperseded) {
        const std::uint32_t dropped = *link;
        *link = entry.next;
        // The link has to step past the entry before its `next` is overwritten with the free
        // chain.
        entry.next = free_;
        free_ = dropped;
        continue;
      }
      // The block can be wider than the target: rank 7 reaches the block of a target filed for 4
      // to 6, but fails here.
      if (entry.low <= rank && rank <= entry.high) out.push_back(entry.id);
      link = &entry.next;
    }
  }
}

// The lines of one orientation whose coordinate lies in [a, b], ends included.
bool CCrossingIndex::CollectLines(const std::vector<std::uint32_t>& lines, std::uint32_t parity,
                                  double a, double b, std::uint32_t rank,
                                  const CSegmentList& segments, std::vector<std::uint32_t>& out,
                                  std::uint32_t below) {
  const std::uint32_t low = Rank(std::min(a, b)), high = Rank(std::max(a, b));
  // Checked before anything is appended, so a false result leaves `out` as it was.
  if (rank == kUnknown || low == kUnknown || high == kUnknown) return false;
  for (auto at = std::lower_bound(lines.begin(), lines.end(), low);
       at != lines.end() && *at <= high; ++at) {
    CollectAt(2 * *at + parity, rank, segments, out, below);
  }
  return true;
}

bool CCrossingIndex::Collect(const CSegment& line, const CSegmentList& segments,
                             std::vector<std::uint32_t>& out, std::uint32_t below) {
  if (!usable_ || !Finite(line)) return false;
  if (line.direction == kVertical) {
    if (!(line.p1.x == line.p2.x)) return false;
    const std::uint32_t rank = Rank(line.p2.x);
    // This call also rejects an unknown rank, so it must come before the oblique lookup, which
    // uses the rank unchecked.
    if (!CollectLines(horizontals_, 0, line.p1.y, line.p2.y, rank, segments, out, below))
      return false;
    CollectAt(ObliqueByX(), rank, segments, out, below);
    return true;
  }
  if (line.direction == kHorizontal) {
    if (!(line.p1.y == line.p2.y)) return false;
    const std::uint32_t rank = Rank(line.p2.y);
    if (!CollectLines(verticals_, 1, line.p1.x, line.p2.x, rank, segments, out, below))
      return false;
    // Only the y extent is compared here, so an oblique target beyond the line's ends is still
    // offered.
    CollectAt(ObliqueByY(), rank, segments, out, below);
    return true;
  }
  return false;
}

}  // namespace qx
