#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/junctions.h"
#include "figures/faces/planar_edges.h"

namespace qx::faces {

// The solid edges that end at a junction no other solid edge reaches: free ends.
std::vector<std::uint32_t> FreeSolidEdges(const CPlanarEdges& edges, const CJunctions& junctions);

// Drops division edges that end free, again and again, so dangling division lines and division
// trees divide nothing; renumbers what is left.
void DropDangles(CPlanarEdges& edges, CJunctions& junctions);

}  // namespace qx::faces
