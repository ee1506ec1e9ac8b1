#pragma once

#include "figures/faces/drawn_lines.h"
#include "figures/faces/planar_edges.h"

namespace qx::faces {

// The planar drawing's edges: every line cut where another line's end lies on it or another
// line crosses it, repeated and overlapping stretches laid into one edge that counts them.
CPlanarEdges NodeDrawing(const CDrawnLines& lines);

}  // namespace qx::faces
