#pragma once

#include "figures/point.h"

namespace qx {

// A point of the host's drawing in its own units, as the output writes them.  X comes first.
struct CHostPoint {
  double x = 0.0;
  double y = 0.0;

  friend bool operator==(const CHostPoint& a, const CHostPoint& b) {
    return a.x == b.x && a.y == b.y;
  }
};

// The reader takes host units times 0.001; these give them back, by one multiplication each.
// The mean of `count` coordinates is taken from their sum with the double nearest
// 1000 / count (500 for a midpoint, 333.3333333333333 for a triangle's centre), so that a
// centre is one rounding away from its sum.
inline double HostUnits(double readerValue) { return readerValue * 1000.0; }
inline double HostUnitsOfMean(double sum, double count) { return sum * (1000.0 / count); }

// A length the settings give in host units, in reader units.
inline double ReaderUnits(double hostValue) { return hostValue * 0.001; }

inline CHostPoint HostPoint(const CDPoint& p) { return {HostUnits(p.x), HostUnits(p.y)}; }
inline CHostPoint HostMidpoint(const CDPoint& a, const CDPoint& b) {
  return {HostUnitsOfMean(a.x + b.x, 2.0), HostUnitsOfMean(a.y + b.y, 2.0)};
}

}  // namespace qx
