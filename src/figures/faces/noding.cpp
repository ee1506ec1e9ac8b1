#include "figures/faces/noding.h"

#include <algorithm>

#include "figures/faces/axis_crossings.h"
#include "figures/faces/line_runs.h"
#include "figures/faces/oblique_meetings.h"
#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

double Along(const CPlanarEdge& edge, const CDPoint& p) {
  return (p.x - edge.a.x) * (edge.b.x - edge.a.x) + (p.y - edge.a.y) * (edge.b.y - edge.a.y);
}

void SortCuts(const CPlanarEdges& runs, std::vector<CCut>& cuts) {
  std::sort(cuts.begin(), cuts.end(), [&](const CCut& l, const CCut& r) {
    if (l.edge != r.edge) return l.edge < r.edge;
    return Along(runs[l.edge], l.at) < Along(runs[r.edge], r.at);
  });
}

void AddPiece(const CPlanarEdge& run, const CDPoint& from, const CDPoint& to, CPlanarEdges& out) {
  if (from == to) return;
  CPlanarEdge piece = run;
  piece.a = PointLess(from, to) ? from : to;
  piece.b = PointLess(from, to) ? to : from;
  out.push_back(piece);
}

// Each run becomes the pieces between its cuts; cuts outside its span (rounding) are dropped.
CPlanarEdges CutRuns(const CPlanarEdges& runs, const std::vector<CCut>& cuts) {
  CPlanarEdges pieces;
  pieces.reserve(runs.size() + cuts.size());
  std::size_t k = 0;
  for (std::uint32_t e = 0; e < runs.size(); ++e) {
    const CPlanarEdge& run = runs[e];
    const double length = Along(run, run.b);
    CDPoint from = run.a;
    for (; k < cuts.size() && cuts[k].edge == e; ++k) {
      const double at = Along(run, cuts[k].at);
      if (!(at > 0.0 && at < length)) continue;
      AddPiece(run, from, cuts[k].at, pieces);
      from = cuts[k].at;
    }
    AddPiece(run, from, run.b, pieces);
  }
  return pieces;
}

// Obliques cut where one's end lies on the other leave equal pieces behind: one edge each.
void MergeRepeats(CPlanarEdges& edges) {
  std::sort(edges.begin(), edges.end(), [](const CPlanarEdge& l, const CPlanarEdge& r) {
    return PointLess(l.a, r.a) || (l.a == r.a && PointLess(l.b, r.b));
  });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (kept > 0 && edges[kept - 1].a == edges[i].a && edges[kept - 1].b == edges[i].b) {
      edges[kept - 1].solid += edges[i].solid;
      edges[kept - 1].division += edges[i].division;
      edges[kept - 1].line = std::min(edges[kept - 1].line, edges[i].line);
      continue;
    }
    edges[kept++] = edges[i];
  }
  edges.resize(kept);
}

}  // namespace

CPlanarEdges NodeDrawing(const CDrawnLines& lines) {
  const CLineRuns runs = LayLines(lines);
  std::vector<CCut> cuts;
  CutAxisCrossings(runs, cuts);
  CutObliqueMeetings(runs, cuts);
  SortCuts(runs.edges, cuts);
  CPlanarEdges edges = CutRuns(runs.edges, cuts);
  MergeRepeats(edges);
  return edges;
}

}  // namespace qx::faces
