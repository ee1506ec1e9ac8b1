#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <set>

#include "figures/faces/bit_tree.h"

namespace qx::test {
namespace {

// Sizes at the edges of a word and of a level, members coming and going in random order: the
// next member from any number on is the one an ordered set gives.
class FacesBitTree : public testing::TestWithParam<std::size_t> {};

TEST_P(FacesBitTree, NextIsTheOrderedSetsNext) {
  const std::size_t count = GetParam();
  std::mt19937 random(static_cast<unsigned>(count));
  faces::CBitTree tree(count);
  std::set<std::size_t> members;
  auto expected = [&](std::size_t i) {
    const auto it = members.lower_bound(i);
    return it == members.end() ? count : *it;
  };
  for (int step = 0; step < 4000; ++step) {
    const std::size_t i = random() % count;
    if (random() % 3 != 0) {
      tree.Insert(i);
      members.insert(i);
    } else {
      tree.Erase(i);
      members.erase(i);
    }
    const std::size_t from = random() % (count + 1);
    ASSERT_EQ(tree.Next(from), expected(from)) << "from " << from << " at step " << step;
  }
  for (std::size_t i = 0; i <= count; i += 1 + count / 500) ASSERT_EQ(tree.Next(i), expected(i));
  for (std::size_t m : std::set<std::size_t>(members)) {
    tree.Erase(m);
    members.erase(m);
    ASSERT_EQ(tree.Next(0), expected(0));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FacesBitTree,
                         testing::Values(1, 2, 63, 64, 65, 4095, 4096, 4097, 300000));

}  // namespace
}  // namespace qx::test
