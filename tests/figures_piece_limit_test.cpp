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
CDrawing TJunctionsOnADivisionLine(int count) {
  CDrawing drawing;
  drawing.Solid(0, -1, count + 1, -1).Solid(count + 1, -1, count + 1, 0).Solid(0, -1, 0, 0);
  drawing.Division(0, 0, count + 1, 0);
  for (int i = 1; i <= count; ++i) drawing.Division(i, 0, i, 1);
  return drawing;
}

// A solid square divided by `lines` whole division lines each way that cross.
CDrawing CrossingGrid(int lines) {
  const double side = lines + 1;
  CDrawing drawing;
  drawing.Solid(0, 0, side, 0).Solid(side, 0, side, side).Solid(side, side, 0, side);
  drawing.Solid(0, side, 0, 0);
  for (int i = 1; i <= lines; ++i) drawing.Division(0, i, side, i).Division(i, 0, i, side);
  return drawing;
}

// The same rectangle drawn `times` times: every closed chain of copies overlaps the first
// figure and is refused, so the search tries about (2 × times)³ chains from each wall.
CDrawing RepeatedRectangle(int times) {
  CDrawing drawing;
  for (int i = 0; i < times; ++i) {
    drawing.Solid(0, 0, 3, 0).Solid(3, 0, 3, 2).Solid(3, 2, 0, 2).Solid(0, 2, 0, 0);
  }
  return drawing;
}

// A rectangle halved by a division line drawn in `pieces` pieces: the preparation joins every
// run of consecutive pieces into a segment of its own, about pieces² / 2 of them.
CDrawing DivisionLineInPieces(int pieces) {
  CDrawing drawing;
  drawing.Solid(0, 0, pieces, 0).Solid(pieces, 0, pieces, 2).Solid(pieces, 2, 0, 2);
  drawing.Solid(0, 2, 0, 0);
  for (int i = 0; i < pieces; ++i) drawing.Division(i, 1, i + 1, 1);
  return drawing;
}

struct BlowUpCase {
  std::string name;
  CDrawing drawing;
};
void PrintTo(const BlowUpCase& row, std::ostream* out) { *out << row.name; }

// A stop at either limit: nothing found, the segments as read, none of the pieces' memory kept.
void ExpectStoppedWithNothingFound(CShapeFinder& finder, const CDrawing& drawing) {
  EXPECT_EQ(finder.Run(), 0);
  EXPECT_TRUE(finder.Stopped());
  EXPECT_TRUE(finder.rectangleEdges.empty());
  EXPECT_TRUE(finder.triangleEdges.empty());
  EXPECT_TRUE(finder.uncoveredSegments.empty());
  EXPECT_EQ(Describe(finder.segments), Describe(drawing.segments));
  EXPECT_LE(finder.segments.capacity(), drawing.segments.size());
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
  CDrawing overshoot = CrossingGrid(3);
  overshoot.Solid(0, 0, 5, 0).Division(-1, 2.5, 6, 2.5);
  for (const CDrawing& drawing : {CrossingGrid(4), RepeatedRectangle(3), overshoot}) {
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
  const CDrawing first = CrossingGrid(3), second = CrossingGrid(4);
  CWorkBudget measure(UINT64_MAX / 2);
  ASSERT_TRUE(RecognizeChains(first.segments, measure).Ok());
  const std::uint64_t firstSteps = measure.Spent();
  ASSERT_TRUE(RecognizeChains(second.segments, measure).Ok());
  const std::uint64_t bothSteps = measure.Spent();

  CWorkBudget enough(bothSteps), tooLittle(bothSteps - 1);
  for (CWorkBudget* work : {&enough, &tooLittle}) {
    EXPECT_TRUE(RecognizeChains(first.segments, *work).Ok());
    EXPECT_EQ(work->Spent(), firstSteps);
  }
  EXPECT_TRUE(RecognizeChains(second.segments, enough).Ok());
  EXPECT_EQ(RecognizeChains(second.segments, tooLittle).problem, LayerProblem::kTooManyPieces);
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
  const CDrawing grid = CrossingGrid(4);
  CShapeFinder unlimited = FinderFor(grid, search);
  unlimited.pieceLimit = static_cast<std::size_t>(-1) / 2;
  const int count = unlimited.Run();
  ASSERT_FALSE(unlimited.pieceLimitReached);
  ASSERT_FALSE(unlimited.rectangleEdges.empty());

  CShapeFinder finder = FinderFor(TJunctionsOnADivisionLine(25), search);
  finder.pieceLimit = 10'000;
  finder.Run();
  ASSERT_TRUE(finder.pieceLimitReached);
  finder.segments = grid.segments;
  finder.divisionLines = grid.divisionLines;
  finder.pieceLimit = CShapeFinder::kPieceLimit;
  EXPECT_EQ(finder.Run(), count);
  EXPECT_FALSE(finder.pieceLimitReached);
  EXPECT_EQ(Describe(finder.rectangleEdges), Describe(unlimited.rectangleEdges));
  EXPECT_EQ(Describe(finder.segments), Describe(unlimited.segments));
}

}  // namespace
}  // namespace qx::test
