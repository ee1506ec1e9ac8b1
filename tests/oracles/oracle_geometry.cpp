/*
 * Measures points against segments within a tolerance, while DirectionCode compares coordinates
 * exactly. DistanceToSegment builds on ParameterAlong, and LiesOn on DistanceToSegment.
 */
#include "oracles/oracle_geometry.h"

#include <algorithm>
#include <cmath>

namespace qx::oracle {

double Length(const CVector& v) { return std::hypot(v.x, v.y); }

double ParameterAlong(const CDPoint& point, const CDPoint& a, const CDPoint& b) {
  const CVector along = Between(a, b);
  const double squared = Dot(along, along);
  // A segment shrunk to a point has no direction; returning 0 avoids dividing by zero and makes a
  // the nearest point.
  if (squared == 0.0) return 0.0;
  return std::clamp(Dot(Between(a, point), along) / squared, 0.0, 1.0);
}

double DistanceToSegment(const CDPoint& point, const CDPoint& a, const CDPoint& b) {
  const double t = ParameterAlong(point, a, b);
  // CDPoint takes y before x.
  const CDPoint nearest(a.y + t * (b.y - a.y), a.x + t * (b.x - a.x));
  return Length(Between(nearest, point));
}

bool LiesOn(const CDPoint& a, const CDPoint& b, const CSegment& line) {
  return DistanceToSegment(a, line.p2, line.p1) <= kSamePoint &&
         DistanceToSegment(b, line.p2, line.p1) <= kSamePoint;
}

bool Collinear(const CVector& a, const CVector& b) {
  if (a.y == 0.0 && b.y == 0.0) return true;
  if (a.x == 0.0 && b.x == 0.0) return true;
  return std::fabs(Cross(a, b)) <= 1e-9 * Length(a) * Length(b);
}

double DirectionCode(const CDPoint& a, const CDPoint& b) {
  // Equal points come out as vertical, because x is tested first.
  if (a.x == b.x) return kVertical;
  if (a.y == b.y) return kHorizontal;
  return kOblique;
}

}  // namespace qx::oracle
