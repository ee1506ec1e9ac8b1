#pragma once

#include <cstdint>
#include <vector>

#include "figures/fast_flat_map.h"
#include "figures/fast_id_lists.h"
#include "figures/fast_point_key.h"
#include "figures/segment.h"

namespace qx {

// The segments a horizontal or vertical division line may cut, so that a line visits those
// instead of the whole list.  A cut needs the target to reach strictly across the line's
// coordinate, and every coordinate that preparation ever makes is one the layer already had
// (a cut takes the line's coordinate, a joined segment existing ends), so each target is filed
// by the ranks of the coordinates strictly inside its extent, in the standard dyadic blocks.
// Horizontal and vertical targets are filed per line they lie on, oblique ones by their x and
// their y extent.  The index answers with a superset; the cutting rule itself decides.
class CCrossingIndex {
 public:
  // `coordinates`: every x and y of the layer's segments.
  explicit CCrossingIndex(std::vector<double> coordinates);

  // Files `segments[id]`; false when its record is one the index cannot place (a NaN, a
  // coordinate it does not know, or ends that disagree with the direction code), so that every
  // line has to visit it.
  bool Add(std::uint32_t id, const CSegment& segment);

  // True when the index can answer for `line`: a horizontal or vertical division line whose
  // record agrees with its direction code and whose coordinates the index knows.
  bool CanAnswer(const CSegment& line) const;

  // Appends possible targets of `line` (CanAnswer must hold).  Superseded segments can never be
  // cut again, so they are dropped from the index on the way.
  void Collect(const CSegment& line, const CSegmentList& segments,
               std::vector<std::uint32_t>& out);

 private:
  static constexpr std::uint32_t kUnknown = 0xFFFFFFFFu;

  std::uint32_t Rank(double value) const;
  std::uint32_t ObliqueByX() const;
  std::uint32_t ObliqueByY() const;
  bool FileInside(std::uint32_t lineCode, double a, double b, std::uint32_t id);
  void CollectAt(std::uint32_t lineCode, std::uint32_t rank, const CSegmentList& segments,
                 std::vector<std::uint32_t>& out);
  void NoteLine(std::vector<std::uint32_t>& lines, std::uint32_t rank);
  void CollectLines(const std::vector<std::uint32_t>& lines, std::uint32_t parity, double a,
                    double b, std::uint32_t rank, const CSegmentList& segments,
                    std::vector<std::uint32_t>& out);

  std::vector<double> values_;              // sorted, distinct
  std::vector<std::uint32_t> horizontals_;  // ranks of the y of lines holding horizontal targets
  std::vector<std::uint32_t> verticals_;    // ranks of the x of lines holding vertical targets
  int levels_ = 1;
  bool usable_ = true;  // false when the ranks do not fit the block keys
  CFlatMap<std::uint64_t, CWordHash> blocks_;  // (line, level, block) -> list
  CIdLists ids_;
};

}  // namespace qx
