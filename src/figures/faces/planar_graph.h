#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/compressed_rows.h"
#include "figures/faces/planar_edges.h"

namespace qx::faces {

// The noded drawing as a planar graph.  Every edge is two half-edges, one from its a to its b and
// its twin from b back to a; the junctions, the points where edges end, are numbered in PointLess
// order.
struct CPlanarGraph {
  CPlanarEdges edges;
  std::vector<CDPoint> points;         // per junction
  std::vector<std::uint32_t> origins;  // per half-edge, the junction it leaves
  CCompressedRows around;              // per junction, once ordered (OrderAround)

  static std::uint32_t FromA(std::uint32_t edge) { return 2 * edge; }
  static std::uint32_t FromB(std::uint32_t edge) { return 2 * edge + 1; }
  static std::uint32_t Twin(std::uint32_t half) { return half ^ 1u; }
  static std::uint32_t EdgeOf(std::uint32_t half) { return half / 2; }

  std::size_t HalfCount() const { return origins.size(); }
  std::size_t JunctionCount() const { return points.size(); }
  std::uint32_t Origin(std::uint32_t half) const { return origins[half]; }
  std::uint32_t Target(std::uint32_t half) const { return origins[Twin(half)]; }
  const CDPoint& From(std::uint32_t half) const { return points[Origin(half)]; }
  const CDPoint& To(std::uint32_t half) const { return points[Target(half)]; }
  const CPlanarEdge& Edge(std::uint32_t half) const { return edges[EdgeOf(half)]; }

  // The half-edges leaving `junction`, counter-clockwise from the direction of -x.
  CCompressedRows::CRow Around(std::uint32_t junction) const { return around.Row(junction); }
  // The half-edge leaving `junction` whose left side holds the direction straight down (or
  // straight up): the last one before that direction around it, or the last one of all.
  std::uint32_t HalfTowardsDown(std::uint32_t junction) const;
  std::uint32_t HalfTowardsUp(std::uint32_t junction) const;
};

// Numbers the junctions of the edges, sorting their ends on up to `threads` threads.
CPlanarGraph PlanarGraph(CPlanarEdges edges, unsigned threads = 1);

// Orders the half-edges around every junction; again after edges are dropped.
void OrderAround(CPlanarGraph& graph);

}  // namespace qx::faces
