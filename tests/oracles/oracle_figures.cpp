#include "oracles/oracle_figures.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "oracles/oracle_geometry.h"

namespace qx::oracle {
namespace {

struct CCorner {
  std::size_t vertex;
  bool solidBefore;   // some edge from the previous kept corner to this one is solid
  bool onOneOblique;  // the edges before and after are pieces of one oblique segment
};

double SignedArea(const std::vector<CDPoint>& points) {
  double twice = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CDPoint& a = points[i];
    const CDPoint& b = points[(i + 1) % points.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice;
}

bool Repeats(std::vector<std::size_t> ring) {
  std::sort(ring.begin(), ring.end());
  return std::adjacent_find(ring.begin(), ring.end()) != ring.end();
}

const COracleEdge& Joining(const COracleDrawing& d, std::size_t a, std::size_t b) {
  for (std::size_t e : d.incident[a]) {
    const COracleEdge& edge = d.edges[e];
    if ((edge.from == a && edge.to == b) || (edge.to == a && edge.from == b)) return edge;
  }
  return d.edges.front();  // the ring is made of the drawing's edges: never reached
}

// The ring clockwise, each vertex with what the edges beside it are.
std::vector<CCorner> ClockwiseRing(const COracleDrawing& d, const COracleFace& face) {
  std::vector<std::size_t> ring = face.ring;
  std::vector<CDPoint> points;
  for (std::size_t v : ring) points.push_back(d.vertices[v]);
  if (SignedArea(points) > 0.0) std::reverse(ring.begin(), ring.end());
  std::vector<CCorner> corners;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const COracleEdge& in = Joining(d, ring[(i + n - 1) % n], ring[i]);
    const COracleEdge& out = Joining(d, ring[i], ring[(i + 1) % n]);
    corners.push_back(CCorner{ring[i], in.solidCoverage > 0, OnOneOblique(in, out)});
  }
  return corners;
}

// Drops the corners where the edges before and after lie on one line; the dropped corner's
// solidity passes on to the next kept one.
void DropStraightCorners(const COracleDrawing& d, std::vector<CCorner>& corners) {
  bool dropped = true;
  while (dropped && corners.size() > 3) {
    dropped = false;
    for (std::size_t i = 0; i < corners.size() && corners.size() > 3; ++i) {
      const std::size_t n = corners.size();
      const CDPoint& before = d.vertices[corners[(i + n - 1) % n].vertex];
      const CDPoint& here = d.vertices[corners[i].vertex];
      const CDPoint& after = d.vertices[corners[(i + 1) % n].vertex];
      const CVector in = Between(before, here), out = Between(here, after);
      const bool straight = Dot(in, out) > 0.0 && CollinearWithinRounding(in, out);
      if (!straight && !corners[i].onOneOblique) continue;
      corners[(i + 1) % n].solidBefore = corners[(i + 1) % n].solidBefore || corners[i].solidBefore;
      corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
      dropped = true;
    }
  }
}

bool IsRectangle(const std::vector<CDPoint>& c) {
  if (c.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const CDPoint& a = c[i];
    const CDPoint& b = c[(i + 1) % 4];
    const CDPoint& next = c[(i + 2) % 4];
    const bool horizontal = a.y == b.y && a.x != b.x;
    const bool vertical = a.x == b.x && a.y != b.y;
    if (!(horizontal || vertical)) return false;
    if (horizontal == (b.y == next.y && b.x != next.x)) return false;
  }
  return true;
}

bool IsRightTriangle(const std::vector<CDPoint>& c) {
  if (c.size() != 3) return false;
  int horizontal = 0, vertical = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const CDPoint& a = c[i];
    const CDPoint& b = c[(i + 1) % 3];
    horizontal += a.y == b.y ? 1 : 0;
    vertical += a.x == b.x ? 1 : 0;
  }
  return horizontal == 1 && vertical == 1;
}

// Any three corners make a triangle; those with a horizontal and a vertical leg keep theirs.
// Four corners make a rectangle when the diagonals halve each other and are equally long, up to
// what the reader's rounding of the corners can move them.
std::optional<FigureShape> ShapeOf(const std::vector<CDPoint>& c) {
  if (c.size() == 3)
    return IsRightTriangle(c) ? FigureShape::kTriangle : FigureShape::kGeneralTriangle;
  if (IsRectangle(c)) return FigureShape::kRectangle;
  if (c.size() != 4) return std::nullopt;
  const CVector first = Between(c[0], c[2]), second = Between(c[1], c[3]);
  const CDPoint middle1(0.5 * (c[0].y + c[2].y), 0.5 * (c[0].x + c[2].x));
  const CDPoint middle2(0.5 * (c[1].y + c[3].y), 0.5 * (c[1].x + c[3].x));
  const bool halved = Length(Between(middle1, middle2)) <= kSideShift * 1.001;
  const bool equal = std::fabs(Length(first) - Length(second)) <= 2 * kSideShift * 1.001;
  if (halved && equal) return FigureShape::kTurnedRectangle;
  return std::nullopt;
}

// The corner with the greatest y, of those the one with the smallest x.
std::size_t TopLeft(const std::vector<CDPoint>& c) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < c.size(); ++i) {
    if (c[i].y > c[best].y || (c[i].y == c[best].y && c[i].x < c[best].x)) best = i;
  }
  return best;
}

