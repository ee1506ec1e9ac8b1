#include "figures/faces/noding.h"

#include <algorithm>
#include <cmath>

#include "figures/faces/axis_crossings.h"
#include "figures/faces/line_runs.h"
#include "figures/faces/oblique_meetings.h"
#include "figures/faces/plane_geometry.h"
#include "figures/faces/radix_sort.h"

namespace qx::faces {
namespace {

double Along(const CPlanarEdge& edge, const CDPoint& p) {
  return (p.x - edge.a.x) * (edge.b.x - edge.a.x) + (p.y - edge.a.y) * (edge.b.y - edge.a.y);
}

// A run's cuts up to this many are sorted by insertion: they come nearly in order.
constexpr std::ptrdiff_t kFewCuts = 32;

// Cuts by run, then in PointLess order, stably.  They are counted into the runs in the order
// they came, which orders each run's cuts unless a meeting with an oblique came after: the sweep
// gives the cuts of each axis run in order along it.
void SortByRunAndPoint(const CLineRuns& runs, std::vector<CCut>& cuts) {
  std::vector<std::uint32_t> start(runs.edges.size() + 1, 0);
  for (const CCut& cut : cuts) ++start[cut.edge + 1];
  for (std::size_t e = 1; e < start.size(); ++e) start[e] += start[e - 1];
  std::vector<CCut> sorted(cuts.size());
  {
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (const CCut& cut : cuts) sorted[next[cut.edge]++] = cut;
  }
  const auto pointLess = [](const CCut& l, const CCut& r) { return PointLess(l.at, r.at); };
  for (std::size_t e = 0; e + 1 < start.size(); ++e) {
    const auto from = sorted.begin() + start[e], to = sorted.begin() + start[e + 1];
    if (std::is_sorted(from, to, pointLess)) continue;
    if (to - from > kFewCuts) {
      std::stable_sort(from, to, pointLess);
      continue;
    }
    for (auto it = from + 1; it != to; ++it) {  // by insertion, which keeps ties in place too
      const CCut cut = *it;
      auto at = it;
      for (; at != from && pointLess(cut, *(at - 1)); --at) *at = *(at - 1);
      *at = cut;
    }
  }
  cuts.swap(sorted);
}

// Along a run of an axis, PointLess order is the order of the cuts; cuts of an oblique may lie
// a rounding off its line, so they go by their projection on it.
void SortCuts(const CLineRuns& runs, std::vector<CCut>& cuts) {
  SortByRunAndPoint(runs, cuts);
  auto oblique = std::lower_bound(cuts.begin(), cuts.end(), runs.firstOblique,
                                  [](const CCut& cut, std::uint32_t e) { return cut.edge < e; });
  // Each projection is computed once.  The sort compares the cuts with it as it compared them
  // computing it anew, so cuts of one projection keep the order among them that gave.
  struct CAlongCut {
    CCut cut;
    double along;
  };
  std::vector<CAlongCut> along;
  along.reserve(static_cast<std::size_t>(cuts.end() - oblique));
  for (auto it = oblique; it != cuts.end(); ++it) {
    along.push_back({*it, Along(runs.edges[it->edge], it->at)});
  }
  std::sort(along.begin(), along.end(), [](const CAlongCut& l, const CAlongCut& r) {
    if (l.cut.edge != r.cut.edge) return l.cut.edge < r.cut.edge;
    return l.along < r.along;
  });
  for (const CAlongCut& cut : along) *oblique++ = cut.cut;
}

void AddPiece(const CPlanarEdge& run, const CDPoint& from, const CDPoint& to, CPlanarEdges& out) {
  if (from == to) return;
  CPlanarEdge& piece = out.emplace_back(run);  // in place, as the runs are laid
  piece.a = PointLess(from, to) ? from : to;
  piece.b = PointLess(from, to) ? to : from;
}

// Each run becomes the pieces between its cuts; cuts outside its span (rounding) are dropped.
CPlanarEdges CutRuns(const CPlanarEdges& runs, const std::vector<CCut>& cuts,
                     std::uint32_t firstOblique, std::size_t& firstObliquePiece) {
  CPlanarEdges pieces;
  pieces.reserve(runs.size() + cuts.size());
  std::size_t k = 0;
  for (std::uint32_t e = 0; e < runs.size(); ++e) {
    if (e == firstOblique) firstObliquePiece = pieces.size();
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
  if (firstOblique == runs.size()) firstObliquePiece = pieces.size();
  return pieces;
}

// Cuts of one oblique run closer than the reach along it, its ends included, are one point.
CPointJoins NearCutJoins(const CLineRuns& runs, const std::vector<CCut>& cuts) {
  CPointJoins joins;
  auto k = std::lower_bound(cuts.begin(), cuts.end(), runs.firstOblique,
                            [](const CCut& cut, std::uint32_t e) { return cut.edge < e; });
  while (k != cuts.end()) {
    const std::uint32_t e = k->edge;
    const CPlanarEdge& run = runs.edges[e];
    const double length = std::hypot(run.b.x - run.a.x, run.b.y - run.a.y);
    auto off = [&](const CDPoint& p) { return std::fabs(Cross(run.a, run.b, p)) / length; };
    CDPoint last = run.a;
    double lastAt = 0.0;
    for (; k != cuts.end() && k->edge == e; ++k) {
      const double at = Along(run, k->at) / length;
      if (k->at == last || at <= -kObliqueReach || at >= length + kObliqueReach) continue;
      if (at - lastAt < kObliqueReach) joins.push_back({last, k->at, off(last), off(k->at)});
      last = k->at;
      lastAt = at;
    }
    if (length - lastAt < kObliqueReach && last != run.b) {
      joins.push_back({last, run.b, off(last), 0.0});
    }
  }
  return joins;
}

std::vector<CDPoint> SolidEnds(const CDrawnLines& lines) {
  std::vector<CDPoint> ends;
  for (const CDrawnLine& line : lines) {
    if (line.solid) ends.insert(ends.end(), {line.first, line.second});
  }
  std::sort(ends.begin(), ends.end(), CPointOrder());
  return ends;
}

// A crossing of horizontal and vertical lines beside points of an oblique, closer than the
// reach along one of them, is one point with them: an oblique through a crossing of walls
// meets both there.
CPointJoins NearAxisCutJoins(const CLineRuns& runs, const std::vector<CCut>& cuts,
                             const std::vector<CDPoint>& joined) {
  CPointJoins joins;
  auto isJoined = [&](const CDPoint& p) {
    return std::binary_search(joined.begin(), joined.end(), p, CPointOrder());
  };
  auto k = cuts.begin();
  for (std::uint32_t e = 0; e < runs.firstOblique; ++e) {
    const CPlanarEdge& run = runs.edges[e];
    CDPoint last = run.a;
    for (; k != cuts.end() && k->edge == e; ++k) {
      const CDPoint& at = k->at;
      if (at == last || PointLess(at, run.a) || PointLess(run.b, at)) continue;
      const double gap = std::fabs(at.x - last.x) + std::fabs(at.y - last.y);
      if (gap < kObliqueReach && (isJoined(at) || isJoined(last))) {
        joins.push_back({last, at, HUGE_VAL, HUGE_VAL});
      }
      last = at;
    }
    const double gap = std::fabs(run.b.x - last.x) + std::fabs(run.b.y - last.y);
    if (last != run.b && gap < kObliqueReach && (isJoined(run.b) || isJoined(last))) {
      joins.push_back({last, run.b, HUGE_VAL, HUGE_VAL});
    }
  }
  return joins;
}

void MovePieceEnds(const CPointMerging& merging, CPlanarEdges& pieces) {
  std::size_t kept = 0;
  for (CPlanarEdge piece : pieces) {
    const CDPoint a = merging.Map(piece.a), b = merging.Map(piece.b);
    if (a == b) continue;
    piece.a = PointLess(a, b) ? a : b;
    piece.b = PointLess(a, b) ? b : a;
    pieces[kept++] = piece;
  }
  pieces.resize(kept);
}

// Pieces with the same ends are one edge.  Pieces along the axes are apart already, since each
// line was laid as one, unless points of an oblique were joined.
void MergeRepeats(CPlanarEdges& edges, std::size_t firstOblique) {
  std::sort(edges.begin() + static_cast<std::ptrdiff_t>(firstOblique), edges.end(),
            [](const CPlanarEdge& l, const CPlanarEdge& r) {
              return PointLess(l.a, r.a) || (l.a == r.a && PointLess(l.b, r.b));
            });
  std::size_t kept = firstOblique;
  for (std::size_t i = firstOblique; i < edges.size(); ++i) {
    if (kept > firstOblique && edges[kept - 1].a == edges[i].a && edges[kept - 1].b == edges[i].b) {
      edges[kept - 1].AddCover(edges[i]);
      edges[kept - 1].line = std::min(edges[kept - 1].line, edges[i].line);
      continue;
    }
    edges[kept++] = edges[i];
  }
  edges.resize(kept);
}

}  // namespace

CPlanarEdges NodeDrawing(const CDrawnLines& lines) {
  CLineRuns runs = LayLines(lines);
  std::vector<CCut> cuts;
  cuts.reserve(lines.size() * 2);
  CutAxisCrossings(runs, cuts);
  CutObliqueMeetings(runs, cuts);
  SortCuts(runs, cuts);
  std::size_t firstObliquePiece = 0;
  CPlanarEdges edges = CutRuns(runs.edges, cuts, runs.firstOblique, firstObliquePiece);
  CPointJoins joins = std::move(runs.joins);
  const CPointJoins nearCuts = NearCutJoins(runs, cuts);
  joins.insert(joins.end(), nearCuts.begin(), nearCuts.end());
  if (!joins.empty()) {
    std::vector<CDPoint> joined = JoinedPoints(joins);
    const CPointJoins nearAxisCuts = NearAxisCutJoins(runs, cuts, joined);
    if (!nearAxisCuts.empty()) {
      joins.insert(joins.end(), nearAxisCuts.begin(), nearAxisCuts.end());
      joined = JoinedPoints(joins);
    }
    MovePieceEnds(CPointMerging(std::move(joined), joins, runs.edges, runs.firstOblique, cuts,
                                SolidEnds(lines)),
                  edges);
    // A moved piece may now repeat one of any line.
    firstObliquePiece = 0;
  }
  // An oblique cut at an end beside it may leave a piece along an axis, on a line's piece.
  const bool bent =
      std::any_of(edges.begin() + static_cast<std::ptrdiff_t>(firstObliquePiece), edges.end(),
                  [](const CPlanarEdge& piece) { return !IsOblique(piece.a, piece.b); });
  MergeRepeats(edges, bent ? 0 : firstObliquePiece);
  return edges;
}

}  // namespace qx::faces
