#pragma once

namespace qx {

// A point of the drawing in reader units (host units times 0.001).  Y comes first in the record.
struct CDPoint {
  double y = 0.0;
  double x = 0.0;

  CDPoint() = default;
  CDPoint(double yValue, double xValue) : y(yValue), x(xValue) {}
};

// Exact equality of both coordinates: corners meet only where segment ends coincide.
inline bool operator==(const CDPoint& a, const CDPoint& b) { return a.y == b.y && a.x == b.x; }
inline bool operator!=(const CDPoint& a, const CDPoint& b) { return !(a == b); }

}  // namespace qx
