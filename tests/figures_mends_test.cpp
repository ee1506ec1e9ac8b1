#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "figures/figure_corners.h"
#include "oracles/straight_figure_search.h"
#include "support/figure_drawing.h"

namespace qx::test {
namespace {

// Each case runs the literal search, to show the fault, beside the product's search.
struct CPair {
  CStraightFigureSearch literal{LiteralRules()};
  CStraightFigureSearch mended{CSearchRules()};
};

// A solid square of `size` metres.
CPlan Square(double size) { return CPlan().Box(kSolid, 0, 0, size * 1000.0, size * 1000.0); }

// A solid square divided into n by n cells by whole division lines, or by division lines drawn
// from junction to junction.
CPlan DividedSquare(int n, bool inPieces) {
  CPlan drawing = Square(n);
  const double side = n * 1000.0;
  for (int k = 1; k < n; ++k) {
    const double at = k * 1000.0;
    if (!inPieces) {
      drawing.Division(at, 0, at, side).Division(0, at, side, at);
      continue;
    }
    for (int p = 0; p < n; ++p) {
      const double from = p * 1000.0, to = (p + 1) * 1000.0;
      drawing.Division(at, from, at, to).Division(from, at, to, at);
    }
  }
  return drawing;
}

int TimesFound(const CShapeFinder& finder, const CCorners& corners) {
  int found = 0;
  for (std::size_t i = 0; i + 4 <= finder.rectangleEdges.size(); i += 4) {
    if (SameCorners(FigureCorners(finder.rectangleEdges, i, 4), corners)) ++found;
  }
  return found;
}

struct GridCase {
  std::string name;
  int cells;
  double literalTotal;
};
void PrintTo(const GridCase& row, std::ostream* out) { *out << row.name; }

class CrossingGridTest : public ::testing::TestWithParam<GridCase> {};

// Whole division lines beside their pieces make large figures over the small ones.
TEST_P(CrossingGridTest, OverlappingFiguresAreRefused) {
  const GridCase& row = GetParam();
  CPair search;
  CShapeFinder literal = FinderFor(DividedSquare(row.cells, false), search.literal);
  EXPECT_EQ(RunChecked(literal, false), 0);
  EXPECT_EQ(TotalArea(literal), row.literalTotal);
  CShapeFinder mended = FinderFor(DividedSquare(row.cells, false), search.mended);
  EXPECT_EQ(RunChecked(mended, true), 0);
  EXPECT_EQ(TotalArea(mended), row.cells * row.cells);
  // A cell whose sides are all division lines is recorded once, so even the literal search
  // ends; mended, that cell lies inside a larger figure found first.
  const CCorners middle{CDPoint(1, 1), CDPoint(1, 2), CDPoint(2, 2), CDPoint(2, 1)};
  EXPECT_EQ(TimesFound(literal, middle), 1);
  EXPECT_EQ(TimesFound(mended, middle), 0);
}

INSTANTIATE_TEST_SUITE_P(Squares, CrossingGridTest,
                         ::testing::Values(GridCase{"ThreeByThree", 3, 11.0},
                                           GridCase{"FourByFour", 4, 36.0}),
                         [](const ::testing::TestParamInfo<GridCase>& row) {
                           return row.param.name;
                         });

// Figures that only touch share no interior, also where they are tiny and far from the origin.
struct COverlapCase {
  const char* name;
  CCorners a;
  CCorners b;
  bool overlap;
};

void PrintTo(const COverlapCase& c, std::ostream* os) { *os << c.name; }

class OverlapTest : public testing::TestWithParam<COverlapCase> {};

TEST_P(OverlapTest, OnlySharedInteriorCounts) {
  const COverlapCase& c = GetParam();
  EXPECT_EQ(FiguresOverlap(c.a, c.b), c.overlap);
  EXPECT_EQ(FiguresOverlap(c.b, c.a), c.overlap);
}

CCorners Box(double left, double bottom, double right, double top) {
  return {CDPoint(bottom, left), CDPoint(bottom, right), CDPoint(top, right), CDPoint(top, left)};
}

const double kFar = 987654321.12345;

INSTANTIATE_TEST_SUITE_P(
    Figures, OverlapTest,
    testing::Values(COverlapCase{"SideBySide", Box(0, 0, 3, 5), Box(3, 0, 6, 5), false},
                    COverlapCase{"CornerToCorner", Box(0, 0, 3, 5), Box(3, 5, 6, 9), false},
                    COverlapCase{"TinyRoomsFarOut", Box(kFar, kFar, kFar + 3e-5, kFar + 1e-5),
                                 Box(kFar + 3e-5, kFar, kFar + 6e-5, kFar + 1e-5), false},
                    COverlapCase{"TriangleOnTheSide",
                                 {CDPoint(0, 3), CDPoint(0, 6), CDPoint(5, 3)},
                                 Box(0, 0, 3, 5),
                                 false},
                    COverlapCase{"HalfCovered", Box(0, 0, 4, 4), Box(2, 0, 6, 4), true},
                    COverlapCase{"TriangleInside",
                                 Box(0, 0, 4, 4),
                                 {CDPoint(1, 1), CDPoint(1, 3), CDPoint(3, 1)},
                                 true}),
    [](const testing::TestParamInfo<COverlapCase>& c) { return std::string(c.param.name); });

TEST(ObliqueJoining, BentPathIsNoHypotenuse) {
  CPair search;
  const CPlan bent = CPlan()
                         .Solid(0, 0, 4000, 0)
                         .Solid(4000, 0, 4000, 4000)
                         .Division(0, 0, 2000, 1000)
                         .Division(2000, 1000, 4000, 4000);
  CShapeFinder literal = FinderFor(bent, search.literal);
  EXPECT_EQ(RunChecked(literal, false), 0);
  EXPECT_EQ(TotalArea(literal), 8.0);  // a triangle over a side that was never drawn
  CShapeFinder mended = FinderFor(bent, search.mended);
  EXPECT_EQ(RunChecked(mended, true), 2);
  EXPECT_TRUE(mended.triangleEdges.empty());
}

TEST(ObliqueJoining, StraightRunInTwoPiecesStillJoins) {
  CPair search;
  CShapeFinder mended = FinderFor(CPlan()
                                      .Solid(0, 0, 4000, 0)
                                      .Solid(4000, 0, 4000, 4000)
                                      .Division(0, 0, 2000, 2000)
                                      .Division(2000, 2000, 4000, 4000),
                                  search.mended);
  EXPECT_EQ(RunChecked(mended, true), 0);
  EXPECT_EQ(TotalArea(mended), 8.0);
}

TEST(UnusedSolidLineWork, CutStraySegmentIsReported) {
  CPair search;
  const CPlan stray = Square(2).Solid(5000, 1000, 7000, 1000).Division(6000, 0, 6000, 2000);
  CShapeFinder literal = FinderFor(stray, search.literal);
  EXPECT_EQ(literal.Run(), 0);  // success, while a line the user drew went nowhere
  EXPECT_FALSE(RunInvariantsHold(literal, 0, false));
  CShapeFinder mended = FinderFor(stray, search.mended);
  EXPECT_EQ(RunChecked(mended, true), 1);
  ASSERT_EQ(mended.uncoveredSegments.size(), 1u);
  EXPECT_EQ(Describe(mended.uncoveredSegments[0]), "5,1-7,1");
  EXPECT_EQ(mended.uncoveredSegments[0].mark, kAsRead);
}

TEST(UnusedSolidLineWork, PartlyUsedPiecesAreReportedAsRead) {
  CPair search;
  // The bottom side reaches past the divided room; its piece beyond x = 2 is no figure's.
  const CPlan longer = CPlan()
                           .Solid(0, 0, 3000, 0)
                           .Solid(2000, 2000, 0, 2000)
                           .Solid(0, 2000, 0, 0)
                           .Division(1000, 0, 1000, 2000)
                           .Division(2000, 0, 2000, 2000);
  CShapeFinder literal = FinderFor(longer, search.literal);
  EXPECT_EQ(literal.Run(), 0);
  CShapeFinder mended = FinderFor(longer, search.mended);
  EXPECT_EQ(RunChecked(mended, true), 1);
  ASSERT_EQ(mended.uncoveredSegments.size(), 1u);
  EXPECT_EQ(Describe(mended.uncoveredSegments[0]), "0,0-3,0");
  EXPECT_EQ(TotalArea(mended), 4.0);
}

TEST(JoinedKind, CollinearDivisionLinesStayADivisionBetweenTwoFigures) {
  CPair search;
  const CPlan twoRooms = CPlan()
                             .Solid(0, 0, 2000, 0)
                             .Solid(2000, 2000, 0, 2000)
                             .Solid(0, 2000, 0, 0)
                             .Solid(2000, 0, 4000, 0)
                             .Solid(4000, 0, 4000, 2000)
                             .Solid(4000, 2000, 2000, 2000)
                             .Division(2000, 0, 2000, 1000)
                             .Division(2000, 1000, 2000, 2000);
  CShapeFinder literal = FinderFor(twoRooms, search.literal);
  EXPECT_EQ(RunChecked(literal, false), 3);  // the joined side went solid and was used up
  CShapeFinder mended = FinderFor(twoRooms, search.mended);
  EXPECT_EQ(RunChecked(mended, true), 0);
  EXPECT_EQ(FigureAreas(mended), (std::vector<double>{4.0, 4.0}));
}

// A straight run of k pieces: the literal step joins every copy again, about 2^(k+1) joined
// segments; made once, there is one per stretch of two or more pieces.
TEST(JoinOnce, StraightRunOfPiecesMakesEachJoinedSegmentOnce) {
  CPair search;
  CPlan run;
  for (int piece = 0; piece < 6; ++piece) run.Division(0, piece * 1000.0, 0, (piece + 1) * 1000.0);
  CShapeFinder literal = FinderFor(run, search.literal);
  search.literal.PrepareSegments(literal);
  EXPECT_EQ(literal.divisionLines.size() - 6, 114u);
  CShapeFinder mended = FinderFor(run, search.mended);
  search.mended.PrepareSegments(mended);
  EXPECT_EQ(mended.divisionLines.size() - 6, 15u);
  // Duplicates are dropped either way: the prepared lists agree.
  EXPECT_EQ(Describe(literal.segments), Describe(mended.segments));
}

TEST(JoinOnce, SquareDividedInPiecesGivesItsCells) {
  CPair search;
  CShapeFinder mended = FinderFor(DividedSquare(5, true), search.mended);
  EXPECT_EQ(RunChecked(mended, true), 0);
  EXPECT_EQ(FigureAreas(mended), std::vector<double>(25, 1.0));
}

}  // namespace
}  // namespace qx::test
