/*
 * Decides which edges count in the even-odd rule and answers inside or outside from them.
 * ApplyDuplicateRule numbers the stretches and sets oddEffective on each edge; OddJunctions,
 * Inside and SolidEdgesOutside only read that flag, so it has to run before they are asked about a
 * drawing.
 */
#include "oracles/oracle_parity.h"

#include <numeric>

#include "oracles/oracle_geometry.h"

namespace qx::oracle {
namespace {

std::size_t Other(const COracleEdge& edge, std::size_t vertex) {
  return edge.from == vertex ? edge.to : edge.from;
}

// Points away from `vertex`, so an edge going straight on has the opposite direction and a
// negative dot product in Continuation.
CVector Away(const COracleDrawing& d, std::size_t edge, std::size_t vertex) {
  return Between(d.vertices[vertex], d.vertices[Other(d.edges[edge], vertex)]);
}

// The edge that continues `edge` straight on through `vertex` with the same coverage, if any.
std::size_t Continuation(const COracleDrawing& d, std::size_t edge, std::size_t vertex) {
  const CVector here = Away(d, edge, vertex);
  for (std::size_t other : d.incident[vertex]) {
    if (other == edge || d.edges[other].solidCoverage != d.edges[edge].solidCoverage) continue;
    const CVector there = Away(d, other, vertex);
    const bool straight = Collinear(here, there) || OnOneOblique(d.edges[edge], d.edges[other]);
    if (Dot(here, there) < 0.0 && straight) return other;
  }
  // The edge count, which is no valid index, means that the stretch ends here.
  return d.edges.size();
}

std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

void NumberStretches(COracleDrawing& d) {
  std::vector<std::size_t> parent(d.edges.size());
  std::iota(parent.begin(), parent.end(), std::size_t{0});
  for (std::size_t e = 0; e < d.edges.size(); ++e) {
    for (std::size_t v : {d.edges[e].from, d.edges[e].to}) {
      const std::size_t next = Continuation(d, e, v);
      if (next != d.edges.size()) parent[Root(parent, e)] = Root(parent, next);
    }
  }
  for (std::size_t e = 0; e < d.edges.size(); ++e) d.edges[e].stretch = Root(parent, e);
  // Stretch numbers are root edge indexes with gaps, so this is a bound for sizing arrays, not the
  // number of stretches.
  d.stretchCount = d.edges.size();
}

}  // namespace

std::vector<std::size_t> OddJunctions(const COracleDrawing& d) {
  std::vector<std::size_t> odd;
  for (std::size_t v = 0; v < d.vertices.size(); ++v) {
    int count = 0;
    for (std::size_t e : d.incident[v]) count += d.edges[e].oddEffective ? 1 : 0;
    if (count % 2 == 1) odd.push_back(v);
  }
  return odd;
}

std::vector<std::size_t> ApplyDuplicateRule(COracleDrawing& d) {
  NumberStretches(d);
  for (COracleEdge& edge : d.edges) edge.oddEffective = edge.solidCoverage % 2 == 1;
  std::vector<bool> countsOnce(d.stretchCount, false);
  // The junctions are found from plain parity before any edge changes, and marks are collected
  // apart, so the order of visiting has no effect. Where one edge of coverage 1 meets a stretch of
  // coverage 2 that ends there, the count is 1; the stretch then counts once and the junction
  // becomes even.
  for (std::size_t v : OddJunctions(d)) {
    for (std::size_t e : d.incident[v]) {
      const COracleEdge& edge = d.edges[e];
      const bool evenDuplicate = edge.solidCoverage >= 2 && edge.solidCoverage % 2 == 0;
      if (evenDuplicate && Continuation(d, e, v) == d.edges.size()) countsOnce[edge.stretch] = true;
    }
  }
  // The whole stretch changes, including its far end, so the junctions are counted afresh for the
  // result.
  for (COracleEdge& edge : d.edges) {
    if (countsOnce[edge.stretch]) edge.oddEffective = true;
  }
  return OddJunctions(d);
}

bool Inside(const COracleDrawing& d, const CDPoint& point) {
  bool inside = false;
  for (const COracleEdge& edge : d.edges) {
    if (!edge.oddEffective) continue;
    const CDPoint& a = d.vertices[edge.from];
    const CDPoint& b = d.vertices[edge.to];
    // At height 1, an edge from 0 to 1 is skipped and one from 1 to 2 counts, so a vertex on the
    // ray is not counted twice. Horizontal edges are skipped too, which keeps the division below
    // from dividing by zero.
    if ((a.y <= point.y) == (b.y <= point.y)) continue;
    const double x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x > point.x) inside = !inside;
  }
  return inside;
}

std::vector<std::size_t> SolidEdgesOutside(const COracleDrawing& d) {
  std::vector<std::size_t> outside;
  for (std::size_t e = 0; e < d.edges.size(); ++e) {
    const COracleEdge& edge = d.edges[e];
    if (edge.solidCoverage == 0 || edge.oddEffective) continue;
    const CDPoint& a = d.vertices[edge.from];
    const CDPoint& b = d.vertices[edge.to];
    // An edge of even effective parity does not change the count across it, so its middle answers
    // for both sides.
    if (!Inside(d, CDPoint((a.y + b.y) / 2, (a.x + b.x) / 2))) outside.push_back(e);
  }
  return outside;
}

}  // namespace qx::oracle
