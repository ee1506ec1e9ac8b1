#pragma once

#include <algorithm>

#include "figures/faces/plane_geometry.h"

namespace qx::faces {

// Whether r lies in the box of p and q; on the line through them, whether it lies between.
inline bool WithinBox(const CDPoint& p, const CDPoint& q, const CDPoint& r) {
  return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
         r.y <= std::max(p.y, q.y);
}

inline bool OppositeSigns(double a, double b) {
  return (a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0);
}

// Whether the segments p-q and c-d cross at one point inside both.
inline bool CrossProperly(const CDPoint& p, const CDPoint& q, const CDPoint& c, const CDPoint& d) {
  return OppositeSigns(Cross(p, q, c), Cross(p, q, d)) &&
         OppositeSigns(Cross(c, d, p), Cross(c, d, q));
}

// Where the line of p-q crosses the line of c-d, found along p-q.
inline CDPoint CrossingPoint(const CDPoint& p, const CDPoint& q, const CDPoint& c,
                             const CDPoint& d) {
  const double d1 = Cross(c, d, p), d2 = Cross(c, d, q);
  const double t = d1 / (d1 - d2);
  return CDPoint(p.y + (q.y - p.y) * t, p.x + (q.x - p.x) * t);
}

// Whether the closed segments p-q and c-d share a point, by the signs of four cross products.
inline bool SegmentsTouch(const CDPoint& p, const CDPoint& q, const CDPoint& c, const CDPoint& d) {
  const double d1 = Cross(p, q, c), d2 = Cross(p, q, d), d3 = Cross(c, d, p), d4 = Cross(c, d, q);
  if (OppositeSigns(d1, d2) && OppositeSigns(d3, d4)) return true;
  return (d1 == 0.0 && WithinBox(p, q, c)) || (d2 == 0.0 && WithinBox(p, q, d)) ||
         (d3 == 0.0 && WithinBox(c, d, p)) || (d4 == 0.0 && WithinBox(c, d, q));
}

}  // namespace qx::faces
