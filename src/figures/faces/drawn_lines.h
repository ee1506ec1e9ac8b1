#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "figures/segment.h"

namespace qx::faces {

// One segment of the layer as the recognition works with it: its ends (moved only by the gap
// rule), solid or not, and its place in the layer's list as read.
struct CDrawnLine {
  CDPoint first;   // the end the reader gives first (p2)
  CDPoint second;  // p1
  bool solid = false;
  std::uint32_t source = 0;
};

using CDrawnLines = std::vector<CDrawnLine>;

// The layer's segments of non-zero length, in file order.
CDrawnLines DrawnLines(const CSegmentList& layerSegments);

}  // namespace qx::faces
