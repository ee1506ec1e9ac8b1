/*
 * Decides per edge whether crossing it switches between inside and outside, from the parity of its
 * solid coverage. CountCoverage takes the plain parity and returns it when every junction
 * balances; otherwise it groups edges into stretches, turns repeated ones ending at an unbalanced
 * junction odd, and counts the junctions again. CountOnce does the same for edges its caller
 * picks, on a parity already filled. After the first count flags are only raised, so an odd edge
 * stays odd.
 */
#include "figures/faces/coverage_parity.h"

#include <algorithm>
#include <numeric>

#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

// A stretch: edges one after another along one line with the same solid coverage.
std::vector<std::uint32_t> Stretches(const CPlanarEdges& edges) {
  std::vector<std::uint32_t> order(edges.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](std::uint32_t l, std::uint32_t r) {
    const CPlanarEdge& a = edges[l];
    const CPlanarEdge& b = edges[r];
    return a.line < b.line || (a.line == b.line && PointLess(a.a, b.a));
  });
  std::vector<std::uint32_t> stretch(edges.size(), 0);
  std::uint32_t count = 0;
  // The result is indexed by edge, not by sorted place: touching edges of one line with coverage
  // 2, 2, 1 get stretches 0, 0, 1.
  for (std::size_t k = 0; k < order.size(); ++k) {
    const CPlanarEdge& edge = edges[order[k]];
    const bool continues = k > 0 && edges[order[k - 1]].line == edge.line &&
                           edges[order[k - 1]].b == edge.a &&
                           edges[order[k - 1]].solid == edge.solid;
    if (!continues) ++count;
    stretch[order[k]] = count - 1;
  }
  return stretch;
}

// A walk round a junction must return to the side it began on, so an odd number of switches is a
// contradiction.
std::vector<std::uint32_t> Unbalanced(const std::vector<char>& odd, const CPlanarGraph& graph) {
  std::vector<std::uint32_t> junctions;
  for (std::uint32_t j = 0; j < graph.JunctionCount(); ++j) {
    std::uint32_t count = 0;
    for (std::uint32_t h : graph.Around(j)) count += odd[CPlanarGraph::EdgeOf(h)] ? 1 : 0;
    if (count % 2 == 1) junctions.push_back(j);
  }
  return junctions;
}

bool EndsAt(std::uint32_t edge, std::uint32_t junction, const std::vector<std::uint32_t>& stretch,
            const CPlanarGraph& graph) {
  for (std::uint32_t h : graph.Around(junction)) {
    const std::uint32_t other = CPlanarGraph::EdgeOf(h);
    if (other != edge && stretch[other] == stretch[edge]) return false;
  }
  return true;
}

}  // namespace

CCoverageParity CountCoverage(const CPlanarGraph& graph) {
  const CPlanarEdges& edges = graph.edges;
  CCoverageParity parity;
  parity.odd.resize(edges.size());
  for (std::size_t e = 0; e < edges.size(); ++e) parity.odd[e] = edges[e].solid % 2 == 1;
  const std::vector<std::uint32_t> unbalanced = Unbalanced(parity.odd, graph);
  if (unbalanced.empty()) return parity;
  const std::vector<std::uint32_t> stretch = Stretches(edges);
  std::vector<char> once(edges.size(), 0);  // per stretch
  for (std::uint32_t j : unbalanced) {
    for (std::uint32_t h : graph.Around(j)) {
      const std::uint32_t e = CPlanarGraph::EdgeOf(h);
      // Coverage 0 is even too, but an edge without solid lines must not become a boundary.
      const bool repeated = edges[e].solid >= 2 && edges[e].solid % 2 == 0;
      if (repeated && EndsAt(e, j, stretch, graph)) once[stretch[e]] = 1;
    }
  }
  // A junction with coverages 1 and 2 balances once the 2 turns odd; with 1, 2 and 2 it has three
  // odd edges and stays unbalanced. The stretch's far end changes too, hence the full recount.
  for (std::size_t e = 0; e < edges.size(); ++e) {
    if (once[stretch[e]]) parity.odd[e] = 1;
  }
  parity.unbalanced = Unbalanced(parity.odd, graph);
  return parity;
}

void CountOnce(const std::vector<std::uint32_t>& once, const CPlanarGraph& graph,
               CCoverageParity& parity) {
  for (std::uint32_t e : once) parity.odd[e] = 1;
  parity.unbalanced = Unbalanced(parity.odd, graph);
}

}  // namespace qx::faces
