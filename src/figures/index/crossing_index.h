#pragma once

// Every index of this folder serves the chain recognition alone (src/figures/chains/), which is
// kept for the drawings made with it: its results must never change, and no new rules go here.

#include <cstdint>
#include <vector>

#include "figures/index/flat_map.h"
#include "figures/index/point_key.h"
#include "figures/segment.h"

namespace qx {

// The segments a horizontal or vertical division line may cut, so that a line visits those
// instead of the whole list.  A cut needs the target to reach strictly across the line's
// coordinate, and every coordinate that preparation ever makes is one the layer already had
// (a cut takes the line's coordinate, a joined segment existing ends), so a target is known
// by the ranks of the coordinates strictly inside its extent.  It is filed once, in the
// smallest dyadic block of ranks that holds that range (an interval tree without a tree: every
// entry of a block spans the block's middle), and a query looks into the one block per level
// that holds its rank, on the levels that hold anything for that line.  Horizontal and
// vertical targets are filed per line they lie on, oblique ones by their x and their y extent.
// The index answers with a superset; the cutting rule itself decides.
class CCrossingIndex {
 public:
  // `coordinates`: every x and y of the layer's segments.
  explicit CCrossingIndex(const std::vector<double>& coordinates);

  // Files `segments[id]`; false when its record is one the index cannot place (a NaN, a
  // coordinate it does not know, or ends that disagree with the direction code), so that every
  // line has to visit it.
  bool Add(std::uint32_t id, const CSegment& segment);

  // Room for about `segments` filed segments, so that filing them never regrows the index.
  void Reserve(std::size_t segments);

  // Forgets every filed segment but keeps the coordinates, which cost a sort to learn.
  void Unfile();

  // Appends possible targets of horizontal or vertical division line `line`.  False when the
  // index cannot answer for it (its record disagrees with its direction code, or has a
  // coordinate the index does not know); `out` must then be ignored and every segment visited.
  // Superseded segments can never be cut again, so they are dropped from the index on the way,
  // and so are those numbered below `below`: the caller promises never to ask for them again.
  bool Collect(const CSegment& line, const CSegmentList& segments, std::vector<std::uint32_t>& out,
               std::uint32_t below = 0);

 private:
  static constexpr std::uint32_t kUnknown = 0xFFFFFFFFu;

  std::uint32_t Rank(double value) const;
  std::uint32_t ObliqueByX() const;
  std::uint32_t ObliqueByY() const;
  bool FileInside(std::uint32_t lineCode, double a, double b, std::uint32_t id);
  void CollectAt(std::uint32_t lineCode, std::uint32_t rank, const CSegmentList& segments,
                 std::vector<std::uint32_t>& out, std::uint32_t below);
  void NoteLine(std::vector<std::uint32_t>& lines, std::uint32_t lineCode, std::uint32_t rank);
  bool CollectLines(const std::vector<std::uint32_t>& lines, std::uint32_t parity, double a,
                    double b, std::uint32_t rank, const CSegmentList& segments,
                    std::vector<std::uint32_t>& out, std::uint32_t below);

  struct CEntry {
    std::uint32_t id;
    std::uint32_t low;  // the ranks strictly inside the target's extent, ends included
    std::uint32_t high;
    std::uint32_t next;
  };

  std::vector<double> values_;                 // sorted, distinct
  CFlatMap<std::uint64_t, CWordHash> ranks_;   // a value's bits -> its place in `values_`
  std::vector<std::uint32_t> horizontals_;     // ranks of the y of lines holding horizontal targets
  std::vector<std::uint32_t> verticals_;       // ranks of the x of lines holding vertical targets
  std::vector<std::uint32_t> levelsUsed_;      // per line code: a bit for each level with a block
  std::vector<std::uint8_t> noted_;            // per line code: whether its rank is in its list
  bool usable_ = true;                         // false when the ranks do not fit the block keys
  CFlatMap<std::uint64_t, CWordHash> blocks_;  // (line, level, block) -> first entry
  // A bit per hash of every block key ever filed, small enough for the cache: most levels of
  // a line hold nothing at a given rank, and a clear bit says so without a miss in `blocks_`.
  std::vector<std::uint64_t> maybe_;
  unsigned maybeShift_ = 64;
  std::size_t MaybeBit(std::uint64_t key) const {
    return static_cast<std::size_t>(CWordHash()(key) >> maybeShift_);
  }
  std::vector<CEntry> entries_;
  std::uint32_t free_ = kUnknown;  // entries handed back, chained through `next`
};

}  // namespace qx
