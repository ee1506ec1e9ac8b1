#include "figures/faces/ray_below.h"

#include <algorithm>
#include <set>

namespace qx::faces {
namespace {

// Edges under a sweep line at x, ordered by their height there.  Edges of a noded drawing do
// not cross, so the order found on entry holds while they stay under the line.
struct CHeightOrder {
  using is_transparent = void;
  const CPlanarEdges* edges;
  const double* x;

  double YAt(std::uint32_t e) const {
    const CPlanarEdge& edge = (*edges)[e];
    if (*x == edge.a.x) return edge.a.y;
    if (*x == edge.b.x) return edge.b.y;
    return edge.a.y + (*x - edge.a.x) * (edge.b.y - edge.a.y) / (edge.b.x - edge.a.x);
  }
  double Slope(std::uint32_t e) const {
    const CPlanarEdge& edge = (*edges)[e];
    return (edge.b.y - edge.a.y) / (edge.b.x - edge.a.x);
  }
  bool operator()(std::uint32_t l, std::uint32_t r) const {
    const double yl = YAt(l), yr = YAt(r);
    if (yl != yr) return yl < yr;
    const double sl = Slope(l), sr = Slope(r);
    return sl < sr || (sl == sr && l < r);
  }
  bool operator()(std::uint32_t l, double y) const { return YAt(l) < y; }
  bool operator()(double y, std::uint32_t r) const { return y < YAt(r); }
};

enum EventOrder : std::uint32_t { kLeave = 0, kAsk = 1, kEnter = 2 };

struct CEvent {
  double x;
  std::uint32_t order;
  std::uint32_t item;  // an edge, or the index of a query
};

// Only edges over the x of some query can be hit; with few parts that is a few edges.
std::vector<CEvent> Events(const CPlanarGraph& graph, const std::vector<std::uint32_t>& queries) {
  const CPlanarEdges& edges = graph.edges;
  std::vector<double> asked;
  asked.reserve(queries.size());
  for (std::uint32_t q : queries) asked.push_back(graph.points[q].x);
  std::sort(asked.begin(), asked.end());
  std::vector<CEvent> events;
  for (std::uint32_t e = 0; e < edges.size(); ++e) {
    if (edges[e].a.x == edges[e].b.x) continue;  // verticals are met at their top junction
    const auto over = std::lower_bound(asked.begin(), asked.end(), edges[e].a.x);
    if (over == asked.end() || *over > edges[e].b.x) continue;
    events.push_back({edges[e].a.x, kEnter, e});
    events.push_back({edges[e].b.x, kLeave, e});
  }
  for (std::uint32_t q = 0; q < queries.size(); ++q) {
    events.push_back({graph.points[queries[q]].x, kAsk, q});
  }
  std::sort(events.begin(), events.end(), [](const CEvent& l, const CEvent& r) {
    return l.x < r.x ||
           (l.x == r.x && (l.order < r.order || (l.order == r.order && l.item < r.item)));
  });
  return events;
}

// The highest junction with edges straight below `junction` on its vertical, if any.
std::uint32_t JunctionBelow(std::uint32_t junction, const CPlanarGraph& graph) {
  const double x = graph.points[junction].x;
  for (std::uint32_t j = junction; j > 0 && graph.points[j - 1].x == x; --j) {
    if (!graph.Around(j - 1).empty()) return j - 1;
  }
  return kNoCycle;
}

}  // namespace

std::vector<std::uint32_t> CyclesBelow(const CPlanarGraph& graph, const CPlanarFaces& faces,
                                       const std::vector<std::uint32_t>& queries) {
  std::vector<std::uint32_t> found(queries.size(), kNoCycle);
  double sweepX = 0.0;
  using CUnder = std::set<std::uint32_t, CHeightOrder>;
  CUnder under(CHeightOrder{&graph.edges, &sweepX});
  std::vector<CUnder::iterator> place(graph.edges.size(), under.end());
  for (const CEvent& event : Events(graph, queries)) {
    sweepX = event.x;
    if (event.order == kEnter) {
      place[event.item] = under.insert(event.item).first;
    } else if (event.order == kLeave) {
      under.erase(place[event.item]);
    } else {
      const std::uint32_t q = queries[event.item];
      const double y = graph.points[q].y;
      const std::uint32_t junction = JunctionBelow(q, graph);
      auto above = under.lower_bound(y);
      const bool edgeBelow = above != under.begin();
      const std::uint32_t edge = edgeBelow ? *std::prev(above) : 0;
      const bool edgeHigher = edgeBelow && (junction == kNoCycle ||
                                            under.key_comp().YAt(edge) > graph.points[junction].y);
      if (edgeHigher) {
        found[event.item] = faces.cycle[CPlanarGraph::FromA(edge)];
      } else if (junction != kNoCycle) {
        found[event.item] = faces.cycle[graph.HalfTowardsUp(junction)];
      }
    }
  }
  return found;
}

}  // namespace qx::faces
