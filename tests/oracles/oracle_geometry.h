#pragma once

#include "figures/point.h"
#include "figures/segment.h"

namespace qx::oracle {

// Computed crossing points differ from exact ones by rounding only: points closer than this (in
// reader units) are one point.
constexpr double kSamePoint = 1e-9;

struct CVector {
  double x = 0.0;
  double y = 0.0;
};

inline CVector Between(const CDPoint& from, const CDPoint& to) {
  return CVector{to.x - from.x, to.y - from.y};
}
inline double Cross(const CVector& a, const CVector& b) { return a.x * b.y - a.y * b.x; }
inline double Dot(const CVector& a, const CVector& b) { return a.x * b.x + a.y * b.y; }
double Length(const CVector& v);

// The distance of `point` from the segment between `a` and `b`, and where along it the nearest
// point lies (0 at a, 1 at b, clamped).
double DistanceToSegment(const CDPoint& point, const CDPoint& a, const CDPoint& b);
double ParameterAlong(const CDPoint& point, const CDPoint& a, const CDPoint& b);

// Both ends of the piece from `a` to `b` lie on `line`.
bool LiesOn(const CDPoint& a, const CDPoint& b, const CSegment& line);

// Two directions on one line: both horizontal, both vertical, or parallel within the relative
// tolerance the recognition uses for oblique lines.
bool Collinear(const CVector& a, const CVector& b);

double DirectionCode(const CDPoint& a, const CDPoint& b);

}  // namespace qx::oracle
