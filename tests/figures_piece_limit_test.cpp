#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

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

struct BlowUpCase {
  std::string name;
  CDrawing drawing;
};
void PrintTo(const BlowUpCase& row, std::ostream* out) { *out << row.name; }

class PieceLimitTest : public ::testing::TestWithParam<BlowUpCase> {};

// The product's limit would take millions of pieces to reach; a low one shows the same stop.
TEST_P(PieceLimitTest, StopsBeforeTheSearchWithNothingFound) {
  static const CChainSearch search;
  CShapeFinder finder = FinderFor(GetParam().drawing, search);
  finder.pieceLimit = 10'000;
  EXPECT_EQ(finder.Run(), 0);
  EXPECT_TRUE(finder.pieceLimitReached);
  EXPECT_TRUE(finder.rectangleEdges.empty());
  EXPECT_TRUE(finder.triangleEdges.empty());
  EXPECT_TRUE(finder.uncoveredSegments.empty());
  EXPECT_EQ(Describe(finder.segments), Describe(GetParam().drawing.segments));
  EXPECT_LE(finder.segments.capacity(), GetParam().drawing.segments.size());
}

// Every piece distinct: the preparation stays under its own limit, but the search would not.
TEST(PieceLimit, ManyPiecesLeftForTheSearchStopTheRunToo) {
  static const CChainSearch search;
  CDrawing strip;
  strip.Solid(0, 0, 0, 1).Solid(0, 1, 2000, 1).Solid(2000, 1, 2000, 0).Solid(2000, 0, 0, 0);
  for (int x = 1; x < 2000; ++x) strip.Division(x, 0, x, 1);
  CShapeFinder finder = FinderFor(strip, search);
  finder.searchedPieceLimit = 3000;
  EXPECT_EQ(finder.Run(), 0);
  EXPECT_TRUE(finder.pieceLimitReached);
  EXPECT_TRUE(finder.rectangleEdges.empty());

  finder = FinderFor(strip, search);
  finder.searchedPieceLimit = 4000;
  EXPECT_EQ(finder.Run(), 0);
  EXPECT_FALSE(finder.pieceLimitReached);
  EXPECT_EQ(finder.rectangleEdges.size(), 4u * 2000u);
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
