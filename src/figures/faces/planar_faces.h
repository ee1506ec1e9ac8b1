#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/planar_graph.h"

namespace qx::faces {

// The boundary cycles the half-edges form.  Every cycle keeps its face on the left, so bounded
// faces run counter-clockwise and the outer boundary of each connected part of the line work runs
// clockwise.
struct CPlanarFaces {
  std::vector<std::uint32_t> next;        // per half-edge
  std::vector<std::uint32_t> cycle;       // per half-edge
  std::vector<std::uint32_t> cycleStart;  // per cycle, one of its half-edges

  std::size_t CycleCount() const { return cycleStart.size(); }
};

// `graph` has its half-edges ordered around its junctions.
CPlanarFaces TraceFaces(const CPlanarGraph& graph);

}  // namespace qx::faces
