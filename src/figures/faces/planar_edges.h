#pragma once

#include <cstdint>
#include <vector>

#include "figures/point.h"

namespace qx::faces {

// One stretch of the noded drawing between two junctions, with how many solid and division
// segments cover it.  `a` comes before `b` in PointLess order.
struct CPlanarEdge {
  CDPoint a;
  CDPoint b;
  std::int32_t solid = 0;
  std::int32_t division = 0;
  std::uint32_t line = 0;  // the line of the drawing it lies on: collinear edges share it
  // On an oblique line, even where an end cutting it just off its line left a piece that is
  // horizontal or vertical.
  bool oblique = false;
};

using CPlanarEdges = std::vector<CPlanarEdge>;

// A point where an edge of the drawing is to be cut.
struct CCut {
  std::uint32_t edge = 0;
  CDPoint at;
};

}  // namespace qx::faces
