#pragma once

#include <cstdint>
#include <numeric>
#include <vector>

namespace qx::faces {

// Elements 0 … count - 1 joined into sets.  A set is named by its smallest element, so the names
// do not depend on the order of the joins.
class CDisjointSets {
 public:
  explicit CDisjointSets(std::size_t count) : parent_(count) {
    std::iota(parent_.begin(), parent_.end(), 0u);
  }
  std::uint32_t Find(std::uint32_t i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }
  void Join(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t l = Find(a), r = Find(b);
    if (l < r) {
      parent_[r] = l;
    } else {
      parent_[l] = r;
    }
  }

 private:
  std::vector<std::uint32_t> parent_;
};

}  // namespace qx::faces
