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

std::vector<std::uint32_t> Unbalanced(const std::vector<char>& odd, const CIncidence& incidence) {
  std::vector<std::uint32_t> junctions;
  for (std::uint32_t j = 0; j + 1 < incidence.begin.size(); ++j) {
    std::uint32_t count = 0;
    for (auto k = incidence.begin[j]; k < incidence.begin[j + 1]; ++k) {
      count += odd[incidence.edges[k]] ? 1 : 0;
    }
    if (count % 2 == 1) junctions.push_back(j);
  }
  return junctions;
}

bool EndsAt(std::uint32_t edge, std::uint32_t junction, const std::vector<std::uint32_t>& stretch,
            const CIncidence& incidence) {
  for (auto k = incidence.begin[junction]; k < incidence.begin[junction + 1]; ++k) {
    const std::uint32_t other = incidence.edges[k];
    if (other != edge && stretch[other] == stretch[edge]) return false;
  }
  return true;
}

}  // namespace

CCoverageParity CountCoverage(const CPlanarEdges& edges, const CIncidence& incidence) {
  CCoverageParity parity;
  parity.odd.resize(edges.size());
  for (std::size_t e = 0; e < edges.size(); ++e) parity.odd[e] = edges[e].solid % 2 == 1;
  const std::vector<std::uint32_t> unbalanced = Unbalanced(parity.odd, incidence);
  if (unbalanced.empty()) return parity;
  const std::vector<std::uint32_t> stretch = Stretches(edges);
  std::vector<char> once(edges.size(), 0);  // per stretch
  for (std::uint32_t j : unbalanced) {
    for (auto k = incidence.begin[j]; k < incidence.begin[j + 1]; ++k) {
      const std::uint32_t e = incidence.edges[k];
      const bool repeated = edges[e].solid >= 2 && edges[e].solid % 2 == 0;
      if (repeated && EndsAt(e, j, stretch, incidence)) once[stretch[e]] = 1;
    }
  }
  for (std::size_t e = 0; e < edges.size(); ++e) {
    if (once[stretch[e]]) parity.odd[e] = 1;
  }
  parity.unbalanced = Unbalanced(parity.odd, incidence);
  return parity;
}

void CountOnce(const std::vector<std::uint32_t>& once, const CIncidence& incidence,
               CCoverageParity& parity) {
  for (std::uint32_t e : once) parity.odd[e] = 1;
  parity.unbalanced = Unbalanced(parity.odd, incidence);
}

}  // namespace qx::faces
