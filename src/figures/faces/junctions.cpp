/*
 * Turns the end points of planar edges into numbered junctions, then into a list of edges per
 * junction. NumberJunctions comes first; Incidence reads the end numbers it produced and needs the
 * matching edge count.
 */
#include "figures/faces/junctions.h"

#include <algorithm>

#include "figures/faces/plane_geometry.h"

namespace qx::faces {

// One sort of all edge ends numbers the junctions and tells every end its number.
CJunctions NumberJunctions(const CPlanarEdges& edges) {
  struct CEnd {
    CDPoint at;
    std::uint32_t end;
  };
  std::vector<CEnd> ends;
  ends.reserve(edges.size() * 2);
  for (std::uint32_t e = 0; e < edges.size(); ++e) {
    ends.push_back({edges[e].a, 2 * e});
    ends.push_back({edges[e].b, 2 * e + 1});
  }
  std::sort(ends.begin(), ends.end(),
            [](const CEnd& l, const CEnd& r) { return PointLess(l.at, r.at); });
  CJunctions junctions;
  junctions.ends.resize(ends.size());
  junctions.points.reserve(ends.size());  // pages of the reserve that stay unused are never touched
  for (const CEnd& end : ends) {
    // The sort has put equal points side by side, so a look at the last junction is enough to spot
    // a repeat.
    if (junctions.points.empty() || junctions.points.back() != end.at) {
      junctions.points.push_back(end.at);
    }
    junctions.ends[end.end] = static_cast<std::uint32_t>(junctions.points.size() - 1);
  }
  return junctions;
}

// A counting sort: for ends {0, 1, 1, 2} the counts become row starts 0, 1, 3, 4, and junction 1
// lists edges 0 and 1.
CIncidence Incidence(const CJunctions& junctions, std::size_t edgeCount) {
  CIncidence incidence;
  incidence.begin.assign(junctions.points.size() + 1, 0);
  for (std::size_t k = 0; k < edgeCount * 2; ++k) ++incidence.begin[junctions.ends[k] + 1];
  for (std::size_t j = 0; j < junctions.points.size(); ++j) {
    incidence.begin[j + 1] += incidence.begin[j];
  }
  incidence.edges.resize(edgeCount * 2);
  // Filling advances the row starts, so it works on a copy and leaves `begin` intact.
  std::vector<std::uint32_t> fill(incidence.begin.begin(), incidence.begin.end() - 1);
  for (std::size_t k = 0; k < edgeCount * 2; ++k) {
    incidence.edges[fill[junctions.ends[k]]++] = static_cast<std::uint32_t>(k / 2);
  }
  return incidence;
}

}  // namespace qx::faces
