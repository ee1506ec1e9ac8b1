#pragma once

#include <cmath>

#include "figures/point.h"

namespace qx {

// Distance of `point` from the line through `a` and `b`; `a` and `b` must differ.
inline double DistanceToLine(const CDPoint& point, const CDPoint& a, const CDPoint& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double cross = dx * (point.y - a.y) - dy * (point.x - a.x);
  return std::fabs(cross) / std::hypot(dx, dy);
}

// Drawn lines count as one line or as touching within this distance, in reader units.
constexpr double kLineTolerance = 0.001;

}  // namespace qx
