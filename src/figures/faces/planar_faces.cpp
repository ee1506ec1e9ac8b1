#include "figures/faces/planar_faces.h"

namespace qx::faces {
namespace {

// Arriving at a junction, the boundary turns to the half-edge just clockwise of the way back.
void LinkHalves(const CPlanarGraph& graph, CPlanarFaces& faces) {
  const std::vector<std::uint32_t>& around = graph.around.items;
  std::vector<std::uint32_t> position(graph.HalfCount());
  for (std::uint32_t k = 0; k < around.size(); ++k) position[around[k]] = k;
  faces.next.resize(graph.HalfCount());
  for (std::uint32_t h = 0; h < graph.HalfCount(); ++h) {
    const std::uint32_t back = CPlanarGraph::Twin(h);
    const std::uint32_t junction = graph.Origin(back);
    const std::uint32_t begin = graph.around.begin[junction];
    const std::uint32_t count = graph.around.begin[junction + 1] - begin;
    const std::uint32_t at = position[back] - begin;
    faces.next[h] = around[begin + (at == 0 ? count - 1 : at - 1)];
  }
}

// A drawing of E edges, V junctions and C connected parts has E - V + 2C cycles: at least
// E - V + 2, all of them for a drawing in one piece.
void CollectCycles(const CPlanarGraph& graph, CPlanarFaces& faces) {
  const std::uint32_t none = UINT32_MAX;
  if (graph.edges.size() + 2 > graph.JunctionCount()) {
    faces.cycleStart.reserve(graph.edges.size() + 2 - graph.JunctionCount());
  }
  faces.cycle.assign(faces.next.size(), none);
  for (std::uint32_t start = 0; start < faces.next.size(); ++start) {
    if (faces.cycle[start] != none) continue;
    const auto id = static_cast<std::uint32_t>(faces.cycleStart.size());
    for (std::uint32_t h = start; faces.cycle[h] == none; h = faces.next[h]) faces.cycle[h] = id;
    faces.cycleStart.push_back(start);
  }
}

}  // namespace

CPlanarFaces TraceFaces(const CPlanarGraph& graph) {
  CPlanarFaces faces;
  LinkHalves(graph, faces);
  CollectCycles(graph, faces);
  return faces;
}

}  // namespace qx::faces
