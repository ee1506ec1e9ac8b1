#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/junctions.h"
#include "figures/faces/planar_edges.h"

namespace qx::faces {

// The half-edges of the drawing and the boundary cycles they form.  Half-edge h belongs to
// edge h / 2 and leaves junction ends[h] (an even one runs from a to b); every cycle keeps its
// face on the left, so bounded faces run counter-clockwise and the outer boundary of each
// connected part of the line work runs clockwise.
struct CPlanarFaces {
  std::vector<double> angle;               // per half-edge, of its direction
  std::vector<std::uint32_t> around;       // half-edges by junction, counter-clockwise
  std::vector<std::uint32_t> aroundBegin;  // per junction, into `around`; one extra
  std::vector<std::uint32_t> next;         // per half-edge
  std::vector<std::uint32_t> cycle;        // per half-edge
  std::vector<std::uint32_t> cycleStart;   // per cycle, one of its half-edges
  std::vector<double> cycleArea;           // per cycle, signed

  std::size_t CycleCount() const { return cycleStart.size(); }
  // The half-edge leaving `junction` whose left side holds the direction `direction` (radians).
  std::uint32_t HalfTowards(std::uint32_t junction, double direction) const;
};

CPlanarFaces TraceFaces(const CPlanarEdges& edges, const CJunctions& junctions);

}  // namespace qx::faces
