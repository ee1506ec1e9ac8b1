#include "figures/faces/junctions.h"

#include <algorithm>

#include "figures/faces/plane_geometry.h"

namespace qx::faces {

CJunctions NumberJunctions(const CPlanarEdges& edges) {
  CJunctions junctions;
  junctions.points.reserve(edges.size() * 2);
  for (const CPlanarEdge& edge : edges) {
    junctions.points.push_back(edge.a);
    junctions.points.push_back(edge.b);
  }
  std::sort(junctions.points.begin(), junctions.points.end(), PointLess);
  junctions.points.erase(std::unique(junctions.points.begin(), junctions.points.end()),
                         junctions.points.end());
  junctions.ends.reserve(edges.size() * 2);
  auto number = [&](const CDPoint& p) {
    return static_cast<std::uint32_t>(
        std::lower_bound(junctions.points.begin(), junctions.points.end(), p, PointLess) -
        junctions.points.begin());
  };
  for (const CPlanarEdge& edge : edges) {
    junctions.ends.push_back(number(edge.a));
    junctions.ends.push_back(number(edge.b));
  }
  return junctions;
}

CIncidence Incidence(const CJunctions& junctions, std::size_t edgeCount) {
  CIncidence incidence;
  incidence.begin.assign(junctions.points.size() + 1, 0);
  for (std::size_t k = 0; k < edgeCount * 2; ++k) ++incidence.begin[junctions.ends[k] + 1];
  for (std::size_t j = 0; j < junctions.points.size(); ++j) {
    incidence.begin[j + 1] += incidence.begin[j];
  }
  incidence.edges.resize(edgeCount * 2);
  std::vector<std::uint32_t> fill(incidence.begin.begin(), incidence.begin.end() - 1);
  for (std::size_t k = 0; k < edgeCount * 2; ++k) {
    incidence.edges[fill[junctions.ends[k]]++] = static_cast<std::uint32_t>(k / 2);
  }
  return incidence;
}

}  // namespace qx::faces
