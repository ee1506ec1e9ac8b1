#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/planar_graph.h"

namespace qx::faces {

// Which edges change inside and outside, and the junctions where that still cannot be told.
struct CCoverageParity {
  std::vector<char> odd;                  // per edge
  std::vector<std::uint32_t> unbalanced;  // junctions met by an odd number of odd edges
};

// Solid coverage counted as drawn; then, at every junction that leaves unbalanced, each
// repeated stretch (even coverage of two or more) ending there counts once.
CCoverageParity CountCoverage(const CPlanarGraph& graph);

// The edges `once` count once (solid edges of an outline traced twice, which the count leaves
// with the outside on both sides); the junctions are counted again.
void CountOnce(const std::vector<std::uint32_t>& once, const CPlanarGraph& graph,
               CCoverageParity& parity);

}  // namespace qx::faces
