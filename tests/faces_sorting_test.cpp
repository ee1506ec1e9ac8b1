#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "figures/faces/chord_ends.h"
#include "figures/faces/planar_graph.h"
#include "figures/faces/point_merging.h"
#include "figures/faces/radix_sort.h"
#include "figures/faces/plane_geometry.h"
#include "figures/point.h"

namespace qx::test {
namespace {

using faces::OrderedBits;

struct CItem {
  CDPoint at;
  std::uint32_t id;  // its place before the sort, to see ties
};

// Values a drawing gives: coordinates rounded to five decimals, negative ones, both zeros, and
// keys that differ in few digits (a wall drawn again and again).
struct SortCase {
  std::string name;
  std::size_t count;
  std::vector<double> (*values)(std::size_t count, std::mt19937& random);
};

std::vector<double> Rounded(std::size_t count, std::mt19937& random) {
  std::uniform_real_distribution<double> coordinate(-50000.0, 50000.0);
  std::vector<double> values(count);
  for (double& v : values) v = std::round(coordinate(random) * 100000.0) / 100000.0;
  return values;
}

std::vector<double> Zeros(std::size_t count, std::mt19937& random) {
  std::vector<double> values(count);
  for (double& v : values) v = random() % 3 == 0 ? -0.0 : random() % 2 == 0 ? 0.0 : -1e-5;
  return values;
}

std::vector<double> TwoValues(std::size_t count, std::mt19937& random) {
  std::vector<double> values(count);
  for (double& v : values) v = random() % 2 == 0 ? 0.0 : 4000.0;
  return values;
}

std::vector<double> Few(std::size_t count, std::mt19937& random) {
  std::vector<double> values(count);
  for (double& v : values) v = static_cast<double>(random() % 40) * 0.25 - 3.0;
  return values;
}

class FacesSorting : public testing::TestWithParam<SortCase> {
 protected:
  std::vector<CItem> Items() {
    std::mt19937 random(7);
    const std::vector<double> xs = GetParam().values(GetParam().count, random);
    const std::vector<double> ys = GetParam().values(GetParam().count, random);
    std::vector<CItem> items(xs.size());
    for (std::uint32_t i = 0; i < items.size(); ++i) {
      items[i].at.x = xs[i];
      items[i].at.y = ys[i];
      items[i].id = i;
    }
    return items;
  }
};

TEST_P(FacesSorting, IntegerKeysOrderAsTheDoubles) {
  for (const CItem& l : Items()) {
    for (double r : {-1e-5, -0.0, 0.0, 4000.0}) {
      ASSERT_EQ(l.at.x < r, OrderedBits(l.at.x) < OrderedBits(r)) << l.at.x << " " << r;
      ASSERT_EQ(l.at.x == r, OrderedBits(l.at.x) == OrderedBits(r)) << l.at.x << " " << r;
    }
  }
}

TEST_P(FacesSorting, StableSortByKeyKeepsTiesInPlace) {
  std::vector<CItem> sorted = Items();
  std::vector<CItem> expected = sorted;
  std::stable_sort(expected.begin(), expected.end(),
                   [](const CItem& l, const CItem& r) { return l.at.x < r.at.x; });
  faces::StableSortByKey(sorted, [](const CItem& item) { return OrderedBits(item.at.x); });
  for (std::size_t k = 0; k < sorted.size(); ++k) ASSERT_EQ(sorted[k].id, expected[k].id) << k;
}

// On one thread, and on several, where a list is parted by sampled keys first.
TEST_P(FacesSorting, SortByPointPutsThePointsInOrder) {
  const std::vector<CItem> items = Items();
  for (const unsigned threads : {1u, 3u, 16u}) {
    std::vector<CItem> sorted = items;
    faces::SortByPoint(
        sorted, [](const CItem& item) -> const CDPoint& { return item.at; }, threads);
    std::vector<char> seen(items.size(), 0);
    for (std::size_t k = 0; k < sorted.size(); ++k) {
      ASSERT_FALSE(seen[sorted[k].id]) << k << ", " << threads << " threads";
      seen[sorted[k].id] = 1;
      ASSERT_EQ(sorted[k].at, items[sorted[k].id].at);
      if (k == 0) continue;
      const CDPoint& p = sorted[k - 1].at;
      const CDPoint& q = sorted[k].at;
      ASSERT_TRUE(p.x < q.x || (p.x == q.x && p.y <= q.y)) << k << ", " << threads << " threads";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FacesSorting,
                         testing::Values(SortCase{"rounded_few", 300, Rounded},
                                         SortCase{"rounded_many", 50000, Rounded},
                                         SortCase{"zeros_of_both_signs", 20000, Zeros},
                                         SortCase{"two_values", 20000, TwoValues},
                                         SortCase{"few_values", 20000, Few},
                                         // Beyond a small bucket: items swapped into buckets.
                                         SortCase{"rounded_in_place", 600000, Rounded},
                                         SortCase{"few_values_in_place", 400000, Few},
                                         // Parted by sampled keys on several threads.
                                         SortCase{"rounded_side_by_side", 100000, Rounded},
                                         SortCase{"two_values_side_by_side", 100000, TwoValues}),
                         [](const testing::TestParamInfo<SortCase>& c) { return c.param.name; });

// Chord ends in runs up and down, few (merged at once) and many (walked through a heap), with
// ties: the walk hands out every end once, in order, and knows the first and the last.
TEST(FacesChordEndOrder, WalksTheEndsInOrder) {
  std::mt19937 random(11);
  for (const std::size_t runLength : {1u, 2u, 7u, 40u, 500u}) {
    std::vector<faces::CChordEnd> ends;
    for (std::uint32_t k = 0; k < 1000; ++k) {
      const bool up = (k / runLength) % 2 == 0;
      const double step = static_cast<double>(k % runLength) * (up ? 1.0 : -1.0);
      ends.push_back({static_cast<double>(random() % 50) + step * 0.5, 0.0, k});
    }
    std::vector<double> expected;
    for (const faces::CChordEnd& end : ends) expected.push_back(end.at);
    std::sort(expected.begin(), expected.end());
    faces::CChordEndOrder order;
    order.Start(ends);
    EXPECT_EQ(order.First().at, expected.front()) << runLength;
    EXPECT_EQ(order.Last().at, expected.back()) << runLength;
    std::vector<char> seen(expected.size(), 0);
    std::size_t count = 0;
    for (const faces::CChordEnd* end = order.Next(); end; end = order.Next(), ++count) {
      ASSERT_LT(count, expected.size()) << runLength;
      ASSERT_EQ(end->at, expected[count]) << runLength << ", end " << count;
      ASSERT_FALSE(seen[end->chord]) << runLength << ", end " << count;
      seen[end->chord] = 1;
    }
    EXPECT_EQ(count, expected.size()) << runLength;
  }
}

// Joined points told apart before they are sorted are what sorting them all gives, bit for bit:
// many joins of few points, and points that differ only in the sign of a zero.
TEST(FacesJoinedPoints, AreWhatSortingAllGives) {
  std::mt19937 random(5);
  for (const bool zeros : {false, true}) {
    const std::vector<double> values = {0.0, zeros ? -0.0 : 0.0, 1.25, -3.5, 2e-5};
    auto any = [&] { return values[random() % values.size()]; };
    faces::CPointJoins joins;
    for (int k = 0; k < 500; ++k) joins.push_back({{any(), any()}, {any(), any()}, 0.0, 0.0});
    std::vector<CDPoint> expected;
    for (const faces::CPointJoin& join : joins) expected.insert(expected.end(), {join.p, join.q});
    std::sort(expected.begin(), expected.end(), faces::CPointOrder());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    const std::vector<CDPoint> points = faces::JoinedPoints(joins);
    ASSERT_EQ(points.size(), expected.size()) << zeros;
    for (std::size_t k = 0; k < points.size(); ++k) {
      EXPECT_EQ(std::memcmp(&points[k], &expected[k], sizeof(CDPoint)), 0) << zeros << ", " << k;
    }
  }
}

// Pieces of a lattice of lines laid out as the noding lays them, horizontals line after line and
// verticals after them, and the same pieces in a shuffled order: both are numbered into the same
// junctions, in PointLess order, each end at the junction of its point.  With a zero of either
// sign among the coordinates, as with neither.
TEST(PlanarGraphJunctions, AreNumberedAlikeLaidOutOrShuffled) {
  for (const double zero : {0.0, -0.0}) {
    faces::CPlanarEdges edges;
    const auto piece = [&](double ax, double ay, double bx, double by) {
      faces::CPlanarEdge& e = edges.emplace_back();
      e.a = CDPoint(ay, ax);
      e.b = CDPoint(by, bx);
    };
    const auto at = [&](int k) { return k == 4 ? zero : k * 0.25 - 1.0; };
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x + 1 < 40; x += 1 + y % 3) piece(at(x), at(y), at(x + 1), at(y));
    }
    for (int x = 0; x < 40; ++x) {
      for (int y = 0; y + 1 < 40; ++y) piece(at(x), at(y), at(x), at(y + 1));
    }
    faces::CPlanarEdges shuffled = edges;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
    const faces::CPlanarGraph laid = faces::PlanarGraph(edges);
    const faces::CPlanarGraph mixed = faces::PlanarGraph(shuffled);
    ASSERT_EQ(laid.points.size(), mixed.points.size());
    for (std::size_t j = 0; j < laid.points.size(); ++j) {
      EXPECT_TRUE(laid.points[j] == mixed.points[j]) << j;
      if (j > 0) {
        EXPECT_TRUE(faces::PointLess(laid.points[j - 1], laid.points[j])) << j;
      }
    }
    for (const faces::CPlanarGraph* graph : {&laid, &mixed}) {
      for (std::uint32_t e = 0; e < graph->edges.size(); ++e) {
        EXPECT_TRUE(graph->From(faces::CPlanarGraph::FromA(e)) == graph->edges[e].a) << e;
        EXPECT_TRUE(graph->From(faces::CPlanarGraph::FromB(e)) == graph->edges[e].b) << e;
      }
    }
  }
}

}  // namespace
}  // namespace qx::test
