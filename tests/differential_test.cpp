/*
 * Feeds the same drawing to two finders, one on the straightforward search and one on the fast
 * search, and demands the same outcome from both. A plan goes through SamePlan layer by layer into
 * SameRun, which runs both finders and compares the count and every list. The first difference
 * travels back as an AssertionResult that gathers the layer and then the seed or size on its way
 * out.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "figures/fast_figure_search.h"
#include "figures/straight_figure_search.h"
#include "support/drawing_generator.h"
#include "support/figure_drawing.h"

namespace qx::test {
namespace {

// Compares bytes, since == would accept 0.0 for -0.0 and reject a NaN against an identical NaN.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameSegment(const CSegment& a, const CSegment& b) {
  return a.kind == b.kind && a.mark == b.mark && SameBits(a.direction, b.direction) &&
         SameBits(a.p1.x, b.p1.x) && SameBits(a.p1.y, b.p1.y) && SameBits(a.p2.x, b.p2.x) &&
         SameBits(a.p2.y, b.p2.y);
}

// Kind, mark and direction stand beside the text of Describe because SameSegment compares them
// too.
std::string Full(const CSegment& s) {
  std::ostringstream text;
  text << "kind " << s.kind << " mark " << s.mark << " dir " << s.direction << " "
       << Describe(s);
  return text.str();
}

::testing::AssertionResult SameList(const char* name, const CSegmentList& expected,
                                    const CSegmentList& actual) {
  // The common part is compared before the sizes: lists of 3 and 5 elements that part at index 1
  // are reported as [1], where the searches first diverge, and not as a size difference.
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    if (!SameSegment(expected[i], actual[i])) {
      return ::testing::AssertionFailure() << name << "[" << i << "]: straightforward "
                                           << Full(expected[i]) << ", fast " << Full(actual[i]);
    }
  }
  if (expected.size() != actual.size()) {
    return ::testing::AssertionFailure() << name << ": straightforward has " << expected.size()
                                         << " elements, fast " << actual.size();
  }
  return ::testing::AssertionSuccess();
}

// Runs both searches on one layer and compares everything a caller can see afterwards.
::testing::AssertionResult SameRun(const CSegmentList& segments,
                                   const CSegmentList& divisionLines) {
  static const CStraightFigureSearch straight;
  static const CFastFigureSearch fast;
  CShapeFinder expected(straight), actual(fast);
  // Each finder gets its own copy before Run. The two input lists are compared again afterwards,
  // so a search that marks or reorders them differently fails as well.
  expected.segments = actual.segments = segments;
  expected.divisionLines = actual.divisionLines = divisionLines;
  const int expectedCount = expected.Run();
  const int actualCount = actual.Run();
  if (expectedCount != actualCount) {
    return ::testing::AssertionFailure() << "count: straightforward " << expectedCount << ", fast "
                                         << actualCount;
  }
  // All five comparisons are made before the loop starts; the first failure in this order is the
  // one returned.
  for (auto result : {SameList("rectangleEdges", expected.rectangleEdges, actual.rectangleEdges),
                      SameList("triangleEdges", expected.triangleEdges, actual.triangleEdges),
                      SameList("segments", expected.segments, actual.segments),
                      SameList("uncoveredSegments", expected.uncoveredSegments,
                               actual.uncoveredSegments),
                      SameList("divisionLines", expected.divisionLines, actual.divisionLines)}) {
    if (!result) return result;
  }
  if (expected.unprocessedCount != actual.unprocessedCount) {
    return ::testing::AssertionFailure() << "unprocessedCount differs";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SamePlan(const CPlan& plan) {
  for (int layer : PlanLayers(plan)) {
    auto result = SameRun(PlanSegments(plan, layer), PlanDivisionLines(plan, layer));
    if (!result) return result << " (layer " << layer << ")";
  }
  return ::testing::AssertionSuccess();
}

// A failure names its seed: RandomPlan(seed) rebuilds the drawing, and a seed that once failed
// belongs in kRegressionSeeds.
TEST(DifferentialTest, RandomPlansGiveTheSameRun) {
  constexpr std::uint64_t kPlans = 20000;
  for (std::uint64_t seed = 0; seed < kPlans; ++seed) {
    // ASSERT stops at the first failing seed, while the benchmark plans below use EXPECT and go on
    // to the larger sizes.
    ASSERT_TRUE(SamePlan(RandomPlan(seed))) << "seed " << seed;
  }
}

TEST(DifferentialTest, BenchmarkPlansGiveTheSameRunAtSmallSizes) {
  for (int rooms = 1; rooms <= 40; ++rooms) EXPECT_TRUE(SamePlan(StripPlan(rooms))) << rooms;
  for (int rooms = 1; rooms <= 7; ++rooms) EXPECT_TRUE(SamePlan(StaggeredPlan(rooms))) << rooms;
  for (int cells = 1; cells <= 5; ++cells) EXPECT_TRUE(SamePlan(CrossingGrid(cells))) << cells;
}

}  // namespace
}  // namespace qx::test
