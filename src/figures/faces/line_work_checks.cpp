/*
 * Finds and removes edges that end at a junction nothing else reaches. Two read-only queries count
 * edge ends per junction, one over the whole line work and one over solid edges alone. The third
 * function peels loose division edges off the graph, then renumbers the survivors and orders them
 * around their junctions again.
 */
#include "figures/faces/line_work_checks.h"

#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

using G = CPlanarGraph;

// Edges removed, the half-edges of the ones kept keep their junctions.
void KeepEdges(const std::vector<char>& dropped, CPlanarGraph& graph) {
  // `kept` never passes `e`, so compacting in place overwrites no edge still to be read.
  std::uint32_t kept = 0;
  for (std::uint32_t e = 0; e < graph.edges.size(); ++e) {
    if (dropped[e]) continue;
    graph.edges[kept] = graph.edges[e];
    graph.origins[G::FromA(kept)] = graph.origins[G::FromA(e)];
    graph.origins[G::FromB(kept)] = graph.origins[G::FromB(e)];
    ++kept;
  }
  graph.edges.resize(kept);
  graph.origins.resize(2 * static_cast<std::size_t>(kept));
}

}  // namespace

bool HasLooseAxisEnd(const CPlanarGraph& graph) {
  std::vector<std::uint32_t> degree(graph.JunctionCount(), 0);
  for (std::uint32_t junction : graph.origins) ++degree[junction];
  for (std::uint32_t e = 0; e < graph.edges.size(); ++e) {
    const CPlanarEdge& edge = graph.edges[e];
    // Only an edge covered by a single line counts; two lines laid over each other give 2 and are
    // passed over.
    if (edge.solid + edge.division != 1 || IsOblique(edge.a, edge.b)) continue;
    if (degree[graph.Origin(G::FromA(e))] == 1 || degree[graph.Origin(G::FromB(e))] == 1) {
      return true;
    }
  }
  return false;
}

std::vector<std::uint32_t> FreeSolidEdges(const CPlanarGraph& graph) {
  std::vector<std::uint32_t> solidDegree(graph.JunctionCount(), 0);
  for (std::uint32_t h = 0; h < graph.HalfCount(); ++h) {
    if (graph.Edge(h).solid != 0) ++solidDegree[graph.Origin(h)];
  }
  std::vector<std::uint32_t> free;
  for (std::uint32_t e = 0; e < graph.edges.size(); ++e) {
    if (graph.edges[e].solid == 0) continue;
    // Division edges do not raise this degree, so a solid end touching only divisions is still
    // free. An edge free at both ends is listed once.
    if (solidDegree[graph.Origin(G::FromA(e))] == 1 ||
        solidDegree[graph.Origin(G::FromB(e))] == 1) {
      free.push_back(e);
    }
  }
  return free;
}

void DropDangles(CPlanarGraph& graph) {
  OrderAround(graph);
  std::vector<std::uint32_t> degree(graph.JunctionCount());
  std::vector<std::uint32_t> loose;
  for (std::uint32_t j = 0; j < degree.size(); ++j) {
    degree[j] = static_cast<std::uint32_t>(graph.Around(j).size());
    if (degree[j] == 1) loose.push_back(j);
  }
  std::vector<char> dropped(graph.edges.size(), 0);
  bool any = false;
  while (!loose.empty()) {
    const std::uint32_t j = loose.back();
    loose.pop_back();
    for (std::uint32_t h : graph.Around(j)) {
      const std::uint32_t e = G::EdgeOf(h);
      // Free solid ends stop the recognition before this step; only division edges go.
      if (dropped[e] || graph.edges[e].solid != 0) continue;
      dropped[e] = 1;
      any = true;
      for (std::uint32_t end : {graph.Origin(h), graph.Target(h)}) {
        // With a chain of three divisions hanging off a cycle, each drop takes the next junction
        // from 2 to 1 and queues it; the cycle's junction goes from 3 to 2 and stops the peeling.
        if (--degree[end] == 1) loose.push_back(end);
      }
    }
  }
  if (!any) return;
  KeepEdges(dropped, graph);
  // Edge numbers have shifted, so the order made at the start no longer fits.
  OrderAround(graph);
}

}  // namespace qx::faces
