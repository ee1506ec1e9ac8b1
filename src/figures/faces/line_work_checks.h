#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/junctions.h"
#include "figures/faces/planar_edges.h"

namespace qx::faces {

// Whether a horizontal or vertical line ends where it touches nothing, so the gap rule has an
// end to move.  An edge of the noded drawing that ends alone and is covered once is such an end;
// lines that end together leave an edge covered more than once.
bool HasLooseAxisEnd(const CPlanarEdges& edges, const CJunctions& junctions);

// The solid edges that end at a junction no other solid edge reaches: free ends.
std::vector<std::uint32_t> FreeSolidEdges(const CPlanarEdges& edges, const CJunctions& junctions);

// Drops division edges that end free, again and again, so dangling division lines and division
// trees divide nothing; renumbers what is left.
void DropDangles(CPlanarEdges& edges, CJunctions& junctions);

}  // namespace qx::faces
