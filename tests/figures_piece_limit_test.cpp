#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "figures/chains/chain_recognition.h"
#include "figures/chains/chain_search.h"
#include "support/figure_drawing.h"

namespace qx::test {
namespace {

// A division line met by `count` division lines that end on it: every piece of a division line
// stays beside its own pieces, so each junction doubles what the preparation makes.
CPlan TJunctionsOnADivisionLine(int count) {
  const double length = (count + 1) * 1000.0;
  CPlan drawing;
  drawing.Solid(0, -1000, length, -1000).Solid(length, -1000, length, 0).Solid(0, -1000, 0, 0);
  drawing.Division(0, 0, length, 0);
  for (int i = 1; i <= count; ++i) drawing.Division(i * 1000.0, 0, i * 1000.0, 1000);
  return drawing;
}

// A solid square divided by `lines` whole division lines each way that cross.
CPlan CrossingGrid(int lines) {
  const double side = (lines + 1) * 1000.0;
  CPlan drawing;
  drawing.Solid(0, 0, side, 0).Solid(side, 0, side, side).Solid(side, side, 0, side);
  drawing.Solid(0, side, 0, 0);
  for (int i = 1; i <= lines; ++i) {
    const double at = i * 1000.0;
    drawing.Division(0, at, side, at).Division(at, 0, at, side);
  }
  return drawing;
}

// The same rectangle drawn `times` times: every closed chain of copies overlaps the first
// figure and is refused, so the search tries about (2 × times)³ chains from each wall.
CPlan RepeatedRectangle(int times) {
  CPlan drawing;
  for (int i = 0; i < times; ++i) {
    drawing.Solid(0, 0, 3000, 0)
        .Solid(3000, 0, 3000, 2000)
        .Solid(3000, 2000, 0, 2000)
        .Solid(0, 2000, 0, 0);
  }
  return drawing;
}

// A rectangle halved by a division line drawn in `pieces` pieces: the preparation joins every
// run of consecutive pieces into a segment of its own, about pieces² / 2 of them.
CPlan DivisionLineInPieces(int pieces) {
  const double length = pieces * 1000.0;
  CPlan drawing;
  drawing.Solid(0, 0, length, 0).Solid(length, 0, length, 2000).Solid(length, 2000, 0, 2000);
  drawing.Solid(0, 2000, 0, 0);
  for (int i = 0; i < pieces; ++i) drawing.Division(i * 1000.0, 1000, (i + 1) * 1000.0, 1000);
  return drawing;
}

struct BlowUpCase {
  std::string name;
  CPlan drawing;
};
void PrintTo(const BlowUpCase& row, std::ostream* out) { *out << row.name; }

// A stop at either limit: nothing found, the segments as read, none of the pieces' memory kept.
void ExpectStoppedWithNothingFound(CShapeFinder& finder, const CPlan& drawing) {
  EXPECT_EQ(finder.Run(), 0);
  EXPECT_TRUE(finder.Stopped());
  EXPECT_TRUE(finder.rectangleEdges.empty());
  EXPECT_TRUE(finder.triangleEdges.empty());
  EXPECT_TRUE(finder.uncoveredSegments.empty());
  EXPECT_EQ(Describe(finder.segments), Describe(PlanSegments(drawing, 0)));
  EXPECT_LE(finder.segments.capacity(), PlanSegments(drawing, 0).size());
}

class PieceLimitTest : public ::testing::TestWithParam<BlowUpCase> {};

// The product's limit would take millions of pieces to reach; a low one shows the same stop.
TEST_P(PieceLimitTest, StopsBeforeTheSearchWithNothingFound) {
  static const CChainSearch search;
  CShapeFinder finder = FinderFor(GetParam().drawing, search);
  finder.pieceLimit = 10'000;
  ExpectStoppedWithNothingFound(finder, GetParam().drawing);
  EXPECT_TRUE(finder.pieceLimitReached);
}

class WorkLimitTest : public ::testing::TestWithParam<BlowUpCase> {};

// The product's limit takes seconds of work to reach; a low one shows the same stop, in the
// preparation (the pieces) or in the search (the copies).
TEST_P(WorkLimitTest, StopsWhereItIsWithNothingFound) {
  static const CChainSearch search;
  CShapeFinder finder = FinderFor(GetParam().drawing, search);
  finder.work = CWorkBudget(100'000);
  ExpectStoppedWithNothingFound(finder, GetParam().drawing);
  EXPECT_TRUE(finder.WorkLimitReached());
  EXPECT_FALSE(finder.pieceLimitReached);
}

INSTANTIATE_TEST_SUITE_P(
    BlowUps, WorkLimitTest,
    ::testing::Values(BlowUpCase{"RectangleDrawnTwentyTimes", RepeatedRectangle(20)},
                      BlowUpCase{"DivisionLineInTwoHundredPieces", DivisionLineInPieces(200)}),
    [](const ::testing::TestParamInfo<BlowUpCase>& row) { return row.param.name; });

// Below the bound nothing changes, however close to it: with exactly the work a layer takes
// it gives what it gives without a bound, and one step less stops it.  A layer with uncovered
// solid lines spends its last steps on the check of their coverage.
TEST(WorkLimit, ALayerWithinItsWorkIsSearchedAsWithout) {
  static const CChainSearch search;
  CPlan overshoot = CrossingGrid(3);
  overshoot.Solid(0, 0, 5000, 0).Division(-1000, 2500, 6000, 2500);
  for (const CPlan& drawing : {CrossingGrid(4), RepeatedRectangle(3), overshoot}) {
    CShapeFinder unlimited = FinderFor(drawing, search);
    unlimited.work = CWorkBudget(UINT64_MAX / 2);
    const int count = unlimited.Run();
    const std::uint64_t steps = unlimited.work.Spent();
    ASSERT_FALSE(unlimited.Stopped());

    CShapeFinder exact = FinderFor(drawing, search);
    exact.work = CWorkBudget(steps);
    EXPECT_EQ(exact.Run(), count);
    EXPECT_FALSE(exact.Stopped());
    EXPECT_EQ(Describe(exact.rectangleEdges), Describe(unlimited.rectangleEdges));
    EXPECT_EQ(Describe(exact.triangleEdges), Describe(unlimited.triangleEdges));
    EXPECT_EQ(Describe(exact.segments), Describe(unlimited.segments));
    EXPECT_EQ(Describe(exact.uncoveredSegments), Describe(unlimited.uncoveredSegments));

    CShapeFinder short1 = FinderFor(drawing, search);
    short1.work = CWorkBudget(steps - 1);
    ExpectStoppedWithNothingFound(short1, drawing);
  }
}

// The budget is the run's, not the layer's: what one layer spends, the next has not.
TEST(WorkLimit, TheLayersOfARunShareOneBudget) {
  const CPlan first = CrossingGrid(3), second = CrossingGrid(4);
  CWorkBudget measure(UINT64_MAX / 2);
  ASSERT_TRUE(RecognizeChains(PlanSegments(first, 0), measure).Ok());
  const std::uint64_t firstSteps = measure.Spent();
  ASSERT_TRUE(RecognizeChains(PlanSegments(second, 0), measure).Ok());
  const std::uint64_t bothSteps = measure.Spent();

  CWorkBudget enough(bothSteps), tooLittle(bothSteps - 1);
  for (CWorkBudget* work : {&enough, &tooLittle}) {
    EXPECT_TRUE(RecognizeChains(PlanSegments(first, 0), *work).Ok());
    EXPECT_EQ(work->Spent(), firstSteps);
  }
  EXPECT_TRUE(RecognizeChains(PlanSegments(second, 0), enough).Ok());
  EXPECT_EQ(RecognizeChains(PlanSegments(second, 0), tooLittle).problem,
            LayerProblem::kTooManyPieces);
}

INSTANTIATE_TEST_SUITE_P(BlowUps, PieceLimitTest,
                         ::testing::Values(BlowUpCase{"TwentyFiveTJunctionsOnADivisionLine",
                                                      TJunctionsOnADivisionLine(25)},
                                           BlowUpCase{"CrossingGridOfSixteen", CrossingGrid(16)}),
                         [](const ::testing::TestParamInfo<BlowUpCase>& row) {
                           return row.param.name;
                         });

// Under the limit nothing changes: the same figures and count as with no limit at all, and the
// finder forgets a stop of an earlier layer.
TEST(PieceLimit, ALayerUnderTheLimitIsSearchedAsWithout) {
  static const CChainSearch search;
  const CPlan grid = CrossingGrid(4);
  CShapeFinder unlimited = FinderFor(grid, search);
  unlimited.pieceLimit = static_cast<std::size_t>(-1) / 2;
  const int count = unlimited.Run();
  ASSERT_FALSE(unlimited.pieceLimitReached);
  ASSERT_FALSE(unlimited.rectangleEdges.empty());

  CShapeFinder finder = FinderFor(TJunctionsOnADivisionLine(25), search);
  finder.pieceLimit = 10'000;
  finder.Run();
  ASSERT_TRUE(finder.pieceLimitReached);
  finder.segments = PlanSegments(grid, 0);
  finder.divisionLines = PlanDivisionLines(grid, 0);
  finder.pieceLimit = CShapeFinder::kPieceLimit;
  EXPECT_EQ(finder.Run(), count);
  EXPECT_FALSE(finder.pieceLimitReached);
  EXPECT_EQ(Describe(finder.rectangleEdges), Describe(unlimited.rectangleEdges));
  EXPECT_EQ(Describe(finder.segments), Describe(unlimited.segments));
}

}  // namespace
}  // namespace qx::test
