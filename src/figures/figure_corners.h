#pragma once

#include <cstddef>
#include <vector>

#include "figures/segment.h"

namespace qx {

// A figure as the polygon of its corners: the `p2` ends of its edges, in edge order.
using CCorners = std::vector<CDPoint>;

CCorners FigureCorners(const CSegmentList& edges, std::size_t first, std::size_t count);

// The axis-parallel box of a figure's corners (of at least one corner); `finite` is false when a
// corner is not finite, and the box then decides nothing.
struct CFigureBox {
  double left, bottom, right, top;
  bool finite;
};
CFigureBox BoxOf(const CCorners& corners);

// Whether the closed boxes meet, and whether their interiors do.
bool BoxesMeet(const CFigureBox& a, const CFigureBox& b);
bool InteriorsMeet(const CFigureBox& a, const CFigureBox& b);

// True when the interiors share more than one millionth of the smaller figure's area.
// Figures that only touch along sides or at corners do not overlap.
bool FiguresOverlap(const CCorners& a, const CCorners& b);

// True when both figures have the same corners, whatever the edge order.
bool SameCorners(const CCorners& a, const CCorners& b);

}  // namespace qx
