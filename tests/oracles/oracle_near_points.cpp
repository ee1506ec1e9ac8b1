/*
 * Joins vertices that nearly coincide along oblique segments and rebuilds the edges around those
 * that remain. JoinNearPointsOnObliques groups neighbours along the obliques, widens the groups
 * along horizontal and vertical segments, ranks the vertices, picks the survivors of each group
 * and has Remapped build the new edges. The two grouping passes share one CUnion and must run in
 * that order, since the second extends only groups the first has made. Edge sources are indexes
 * into `segments`, so that list must be the one the drawing was made from.
 */
#include "oracles/oracle_near_points.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "oracles/oracle_geometry.h"

namespace qx::oracle {
namespace {

constexpr double kNear = 0.001;

// The defaults are the worst rank. A vertex on no oblique keeps an infinite `off` and so loses to
// one that has a distance, if solidEnd and kind are equal.
struct CRank {
  bool solidEnd = false;  // an end of a solid segment: a corner no division line moves
  int kind = 3;
  double off = HUGE_VAL;
};

bool IsSolidEnd(const CDPoint& p, const CSegmentList& segments) {
  for (const CSegment& s : segments) {
    if (s.kind != kSolid || s.p1 == s.p2) continue;
    if (Length(Between(p, s.p1)) <= kSamePoint || Length(Between(p, s.p2)) <= kSamePoint) {
      return true;
    }
  }
  return false;
}

// 0 on a horizontal and a vertical segment, 1 on one of them, 2 an end of an oblique, 3 else.
int KindOf(const CDPoint& p, const CSegmentList& segments) {
  bool horizontal = false, vertical = false, obliqueEnd = false;
  for (const CSegment& s : segments) {
    if (s.p1 == s.p2) continue;
    if (DirectionCode(s.p2, s.p1) != kOblique) {
      // A horizontal or vertical segment counts anywhere along its length, an oblique only at its
      // ends, so a mere crossing of two obliques ranks 3.
      if (DistanceToSegment(p, s.p2, s.p1) > kSamePoint) continue;
      (s.p1.y == s.p2.y ? horizontal : vertical) = true;
    } else if (Length(Between(p, s.p1)) <= kSamePoint || Length(Between(p, s.p2)) <= kSamePoint) {
      obliqueEnd = true;
    }
  }
  if (horizontal && vertical) return 0;
  if (horizontal || vertical) return 1;
  return obliqueEnd ? 2 : 3;
}

class CUnion {
 public:
  explicit CUnion(std::size_t n) : parent_(n) {
    for (std::size_t i = 0; i < n; ++i) parent_[i] = i;
  }
  // Halves the path while climbing, so even a lookup writes to parent_; the roots themselves do
  // not change.
  std::size_t Root(std::size_t i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }
  void Join(std::size_t a, std::size_t b) { parent_[Root(a)] = Root(b); }

