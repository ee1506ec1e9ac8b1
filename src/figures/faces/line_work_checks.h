#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/planar_graph.h"

namespace qx::faces {

// Whether a horizontal or vertical line ends where it touches nothing, so the gap rule has an
// end to move.  An edge of the noded drawing that ends alone and is covered once is such an end;
// lines that end together leave an edge covered more than once.
bool HasLooseAxisEnd(const CPlanarGraph& graph);

// The solid edges that end at a junction no other solid edge reaches: free ends.
std::vector<std::uint32_t> FreeSolidEdges(const CPlanarGraph& graph);

// Drops division edges that end free, again and again, so dangling division lines and division
// trees divide nothing; renumbers the edges left and orders them around their junctions.
void DropDangles(CPlanarGraph& graph);

}  // namespace qx::faces
