/*
 * Counts the edge ends at each junction to find free ends and to strip division edges that lead
 * nowhere. Edge e has its junctions at ends[2e] and ends[2e + 1], so the edges and junctions
 * passed in must belong together. DropDangles compacts both in step but leaves the points alone,
 * so a junction may end up with no edge.
 */
#include "figures/faces/line_work_checks.h"

#include "figures/faces/plane_geometry.h"

namespace qx::faces {

bool HasLooseAxisEnd(const CPlanarEdges& edges, const CJunctions& junctions) {
  std::vector<std::uint32_t> degree(junctions.points.size(), 0);
  for (std::uint32_t end : junctions.ends) ++degree[end];
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const CPlanarEdge& edge = edges[e];
    if (edge.solid + edge.division != 1 || IsOblique(edge.a, edge.b)) continue;
    if (degree[junctions.ends[2 * e]] == 1 || degree[junctions.ends[2 * e + 1]] == 1) return true;
  }
  return false;
}

std::vector<std::uint32_t> FreeSolidEdges(const CPlanarEdges& edges, const CJunctions& junctions) {
  // Division edges are left out of this count, so a solid end that meets nothing but divisions is
  // still free.
  std::vector<std::uint32_t> solidDegree(junctions.points.size(), 0);
  for (std::size_t e = 0; e < edges.size(); ++e) {
    if (edges[e].solid == 0) continue;
    ++solidDegree[junctions.ends[2 * e]];
    ++solidDegree[junctions.ends[2 * e + 1]];
  }
  std::vector<std::uint32_t> free;
  for (std::size_t e = 0; e < edges.size(); ++e) {
    if (edges[e].solid == 0) continue;
    if (solidDegree[junctions.ends[2 * e]] == 1 || solidDegree[junctions.ends[2 * e + 1]] == 1) {
      free.push_back(static_cast<std::uint32_t>(e));
    }
  }
  return free;
}

void DropDangles(CPlanarEdges& edges, CJunctions& junctions) {
  // Edges are merely marked until the walk is over, which keeps these rows valid; compacting
  // earlier would shift the edge numbers.
  const CIncidence incidence = Incidence(junctions, edges.size());
  std::vector<std::uint32_t> degree(junctions.points.size());
  std::vector<std::uint32_t> loose;
  for (std::uint32_t j = 0; j < degree.size(); ++j) {
    degree[j] = incidence.begin[j + 1] - incidence.begin[j];
    if (degree[j] == 1) loose.push_back(j);
  }
  std::vector<char> dropped(edges.size(), 0);
  while (!loose.empty()) {
    const std::uint32_t j = loose.back();
    loose.pop_back();
    for (std::uint32_t k = incidence.begin[j]; k < incidence.begin[j + 1]; ++k) {
      const std::uint32_t e = incidence.edges[k];
      // Free solid ends stop the recognition before this step; only division edges go.
      if (dropped[e] || edges[e].solid != 0) continue;
      dropped[e] = 1;
      for (std::uint32_t end : {junctions.ends[2 * e], junctions.ends[2 * e + 1]}) {
        // Degrees only fall, so a junction is queued at most once. If a tail A-B-C hangs on a loop
        // at C, dropping A-B queues B, dropping B-C takes C from 3 to 2, and the walk stops there.
        if (--degree[end] == 1) loose.push_back(end);
      }
    }
  }
  std::size_t kept = 0;
  for (std::size_t e = 0; e < edges.size(); ++e) {
    if (dropped[e]) continue;
    edges[kept] = edges[e];
    junctions.ends[2 * kept] = junctions.ends[2 * e];
    junctions.ends[2 * kept + 1] = junctions.ends[2 * e + 1];
    ++kept;
  }
  edges.resize(kept);
  junctions.ends.resize(2 * kept);
}

}  // namespace qx::faces
