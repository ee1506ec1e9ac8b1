#pragma once

#include <cmath>

#include "figures/point.h"

namespace qx::faces {

// How close an end must come to an oblique line to lie on it, in reader units.
constexpr double kObliqueReach = 0.001;

// Points ordered by x, then y: along any line this order is monotone.
inline bool PointLess(const CDPoint& p, const CDPoint& q) {
  return p.x < q.x || (p.x == q.x && p.y < q.y);
}

// PointLess for the standard algorithms, where a function object is inlined and a pointer not.
struct CPointOrder {
  bool operator()(const CDPoint& p, const CDPoint& q) const { return PointLess(p, q); }
};

inline double Cross(const CDPoint& o, const CDPoint& a, const CDPoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

inline bool IsHorizontal(const CDPoint& a, const CDPoint& b) { return a.y == b.y; }
inline bool IsVertical(const CDPoint& a, const CDPoint& b) { return a.x == b.x; }
inline bool IsOblique(const CDPoint& a, const CDPoint& b) { return a.x != b.x && a.y != b.y; }

// The direction code of a stretch from its geometry alone.
inline double DirectionCode(const CDPoint& a, const CDPoint& b) {
  if (a.x == b.x) return -1.0;
  if (a.y == b.y) return 1.0;
  return 100.0;
}

// True when `p` lies within the oblique reach of the segment a-b, strictly between its ends.
inline bool NearInterior(const CDPoint& p, const CDPoint& a, const CDPoint& b) {
  if (p == a || p == b) return false;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  const double along = (p.x - a.x) * dx + (p.y - a.y) * dy;
  if (!(along > 0.0 && along < lengthSquared)) return false;
  return std::fabs(Cross(a, b, p)) < kObliqueReach * std::sqrt(lengthSquared);
}

// True when `p` lies strictly between the ends of the run a-b and within the oblique reach of
// the line it lies on, the line through c and d, `cd` long (std::hypot of d - c).
inline bool NearRun(const CDPoint& p, const CDPoint& a, const CDPoint& b, const CDPoint& c,
                    const CDPoint& d, double cd) {
  if (p == a || p == b) return false;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double along = (p.x - a.x) * dx + (p.y - a.y) * dy;
  if (!(along > 0.0 && along < dx * dx + dy * dy)) return false;
  return std::fabs(Cross(c, d, p)) < kObliqueReach * cd;
}

// The y of the line through a and b at x (a.x != b.x); exact at the ends.
inline double YAtX(const CDPoint& a, const CDPoint& b, double x) {
  if (x == a.x) return a.y;
  if (x == b.x) return b.y;
  return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

}  // namespace qx::faces

namespace qx::faces {

// Coordinates in which a horizontal or vertical line runs along `u` at height `v`.
struct CAxisFrame {
  bool vertical = false;
  double U(const CDPoint& p) const { return vertical ? p.y : p.x; }
  double V(const CDPoint& p) const { return vertical ? p.x : p.y; }
  CDPoint Point(double u, double v) const { return vertical ? CDPoint(u, v) : CDPoint(v, u); }
};

}  // namespace qx::faces
