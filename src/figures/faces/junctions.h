#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/planar_edges.h"

namespace qx::faces {

// The points where edges end, numbered in PointLess order, and each edge's two junctions.
struct CJunctions {
  std::vector<CDPoint> points;
  std::vector<std::uint32_t> ends;  // edge e runs from ends[2e] (its a) to ends[2e + 1] (its b)
};

CJunctions NumberJunctions(const CPlanarEdges& edges);

// For every junction, the edges that end there (compressed rows).
struct CIncidence {
  std::vector<std::uint32_t> begin;  // one more than there are junctions
  std::vector<std::uint32_t> edges;
};

CIncidence Incidence(const CJunctions& junctions, std::size_t edgeCount);

}  // namespace qx::faces
