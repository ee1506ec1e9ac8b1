#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::faces {

// A set of the numbers 0 … count - 1 as bits in words of 64, under words whose bits tell which
// words below hold any: the next member from a number on is found in a step per level, with no
// memory taken or given back as members come and go.
class CBitTree {
 public:
  explicit CBitTree(std::size_t count) : count_(count) {
    std::size_t words = count / 64 + 1;
    for (;;) {
      levels_.emplace_back(words, 0);
      if (words == 1) break;
      words = (words + 63) / 64;
    }
  }

  void Insert(std::size_t i) {
    for (std::vector<std::uint64_t>& level : levels_) {
      std::uint64_t& word = level[i / 64];
      const bool had = word != 0;
      word |= std::uint64_t{1} << (i % 64);
      if (had) return;
      i /= 64;
    }
  }

  void Erase(std::size_t i) {
    for (std::vector<std::uint64_t>& level : levels_) {
      std::uint64_t& word = level[i / 64];
      word &= ~(std::uint64_t{1} << (i % 64));
      if (word != 0) return;
      i /= 64;
    }
  }

  // The smallest member from `i` on; `count` when there is none.
  std::size_t Next(std::size_t i) const {
    std::size_t level = 0;
    for (;; ++level) {
      if (level == levels_.size() || i / 64 >= levels_[level].size()) return count_;
      const std::uint64_t word = levels_[level][i / 64] & (~std::uint64_t{0} << (i % 64));
      if (word != 0) {
        i = i / 64 * 64 + static_cast<std::size_t>(__builtin_ctzll(word));
        break;
      }
      i = i / 64 + 1;
    }
    for (; level > 0; --level) {
      i = i * 64 + static_cast<std::size_t>(__builtin_ctzll(levels_[level - 1][i]));
    }
    return i;
  }

 private:
  std::size_t count_;
  std::vector<std::vector<std::uint64_t>> levels_;
};

}  // namespace qx::faces
