#include "figures/figure_corners.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace qx {
namespace {

double Cross(const CDPoint& o, const CDPoint& a, const CDPoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A polygon of at most kMost corners held in place, so the overlap test allocates nothing.
// Clipping a polygon of n corners by one half-plane keeps at most 2n of them, so two figures
// of up to four corners each never need more than 4 * 2^4.
constexpr std::size_t kMost = 64;
constexpr std::size_t kMostClipped = 4;

struct CFixedPolygon {
  std::array<CDPoint, kMost> corners;
  std::size_t count = 0;

  std::size_t size() const { return count; }
  const CDPoint& operator[](std::size_t i) const { return corners[i]; }
  void push_back(const CDPoint& p) { corners[count++] = p; }
};

template <class Polygon>
double SignedArea(const Polygon& corners) {
  double twice = 0.0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const CDPoint& p = corners[i];
    const CDPoint& q = corners[(i + 1) % corners.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return twice / 2.0;
}

CCorners CounterClockwise(CCorners corners) {
  if (SignedArea(corners) < 0) std::reverse(corners.begin(), corners.end());
  return corners;
}

void CounterClockwiseInto(const CCorners& corners, CFixedPolygon& out) {
  out.count = corners.size();
  std::copy(corners.begin(), corners.end(), out.corners.begin());
  if (SignedArea(corners) < 0)
    std::reverse(out.corners.begin(), out.corners.begin() + static_cast<std::ptrdiff_t>(out.count));
}

CDPoint Between(const CDPoint& p, const CDPoint& q, double t) {
  return CDPoint(p.y + (q.y - p.y) * t, p.x + (q.x - p.x) * t);
}

// Keeps the part of the convex polygon on the left of the line from a to b.
template <class Polygon>
void ClipLeftOf(const Polygon& polygon, const CDPoint& a, const CDPoint& b, Polygon& kept) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const CDPoint& p = polygon[(i + polygon.size() - 1) % polygon.size()];
    const CDPoint& q = polygon[i];
    const double cp = Cross(a, b, p);
    const double cq = Cross(a, b, q);
    // The signs differ strictly here, so the division is safe.
    if ((cp >= 0) != (cq >= 0)) kept.push_back(Between(p, q, cp / (cp - cq)));
    if (cq >= 0) kept.push_back(q);
  }
}

// Both figures are convex: triangles and axis-parallel rectangles.
double SharedAreaLarge(const CCorners& a, const CCorners& b) {
  CCorners shared = CounterClockwise(a);
  const CCorners clip = CounterClockwise(b);
  for (std::size_t i = 0; i < clip.size() && !shared.empty(); ++i) {
    CCorners kept;
    kept.reserve(shared.size() + 1);  // one half-plane adds at most one corner to a convex polygon
    ClipLeftOf(shared, clip[i], clip[(i + 1) % clip.size()], kept);
    shared = std::move(kept);
  }
  return shared.size() < 3 ? 0.0 : std::fabs(SignedArea(shared));
}

// The same steps on polygons held in place, for figures small enough to fit.
double SharedArea(const CCorners& a, const CCorners& b) {
  if (a.size() > kMostClipped || b.size() > kMostClipped) return SharedAreaLarge(a, b);
  std::array<CFixedPolygon, 2> buffers;
  CFixedPolygon clip;
  CounterClockwiseInto(a, buffers[0]);
  CounterClockwiseInto(b, clip);
  std::size_t current = 0;
  for (std::size_t i = 0; i < clip.size() && buffers[current].size() != 0; ++i) {
    CFixedPolygon& kept = buffers[1 - current];
    kept.count = 0;
    ClipLeftOf(buffers[current], clip[i], clip[(i + 1) % clip.size()], kept);
    current = 1 - current;
  }
  const CFixedPolygon& shared = buffers[current];
  return shared.size() < 3 ? 0.0 : std::fabs(SignedArea(shared));
}

// False only when the boxes' interiors are certainly apart.
bool InteriorsOfBoxesMeet(const CCorners& a, const CCorners& b) {
  if (a.empty() || b.empty()) return true;
  const CFigureBox p = BoxOf(a), q = BoxOf(b);
  return !p.finite || !q.finite || InteriorsMeet(p, q);
}

}  // namespace

CFigureBox BoxOf(const CCorners& corners) {
  CFigureBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y, true};
  for (const CDPoint& p : corners) {
    box.finite = box.finite && std::isfinite(p.x) && std::isfinite(p.y);
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.bottom = std::min(box.bottom, p.y);
    box.top = std::max(box.top, p.y);
  }
  return box;
}

bool BoxesMeet(const CFigureBox& a, const CFigureBox& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

bool InteriorsMeet(const CFigureBox& a, const CFigureBox& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

CCorners FigureCorners(const CSegmentList& edges, std::size_t first, std::size_t count) {
  CCorners corners;
  for (std::size_t i = first; i < first + count; ++i) corners.push_back(edges[i].p2);
  return corners;
}

bool FiguresOverlap(const CCorners& a, const CCorners& b) {
  // Figures whose boxes share no interior share none either: rooms side by side, the usual
  // neighbours, are told apart without clipping one by the other.
  if (!InteriorsOfBoxesMeet(a, b)) return false;
  const double smaller = std::min(std::fabs(SignedArea(a)), std::fabs(SignedArea(b)));
  // A figure without area has no interior to share.
  if (smaller == 0.0) return false;
  return SharedArea(a, b) > smaller * 1e-6;
}

bool SameCorners(const CCorners& a, const CCorners& b) {
  if (a.size() != b.size()) return false;
  auto before = [](const CDPoint& p, const CDPoint& q) {
    return p.y < q.y || (p.y == q.y && p.x < q.x);
  };
  CCorners left = a, right = b;
  std::sort(left.begin(), left.end(), before);
  std::sort(right.begin(), right.end(), before);
  return left == right;
}

}  // namespace qx
