#pragma once

#include <cstdint>

namespace qx {

// The steps of work one layer's chain recognition may take.  A count, not a clock, so that
// where a layer stops never depends on the machine or on what else runs on it.
class CWorkBudget {
 public:
  explicit CWorkBudget(std::uint64_t limit = 0) : limit_(limit) {}

  // Counts `steps` more; false once more than the limit have been taken.
  bool Spend(std::uint64_t steps) {
    spent_ += steps;
    return !Exhausted();
  }

  bool Exhausted() const { return spent_ > limit_; }
  std::uint64_t Spent() const { return spent_; }

 private:
  std::uint64_t limit_;
  std::uint64_t spent_ = 0;
};

}  // namespace qx
