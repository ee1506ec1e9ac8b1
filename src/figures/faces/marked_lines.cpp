#include "figures/faces/marked_lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

// Probe points looked up along one orientation: sorted by (v, u) of the frame.
struct CProbes {
  CAxisFrame frame;
  std::vector<CDPoint> points;

  // Has to run after the last probe is added and before Any, whose binary search depends on this
  // order.
  void Sort() {
    std::sort(points.begin(), points.end(), [&](const CDPoint& l, const CDPoint& r) {
      return frame.V(l) < frame.V(r) || (frame.V(l) == frame.V(r) && frame.U(l) < frame.U(r));
    });
  }
  // Any probe on the line at height v with u in [low, high] (strictly inside when `open`).
  bool Any(double v, double low, double high, bool open) const {
    // Starts at the first probe of height v with u at or above `low`. Heights are compared
    // exactly, without a tolerance.
    auto it = std::lower_bound(points.begin(), points.end(), std::make_pair(v, low),
                               [&](const CDPoint& p, const std::pair<double, double>& key) {
                                 return frame.V(p) < key.first ||
                                        (frame.V(p) == key.first && frame.U(p) < key.second);
                               });
    for (; it != points.end() && frame.V(*it) == v && frame.U(*it) <= high; ++it) {
      const double u = frame.U(*it);
      // When `open`, a probe sitting on `low` is passed over and the scan goes on: for 0 to 10,
      // probes at 0 and 4 match through the 4.
      if (!open || (u > low && u < high)) return true;
    }
    return false;
  }
};

// Probe points looked up by obliques: in a grid of about one point a cell, so that a hatching
// looks at the cells along each of its lines and not at every point in its span of x.
class CObliqueProbes {
 public:
  explicit CObliqueProbes(std::vector<CDPoint> points) : points_(std::move(points)) {
    if (points_.empty()) return;
    x0_ = y0_ = HUGE_VAL;
    double x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (const CDPoint& p : points_) {
      x0_ = std::fmin(x0_, p.x), y0_ = std::fmin(y0_, p.y);
      x1 = std::fmax(x1, p.x), y1 = std::fmax(y1, p.y);
    }
    side_ = static_cast<long>(std::ceil(std::sqrt(static_cast<double>(points_.size()))));
    width_ = std::fmax((x1 - x0_) / static_cast<double>(side_), kObliqueReach);
    height_ = std::fmax((y1 - y0_) / static_cast<double>(side_), kObliqueReach);
    std::vector<std::pair<long, CDPoint>> celled;
    for (const CDPoint& p : points_) celled.emplace_back(CellOf(Column(p.x), Row(p.y)), p);
    std::sort(celled.begin(), celled.end(),
              [](const auto& l, const auto& r) { return l.first < r.first; });
    begin_.assign(static_cast<std::size_t>(side_ * side_ + 1), 0);
    for (std::size_t k = 0; k < celled.size(); ++k) {
      points_[k] = celled[k].second;
      ++begin_[static_cast<std::size_t>(celled[k].first) + 1];
    }
    for (std::size_t c = 1; c < begin_.size(); ++c) begin_[c] += begin_[c - 1];
  }

  // Any point at an end of the line (when `endsToo`) or within the reach of its interior.
  bool Reach(const CDrawnLine& line, bool endsToo) const {
    if (points_.empty()) return false;
    const CDPoint& a = line.first;
    const CDPoint& b = line.second;
    const double lowX = std::fmin(a.x, b.x) - kObliqueReach;
    const double highX = std::fmax(a.x, b.x) + kObliqueReach;
    const double lowY = std::fmin(a.y, b.y) - kObliqueReach;
    const double highY = std::fmax(a.y, b.y) + kObliqueReach;
    // Within the reach across the line is within this much of its height.
    const double rise = kObliqueReach * std::hypot(b.x - a.x, b.y - a.y) / std::fabs(b.x - a.x);
    for (long column = Column(lowX); column <= Column(highX); ++column) {
      const double left = std::fmax(lowX, x0_ + static_cast<double>(column) * width_);
      const double right = std::fmin(highX, left + width_);
      const double y1 =
          YAtX(a, b, std::fmin(std::fmax(left, lowX + kObliqueReach), highX - kObliqueReach));
      const double y2 =
          YAtX(a, b, std::fmin(std::fmax(right, lowX + kObliqueReach), highX - kObliqueReach));
      const double bottom = std::fmax(lowY, std::fmin(y1, y2) - rise);
      const double top = std::fmin(highY, std::fmax(y1, y2) + rise);
      for (long row = Row(bottom); row <= Row(top); ++row) {
        const auto cell = static_cast<std::size_t>(CellOf(column, row));
        for (std::size_t k = begin_[cell]; k < begin_[cell + 1]; ++k) {
          const CDPoint& p = points_[k];
          if ((endsToo && (p == a || p == b)) || NearInterior(p, a, b)) return true;
        }
      }
    }
    return false;
  }

 private:
  long Column(double x) const { return Clamp(std::floor((x - x0_) / width_)); }
  long Row(double y) const { return Clamp(std::floor((y - y0_) / height_)); }
  long Clamp(double k) const {
    return static_cast<long>(std::fmin(std::fmax(k, 0.0), static_cast<double>(side_ - 1)));
  }
  long CellOf(long column, long row) const { return row * side_ + column; }

  std::vector<CDPoint> points_;  // by cell
  std::vector<std::size_t> begin_;
  double x0_ = 0.0, y0_ = 0.0, width_ = 1.0, height_ = 1.0;
  long side_ = 1;
};

// One line against the probes of its own orientation.
bool Reaches(const CDrawnLine& line, const CProbes& horizontal, const CProbes& vertical,
             const CObliqueProbes& oblique, bool open) {
  const CDPoint& a = line.first;
  const CDPoint& b = line.second;
  if (IsHorizontal(a, b)) return horizontal.Any(a.y, std::min(a.x, b.x), std::max(a.x, b.x), open);
  if (IsVertical(a, b)) return vertical.Any(a.x, std::min(a.y, b.y), std::max(a.y, b.y), open);
  return oblique.Reach(line, !open);
}

}  // namespace

namespace {

// A piece of an axis run whose ends no longer share an x or a y.
bool IsBent(const CPlanarEdge& edge) { return !edge.oblique && IsOblique(edge.a, edge.b); }

// The points where pieces of obliques end, sorted; empty unless some edge is bent.
std::vector<CDPoint> ObliqueEnds(const CPlanarEdges& edges,
                                 const std::vector<std::uint32_t>& which) {
  std::vector<CDPoint> ends;
  if (std::none_of(which.begin(), which.end(), [&](std::uint32_t e) { return IsBent(edges[e]); })) {
    return ends;
  }
  // Looks through all edges, not just `which`, since the oblique that an end was joined to need
  // not be among those asked about.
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
  const CObliqueProbes obliqueProbes(std::move(oblique));
  std::vector<char> flagged(lines.size(), 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (solidOnly && !lines[i].solid) continue;
    flagged[i] = Reaches(lines[i], horizontal, vertical, obliqueProbes, true) ? 1 : 0;
  }
  return flagged;
}

std::vector<char> SolidLinesThrough(const CDrawnLines& lines, const std::vector<CDPoint>& points) {
  CProbes horizontal{CAxisFrame{false}, points}, vertical{CAxisFrame{true}, points};
  const CObliqueProbes oblique(points);
  horizontal.Sort();
  vertical.Sort();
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
