#include "figures/faces/collinear_obliques.h"

#include <algorithm>
#include <cmath>

#include "figures/faces/oblique_line_keys.h"
#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

CPlanarEdges Obliques(const CDrawnLines& lines) {
  CPlanarEdges obliques;
  for (const CDrawnLine& line : lines) {
    if (!IsOblique(line.first, line.second)) continue;
    CPlanarEdge edge;
    const bool forward = PointLess(line.first, line.second);
    edge.a = forward ? line.first : line.second;
    edge.b = forward ? line.second : line.first;
    edge.SetCover(line.solid ? 1 : 0, line.solid ? 0 : 1);
    obliques.push_back(edge);
  }
  std::sort(obliques.begin(), obliques.end(), [](const CPlanarEdge& l, const CPlanarEdge& r) {
    return PointLess(l.a, r.a) || (l.a == r.a && PointLess(l.b, r.b));
  });
  return obliques;
}

double Length(const CPlanarEdge& e) { return std::hypot(e.b.x - e.a.x, e.b.y - e.a.y); }

bool NearLine(const CPlanarEdge& e, double length, const CDPoint& p) {
  // Cross divided by length is the distance from the endless line through e; scaling the reach by
  // length spares the division.
  return std::fabs(Cross(e.a, e.b, p)) < kObliqueReach * length;
}

// Lengths are computed once: a hatching drawn with the outline pairs every line with every other.
bool OnOneLine(const CPlanarEdge& p, double pLength, const CPlanarEdge& q, double qLength) {
  if (p.a == q.a && p.b == q.b) return true;
  // Both ways are tested because lengths differ: a segment of length 1 whose ends lie 0 and 0.5
  // reach off a long line passes against it, yet its own line is 50 reach off at 100 along.
  return NearLine(p, pLength, q.a) && NearLine(p, pLength, q.b) && NearLine(q, qLength, p.a) &&
         NearLine(q, qLength, p.b);
}

bool OverlapInX(const CPlanarEdge& p, const CPlanarEdge& q) {
  return p.a.x < q.b.x && q.a.x < p.b.x;
}

// Each oblique by the line it lies on: longest first, an oblique lies on the line of the first
// longer one (the line's founder) that it overlaps in x and lies along, or founds a line.  Every
// member lies along its founder, so no chain of nearly collinear pieces bends a line.
std::vector<std::uint32_t> Groups(const CPlanarEdges& obliques) {
  std::vector<std::uint32_t> founder(obliques.size());
  std::vector<double> length(obliques.size());
  std::vector<std::uint32_t> order(obliques.size());
  for (std::uint32_t k = 0; k < obliques.size(); ++k) {
    length[k] = Length(obliques[k]);
    order[k] = k;
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t l, std::uint32_t r) { return length[l] > length[r]; });
  std::vector<std::uint32_t> rank(obliques.size());
  for (std::uint32_t k = 0; k < order.size(); ++k) rank[order[k]] = k;
  CObliqueLineKeys lines;
  std::vector<std::uint32_t> near;
  for (std::uint32_t k : order) {
    const CPlanarEdge& p = obliques[k];
    lines.Near(p, length[k], near);
    std::uint32_t best = k;
    for (std::uint32_t f : near) {
      const CPlanarEdge& q = obliques[f];
      if ((best == k || rank[f] < rank[best]) && OverlapInX(p, q) &&
          OnOneLine(q, length[f], p, length[k])) {
        best = f;
      }
    }
    founder[k] = best;
    if (best == k) lines.Add(p, length[k], k);
  }
  return founder;
}

struct CObliqueStep {
  double t;  // along the group's longest segment
  CDPoint at;
  double off;  // from that segment's line
  std::int32_t solid;
  std::int32_t division;
};

const CPlanarEdge& Longest(const CPlanarEdges& members) {
  return *std::max_element(
      members.begin(), members.end(),
      [](const CPlanarEdge& l, const CPlanarEdge& r) { return Length(l) < Length(r); });
}

std::vector<CObliqueStep> Steps(const CPlanarEdges& members) {
  const CPlanarEdge& longest = Longest(members);
  const double dx = longest.b.x - longest.a.x, dy = longest.b.y - longest.a.y;
  const double length = Length(longest);
  auto along = [&](const CDPoint& p) {
    return ((p.x - longest.a.x) * dx + (p.y - longest.a.y) * dy) / length;
  };
  auto off = [&](const CDPoint& p) { return std::fabs(Cross(longest.a, longest.b, p)) / length; };
  // A member may run against the longest one in x (nearly vertical pieces leaning opposite
  // ways): its coverage rises at whichever end comes first along the longest.
  std::vector<CObliqueStep> steps;
  for (const CPlanarEdge& e : members) {
    const bool forward = along(e.a) <= along(e.b);
    const CDPoint& first = forward ? e.a : e.b;
    const CDPoint& last = forward ? e.b : e.a;
    const auto solid = static_cast<std::int32_t>(e.solid);
    const auto division = static_cast<std::int32_t>(e.division);
    steps.push_back({along(first), first, off(first), solid, division});
    steps.push_back({along(last), last, off(last), -solid, -division});
  }
  std::sort(steps.begin(), steps.end(), [](const CObliqueStep& l, const CObliqueStep& r) {
    return l.t < r.t || (l.t == r.t && PointLess(l.at, r.at));
  });
  return steps;
}

// One line of overlapping obliques becomes its covered runs, between every end on it.
void LayGroup(const CPlanarEdges& members, std::uint32_t line, CLineRuns& runs) {
  runs.obliqueLines.push_back(Longest(members));
  const std::vector<CObliqueStep> steps = Steps(members);
  std::int32_t solid = 0, division = 0;
  std::size_t i = 0;
  while (i < steps.size()) {
    const CDPoint at = steps[i].at;
    const double t = steps[i].t, off = steps[i].off;
    for (; i < steps.size() && steps[i].at == at; ++i) {
      solid += steps[i].solid;
      division += steps[i].division;
    }
    if (i == steps.size() || solid + division == 0) continue;
    const CDPoint& next = steps[i].at;
    if (steps[i].t - t < kObliqueReach) runs.joins.push_back({at, next, off, steps[i].off});
    CPlanarEdge run;
    run.a = PointLess(at, next) ? at : next;
    run.b = PointLess(at, next) ? next : at;
    run.SetCover(solid, division);
    run.line = line;
    run.oblique = 1;
    runs.edges.push_back(run);
  }
}

}  // namespace

void LayObliqueRuns(const CDrawnLines& lines, CLineRuns& runs) {
  const CPlanarEdges obliques = Obliques(lines);
  const std::vector<std::uint32_t> group = Groups(obliques);
  std::vector<std::uint32_t> order(obliques.size());
  for (std::uint32_t k = 0; k < obliques.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t l, std::uint32_t r) { return group[l] < group[r]; });
  auto line = static_cast<std::uint32_t>(runs.horizontals.size() + runs.verticals.size());
  CPlanarEdges members;
  for (std::size_t k = 0; k < order.size();) {
    members.clear();
    const std::uint32_t g = group[order[k]];
    for (; k < order.size() && group[order[k]] == g; ++k) members.push_back(obliques[order[k]]);
    LayGroup(members, line++, runs);
  }
  // The meetings of obliques pair them by their left ends.
  std::sort(runs.edges.begin() + runs.firstOblique, runs.edges.end(),
            [](const CPlanarEdge& l, const CPlanarEdge& r) {
              return PointLess(l.a, r.a) || (l.a == r.a && PointLess(l.b, r.b));
            });
}

}  // namespace qx::faces
