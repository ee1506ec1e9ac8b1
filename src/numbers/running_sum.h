#pragma once

namespace qx {

// A sum that carries the rounding error of every addition along (Neumaier's summation), so the
// total is the exact sum of the terms rounded once, up to errors far below its 15th digit
// however many terms there are.  A plain running sum drifts: 23 areas of 41.41 add up to
// 952.4299999999995, whose 15 digits truncate to 952.42.
class CRunningSum {
 public:
  void Add(double term);
  double Total() const { return sum_ + compensation_; }

 private:
  double sum_ = 0.0;
  double compensation_ = 0.0;
};

}  // namespace qx
