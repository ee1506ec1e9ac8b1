#include "figures/faces/marked_lines.h"

#include <algorithm>
#include <cmath>

#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

// Probe points looked up along one orientation: sorted by (v, u) of the frame.
struct CProbes {
  CAxisFrame frame;
  std::vector<CDPoint> points;

  void Sort() {
    std::sort(points.begin(), points.end(), [&](const CDPoint& l, const CDPoint& r) {
      return frame.V(l) < frame.V(r) || (frame.V(l) == frame.V(r) && frame.U(l) < frame.U(r));
    });
  }
  // Any probe on the line at height v with u in [low, high] (strictly inside when `open`).
  bool Any(double v, double low, double high, bool open) const {
    auto it = std::lower_bound(points.begin(), points.end(), std::make_pair(v, low),
                               [&](const CDPoint& p, const std::pair<double, double>& key) {
                                 return frame.V(p) < key.first ||
                                        (frame.V(p) == key.first && frame.U(p) < key.second);
                               });
    for (; it != points.end() && frame.V(*it) == v && frame.U(*it) <= high; ++it) {
      const double u = frame.U(*it);
      if (!open || (u > low && u < high)) return true;
    }
    return false;
  }
};

bool ObliqueReaches(const CDrawnLine& line, const std::vector<CDPoint>& byX, bool endsToo) {
  const double low = std::min(line.first.x, line.second.x) - kObliqueReach;
  const double high = std::max(line.first.x, line.second.x) + kObliqueReach;
  auto it = std::lower_bound(byX.begin(), byX.end(), low,
                             [](const CDPoint& p, double x) { return p.x < x; });
  for (; it != byX.end() && it->x <= high; ++it) {
    if (endsToo && (*it == line.first || *it == line.second)) return true;
    if (NearInterior(*it, line.first, line.second)) return true;
  }
  return false;
}

// One line against the probes of its own orientation.
bool Reaches(const CDrawnLine& line, const CProbes& horizontal, const CProbes& vertical,
             const std::vector<CDPoint>& oblique, bool open) {
  const CDPoint& a = line.first;
  const CDPoint& b = line.second;
  if (IsHorizontal(a, b)) return horizontal.Any(a.y, std::min(a.x, b.x), std::max(a.x, b.x), open);
  if (IsVertical(a, b)) return vertical.Any(a.x, std::min(a.y, b.y), std::max(a.y, b.y), open);
  return ObliqueReaches(line, oblique, !open);
}

}  // namespace

namespace {

bool IsBent(const CPlanarEdge& edge) { return !edge.oblique && IsOblique(edge.a, edge.b); }

// The points where pieces of obliques end, sorted; empty unless some edge is bent.
std::vector<CDPoint> ObliqueEnds(const CPlanarEdges& edges,
                                 const std::vector<std::uint32_t>& which) {
  std::vector<CDPoint> ends;
  if (std::none_of(which.begin(), which.end(), [&](std::uint32_t e) { return IsBent(edges[e]); })) {
    return ends;
  }
  for (const CPlanarEdge& edge : edges) {
    if (!edge.oblique) continue;
    ends.push_back(edge.a);
    ends.push_back(edge.b);
  }
  std::sort(ends.begin(), ends.end(), CPointOrder());
  return ends;
}

}  // namespace

std::vector<char> LinesUnderEdges(const CDrawnLines& lines, const CPlanarEdges& edges,
                                  const std::vector<std::uint32_t>& which, bool solidOnly) {
  CProbes horizontal{CAxisFrame{false}, {}}, vertical{CAxisFrame{true}, {}};
  std::vector<CDPoint> oblique;
  const std::vector<CDPoint> obliqueEnds = ObliqueEnds(edges, which);
  auto onOblique = [&](const CDPoint& p) {
    return std::binary_search(obliqueEnds.begin(), obliqueEnds.end(), p, CPointOrder());
  };
  for (std::uint32_t e : which) {
    const CPlanarEdge& edge = edges[e];
    const CDPoint middle((edge.a.y + edge.b.y) / 2.0, (edge.a.x + edge.b.x) / 2.0);
    if (IsBent(edge)) {
      // A piece of a horizontal or vertical line whose end was joined to a point of an oblique
      // within its reach: its other end still lies on the line as read, which is probed there.
      // Where both ends are such points, or neither, both lines are probed.
      CProbes& probes =
          std::fabs(edge.b.x - edge.a.x) >= std::fabs(edge.b.y - edge.a.y) ? horizontal : vertical;
      const double u = (probes.frame.U(edge.a) + probes.frame.U(edge.b)) / 2.0;
      const bool joinedA = onOblique(edge.a), joinedB = onOblique(edge.b);
      if (joinedA == joinedB || joinedB) {
        probes.points.push_back(probes.frame.Point(u, probes.frame.V(edge.a)));
      }
      if (joinedA == joinedB || joinedA) {
        probes.points.push_back(probes.frame.Point(u, probes.frame.V(edge.b)));
      }
    } else if (edge.oblique || IsOblique(edge.a, edge.b)) {
      oblique.push_back(middle);
    } else if (IsHorizontal(edge.a, edge.b)) {
      horizontal.points.push_back(middle);
    } else {
      vertical.points.push_back(middle);
    }
  }
  horizontal.Sort();
  vertical.Sort();
  std::sort(oblique.begin(), oblique.end(), CPointOrder());
  std::vector<char> flagged(lines.size(), 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (solidOnly && !lines[i].solid) continue;
    flagged[i] = Reaches(lines[i], horizontal, vertical, oblique, true) ? 1 : 0;
  }
  return flagged;
}

std::vector<char> SolidLinesThrough(const CDrawnLines& lines, const std::vector<CDPoint>& points) {
  CProbes horizontal{CAxisFrame{false}, points}, vertical{CAxisFrame{true}, points};
  std::vector<CDPoint> oblique = points;
  horizontal.Sort();
  vertical.Sort();
  std::sort(oblique.begin(), oblique.end(), CPointOrder());
  std::vector<char> flagged(lines.size(), 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].solid) continue;
    flagged[i] = Reaches(lines[i], horizontal, vertical, oblique, false) ? 1 : 0;
  }
  return flagged;
}

CSegmentList AsRead(const CSegmentList& layerSegments, const CDrawnLines& lines,
                    const std::vector<char>& flagged) {
  // Reserved whole: a list that grows by doubling would hold one and a half copies at its end.
  CSegmentList marked;
  marked.reserve(static_cast<std::size_t>(std::count(flagged.begin(), flagged.end(), 1)));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (flagged[i]) marked.push_back(layerSegments[lines[i].source]);
  }
  return marked;
}

}  // namespace qx::faces