 private:
  std::vector<std::size_t> parent_;
};

// The vertices where each oblique segment is cut, in order along it, with their distance from it.
void JoinAlongObliques(const COracleDrawing& d, const CSegmentList& segments, CUnion& groups,
                       std::vector<CRank>& rank, bool& any) {
  for (std::size_t s = 0; s < segments.size(); ++s) {
    const CSegment& line = segments[s];
    if (line.p1 == line.p2 || DirectionCode(line.p2, line.p1) != kOblique) continue;
    std::vector<std::size_t> on;
    for (const COracleEdge& e : d.edges) {
      // Only edges this segment covers matter: a vertex that is close by but on other segments is
      // not compared here.
      if (std::find(e.sources.begin(), e.sources.end(), s) == e.sources.end()) continue;
      on.push_back(e.from);
      on.push_back(e.to);
    }
    const double length = Length(Between(line.p2, line.p1));
    std::vector<std::pair<double, std::size_t>> along;
    for (std::size_t v : on) {
      along.emplace_back(ParameterAlong(d.vertices[v], line.p2, line.p1) * length, v);
      // A vertex on several obliques keeps its distance from the nearest one.
      rank[v].off = std::min(rank[v].off, DistanceToSegment(d.vertices[v], line.p2, line.p1));
    }
    std::sort(along.begin(), along.end());
    // A vertex shared by two edges was added twice with the same distance. Left in, the pair would
    // have a gap of 0 and set `any` although nothing was joined.
    along.erase(std::unique(along.begin(), along.end()), along.end());
    for (std::size_t i = 1; i < along.size(); ++i) {
      // Only neighbours are compared, so groups can chain: distances 5, 5.0007 and 5.0014 make one
      // group although its ends are 0.0014 apart.
      if (along[i].first - along[i - 1].first >= kNear) continue;
      groups.Join(along[i - 1].second, along[i].second);
      any = true;
    }
  }
}

// Vertices along a horizontal or vertical segment closer than kNear to a vertex joined along an
// oblique join its group.
void JoinAlongAxes(const COracleDrawing& d, const CSegmentList& segments, CUnion& groups) {
  std::vector<std::size_t> size(d.vertices.size(), 0);
  for (std::size_t v = 0; v < d.vertices.size(); ++v) ++size[groups.Root(v)];
  std::vector<bool> joined(d.vertices.size());
  // Taken once before any join below, so closeness does not spread along the axis. With a joined
  // a, then b and c at gaps of 0.0006, b joins a, but c stays out because neither b nor c was
  // joined beforehand.
  for (std::size_t v = 0; v < d.vertices.size(); ++v) joined[v] = size[groups.Root(v)] > 1;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    const CSegment& line = segments[s];
    if (line.p1 == line.p2 || DirectionCode(line.p2, line.p1) == kOblique) continue;
    std::vector<std::pair<double, std::size_t>> along;
    const double length = Length(Between(line.p2, line.p1));
    for (const COracleEdge& e : d.edges) {
      if (std::find(e.sources.begin(), e.sources.end(), s) == e.sources.end()) continue;
      for (std::size_t v : {e.from, e.to}) {
        along.emplace_back(ParameterAlong(d.vertices[v], line.p2, line.p1) * length, v);
      }
    }
    std::sort(along.begin(), along.end());
    along.erase(std::unique(along.begin(), along.end()), along.end());
    for (std::size_t i = 1; i < along.size(); ++i) {
      const std::size_t a = along[i - 1].second, b = along[i].second;
      if (along[i].first - along[i - 1].first < kNear && (joined[a] || joined[b])) {
        groups.Join(a, b);
      }
    }
  }
}

// A strict order for std::sort: each criterion decides only when all before it are equal, and the
// coordinates make the result independent of vertex numbering unless two vertices coincide.
bool Better(std::size_t l, std::size_t r, const std::vector<CRank>& rank,
            const std::vector<CDPoint>& vertices) {
  if (rank[l].solidEnd != rank[r].solidEnd) return rank[l].solidEnd;
  if (rank[l].kind != rank[r].kind) return rank[l].kind < rank[r].kind;
  if (rank[l].off != rank[r].off) return rank[l].off < rank[r].off;
  const CDPoint& a = vertices[l];
  const CDPoint& b = vertices[r];
  return a.x != b.x ? a.x < b.x : a.y < b.y;
}

COracleDrawing Remapped(const COracleDrawing& d, const std::vector<std::size_t>& vertexOf,
                        const CSegmentList& segments) {
  // Keyed by the smaller end first, so edges that now run between the same two vertices merge
  // whatever their direction. The map's order also renumbers the edges, so indexes into the old
  // edge list do not carry over.
  std::map<std::pair<std::size_t, std::size_t>, std::vector<std::size_t>> joined;
  for (const COracleEdge& e : d.edges) {
    const std::size_t a = vertexOf[e.from], b = vertexOf[e.to];
    if (a == b) continue;
    std::vector<std::size_t>& sources = joined[{std::min(a, b), std::max(a, b)}];
    sources.insert(sources.end(), e.sources.begin(), e.sources.end());
  }
  COracleDrawing out;
  out.vertices = d.vertices;  // a vertex joined to another keeps its place, with no edge
  out.incident.resize(d.vertices.size());
  for (auto& [ends, sources] : joined) {
    std::sort(sources.begin(), sources.end());
    // A segment that covered several merged edges must count once: sources {2, 5} and {5, 7}
    // become {2, 5, 7}, a solid coverage of 3 if all are solid, not 4.
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    COracleEdge edge;
    edge.from = ends.first;
    edge.to = ends.second;
    edge.sources = sources;
    for (std::size_t s : sources) {
      edge.solidCoverage += segments[s].kind == kSolid ? 1 : 0;
      if (segments[s].direction == kOblique) edge.obliqueSources.push_back(s);
    }
    out.incident[edge.from].push_back(out.edges.size());
    out.incident[edge.to].push_back(out.edges.size());
    out.edges.push_back(edge);
  }
  return out;
}

}  // namespace

COracleDrawing JoinNearPointsOnObliques(const COracleDrawing& drawing,
                                        const CSegmentList& segments) {
  const std::size_t n = drawing.vertices.size();
  CUnion groups(n);
  std::vector<CRank> rank(n);
  bool any = false;
  JoinAlongObliques(drawing, segments, groups, rank, any);
  // With nothing joined, the drawing goes back as it came, with its edge order and numbering
  // intact.
  if (!any) return drawing;
  JoinAlongAxes(drawing, segments, groups);
  for (std::size_t v = 0; v < n; ++v) {
    rank[v].kind = KindOf(drawing.vertices[v], segments);
    rank[v].solidEnd = IsSolidEnd(drawing.vertices[v], segments);
  }
  // Best first, each vertex becomes the first better one of its group nearer than kNear, or
  // stays: a joined vertex never moves farther than that.
  std::vector<std::size_t> order(n);
  for (std::size_t v = 0; v < n; ++v) order[v] = v;
  std::sort(order.begin(), order.end(),
            [&](std::size_t l, std::size_t r) { return Better(l, r, rank, drawing.vertices); });
  // The value n, which is no vertex index, marks a vertex not yet assigned.
  std::vector<std::size_t> vertexOf(n, n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t chosen = order[k];
    if (vertexOf[chosen] != n) continue;
    // Starting at k is enough, as everything earlier in the order is assigned, and it assigns
    // `chosen` to itself at distance 0.
    for (std::size_t m = k; m < n; ++m) {
      const std::size_t v = order[m];
      if (vertexOf[v] != n || groups.Root(v) != groups.Root(chosen)) continue;
      // Measured from the chosen vertex and not along the chain: if 5 is the best of 5, 5.0007 and
      // 5.0014, it takes 5.0007 and leaves 5.0014 to stand for itself.
      if (Length(Between(drawing.vertices[v], drawing.vertices[chosen])) < kNear) {
        vertexOf[v] = chosen;
      }
    }
  }
  return Remapped(drawing, vertexOf, segments);
}

}  // namespace qx::oracle
