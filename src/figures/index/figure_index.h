#pragma once

#include <cstdint>
#include <vector>

#include "figures/figure_corners.h"
#include "figures/segment.h"

namespace qx {

// The figures recorded on a layer, filed in a grid of square cells by their boxes, so that
// the overlap rule compares a closed chain only with figures whose boxes meet its own.  Two
// figures whose boxes are apart share no area, so the rule's answer is the one a comparison
// with every recorded figure gives.
class CFigureIndex {
 public:
  // The cell size suits the layer: about one figure per cell over the segments' extent.
  explicit CFigureIndex(const CSegmentList& segments);

  // Room for about `figures` more, so that the lists do not regrow while the search runs.
  void Reserve(std::size_t figures);

  void Add(const CCorners& corners);

  // Whether a closed chain with these corners may not be recorded, as `FigureRefused` with
  // overlaps refused decides it: it overlaps a recorded figure, or all its sides are division
  // lines (`allDivision`) and a recorded figure has its corners.
  bool Refuses(const CCorners& corners, bool allDivision);

  // The work the rule has done so far: the recorded figures compared with closed chains and
  // the cells looked into for them.
  std::uint64_t Steps() const { return steps_; }

 private:
  struct CCellRange {
    std::int64_t x0, y0, x1, y1;
    std::int64_t Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
  };

  std::int64_t Cell(double value, double origin, std::int64_t cells) const;
  CCellRange CellsOf(const CFigureBox& box) const;
  bool RefusedBy(std::uint32_t figure, const CCorners& corners, const CFigureBox& box,
                 bool allDivision);

  double originX_ = 0.0, originY_ = 0.0, cellSize_ = 1.0;
  std::int64_t cellsX_ = 1, cellsY_ = 1;
  std::vector<CCorners> figures_;
  std::vector<CFigureBox> boxes_;
  std::vector<std::uint32_t> visited_;  // per figure: the query that last compared it
  std::uint32_t query_ = 0;
  std::uint64_t steps_ = 0;
  std::vector<std::uint32_t> large_;  // figures over too many cells, compared with every chain
  struct CNode {
    std::uint32_t figure;
    std::uint32_t next;
  };
  std::vector<std::uint32_t> cells_;  // per cell, row by row: the first node of its list
  std::vector<CNode> nodes_;
};

}  // namespace qx