CFigure Build(const std::vector<CDPoint>& points, const std::vector<CCorner>& corners,
              FigureShape shape) {
  CFigure figure;
  const std::size_t n = points.size();
  figure.shape = shape;
  const std::size_t start = TopLeft(points);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t from = (start + k) % n, to = (start + k + 1) % n;
    figure.corners[k] = points[from];
    figure.solid[k] = corners[to].solidBefore;
  }
  return figure;
}

std::vector<CDPoint> Corners(const CFigure& figure) {
  std::vector<CDPoint> corners;
  for (std::size_t k = 0; k < figure.SideCount(); ++k) corners.push_back(figure.corners[k]);
  return corners;
}

}  // namespace

std::optional<CFigure> FigureOf(const COracleDrawing& d, const COracleFace& face) {
  if (face.holes > 0 || Repeats(face.ring)) return std::nullopt;
  std::vector<CCorner> corners = ClockwiseRing(d, face);
  DropStraightCorners(d, corners);
  std::vector<CDPoint> points;
  for (const CCorner& corner : corners) points.push_back(d.vertices[corner.vertex]);
  const std::optional<FigureShape> shape = ShapeOf(points);
  if (!shape) return std::nullopt;
  return Build(points, corners, *shape);
}

double ClockwiseArea(const CFigure& figure) { return -SignedArea(Corners(figure)) / 2.0; }

void SortInReadingOrder(std::vector<CFigure>& figures) {
  using Key = std::tuple<double, double, double, double>;
  auto key = [](const CFigure& f) {
    const std::vector<CDPoint> c = Corners(f);
    double top = c[0].y, left = c[0].x, cy = 0.0, cx = 0.0;
    for (const CDPoint& p : c) {
      top = std::max(top, p.y);
      left = std::min(left, p.x);
      cy += p.y;
      cx += p.x;
    }
    const double n = static_cast<double>(c.size());
    return Key(-top, left, -(cy / n), cx / n);
  };
  // Each key once, so the comparison makes no corner lists of its own.
  std::vector<std::pair<Key, std::size_t>> keyed;
  keyed.reserve(figures.size());
  for (std::size_t i = 0; i < figures.size(); ++i) keyed.emplace_back(key(figures[i]), i);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<CFigure> sorted;
  sorted.reserve(figures.size());
  for (const auto& entry : keyed) sorted.push_back(figures[entry.second]);
  figures = std::move(sorted);
}

}  // namespace qx::oracle
