#include "numbers/running_sum.h"

#include <cmath>

namespace qx {

// The error of sum_ + term is recovered exactly from the larger of the two operands.
void CRunningSum::Add(double term) {
  const double next = sum_ + term;
  if (std::fabs(sum_) >= std::fabs(term)) {
    compensation_ += (sum_ - next) + term;
  } else {
    compensation_ += (term - next) + sum_;
  }
  sum_ = next;
}

}  // namespace qx
