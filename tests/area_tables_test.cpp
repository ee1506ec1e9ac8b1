/*
 * Checks the rows that AddFigureRows makes of rectangles and right-angled triangles: lengths,
 * products, centres, side marks and printed texts. A test sets the digits and rounding with Use,
 * lays out edges, and calls AddRows, which reduces the edges to corners and adds the resulting
 * rows to areaRows. Parameterized suites cover the rounding combinations; the other tests cover
 * orientation, marks, row order, formula texts and extreme settings. Input coordinates are small
 * decimals, while centres and marks are expected at a thousand times their scale.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/sheet_text_conversion.h"
#include "areas/area_row.h"
#include "areas/figure_table.h"
#include "areas/fitted_text.h"
#include "areas/formula_texts.h"
#include "figures/figure.h"
#include "numbers/rounding.h"
#include "settings/qx_doc.h"
#include "settings/run_settings_of.h"
#include "support/fakes.h"

namespace qx {
namespace {

// Points as the host writes them: x first.
CDPoint At(double x, double y) { return CDPoint(y, x); }

// Builds one solid edge and derives its direction by exact comparison of the coordinates. The
// vertical test comes first, so an edge whose two ends coincide counts as vertical. For (0.1, 0.2)
// to (0.545, 0.2) only y agrees, which gives horizontal. AddFigures later reads nothing but p2, so
// the direction does not reach the rows.
CSegment Edge(CDPoint p2, CDPoint p1) {
  CSegment edge;
  edge.kind = kSolid;
  edge.p2 = p2;
  edge.p1 = p1;
  edge.direction = p1.x == p2.x ? kVertical : (p1.y == p2.y ? kHorizontal : kOblique);
  return edge;
}

// The edges of a figure as the search lays them out: each edge starts (p2) at one corner and
// ends (p1) at the next, so e2.p2 == e1.p1 and the last edge ends where the first starts.
CSegmentList Chain(const std::vector<CDPoint>& corners) {
  CSegmentList edges;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    // The modulo closes the figure: with three corners, k = 2 joins corner 2 to corner (2 + 1) % 3
    // = 0. An empty corner list never enters the loop and gives no edges.
    edges.push_back(Edge(corners[k], corners[(k + 1) % corners.size()]));
  }
  return edges;
}

void Append(CSegmentList& list, const CSegmentList& more) {
  list.insert(list.end(), more.begin(), more.end());
}

// Figures of `shape` from edges laid out one figure after another, as the chain recognition
// hands them over: each edge's p2 end is a corner.
void AddFigures(FigureShape shape, const CSegmentList& edges, std::vector<CFigure>& figures) {
  // One object is refilled for every figure and copied into the list. That works because the shape
  // is the same throughout and the first n corners are overwritten each time.
  CFigure figure;
  figure.shape = shape;
  const std::size_t n = figure.SideCount();
  // Steps over whole figures only. With four sides and nine edges it takes the groups starting at
  // 0 and 4, then stops because 8 + 4 exceeds 9; the leftover edge is ignored.
  for (std::size_t first = 0; first + n <= edges.size(); first += n) {
    for (std::size_t k = 0; k < n; ++k) figure.corners[k] = edges[first + k].p2;
    figures.push_back(figure);
  }
}

// The cases fill this by position: digits and rounding for the side lengths first, then digits and
// rounding for the area. All four are ints, so swapped values would still compile if the rounding
// names convert to int.
struct Settings {
  int factorDigits;
  int factorRounding;
  int productDigits;
  int productRounding;
};

// What one row must hold. rawProduct is computed from the already rounded lengths but is not
// itself rounded, while product has the area's rounding applied; the raw text is the one in
// brackets.
struct Expected {
  double lengthX;
  double lengthY;
  double rawProduct;
  double product;
  const char* lengthXText;
  const char* lengthYText;
  const char* productText;
  const char* rawProductText;
};

// Shared fixture: the document supplies the settings, the two edge lists collect the current
// layer's input, and areaRows gathers the rows of all layers in a test.
class FigureTables : public testing::Test {
 protected:
  // Must be called before AddRows, which reads the settings from the document at that moment; rows
  // already made keep their values when the settings change later.
  void Use(const Settings& settings, int showSideLengths = 0) {
    document.settingValues[kFactorDigits] = settings.factorDigits;
    document.settingValues[kFactorRounding] = settings.factorRounding;
    document.settingValues[kProductDigits] = settings.productDigits;
    document.settingValues[kProductRounding] = settings.productRounding;
    document.settingValues[kShowSideLengths] = showSideLengths;
  }
  // One layer's rows: its rectangles, then its triangles, as the chain recognition lists them.
  void AddRows() {
    std::vector<CFigure> figures;
    AddFigures(FigureShape::kRectangle, rectangleEdges, figures);
    AddFigures(FigureShape::kTriangle, triangleEdges, figures);
    AddFigureRows(figures, areaRows, RunSettingsOf(document));
    // Emptying both lists makes the next AddRows call a new layer; otherwise the same figures
    // would be added again.
    rectangleEdges.clear();
    triangleEdges.clear();
  }
  // The side lengths' texts are those the output prints from the row's lengths.
  std::string SideText(double length) {
    return FittedText(length, RunSettingsOf(document).factor.digits);
  }
  void ExpectRow(const CAreaRow& row, const Expected& expected) {
    // Products such as 2.4 x 1.1 need not equal the double nearest to 2.64, so numbers are
    // compared within a few units in the last place and texts exactly.
    EXPECT_DOUBLE_EQ(row.lengthX, expected.lengthX);
    EXPECT_DOUBLE_EQ(row.lengthY, expected.lengthY);
    EXPECT_DOUBLE_EQ(row.rawProduct, expected.rawProduct);
    EXPECT_DOUBLE_EQ(row.product, expected.product);
    EXPECT_EQ(SideText(row.lengthX), expected.lengthXText);
    EXPECT_EQ(SideText(row.lengthY), expected.lengthYText);
    EXPECT_EQ(row.productText, expected.productText);
    EXPECT_EQ(row.rawProductText, expected.rawProductText);
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value; at() then throws
  // on an empty list, which fails the test instead of reading past the end. The reference points
  // into areaRows and is valid only until further rows are added.
  const CAreaRow& OnlyRow() {
    EXPECT_EQ(areaRows.rows.size(), 1u);
    return areaRows.rows.at(0);
  }

  // Declared before the document, which is constructed from it; members are initialized in
  // declaration order.
  test::CMemoryFileSystem files;
  CQXDoc document{files};
  CSegmentList rectangleEdges;
  CSegmentList triangleEdges;
  CAreaRowList areaRows;
};

// What a table makes of one figure.

// ---- rectangles -------------------------------------------------------------------------------

struct RectangleCase {
  const char* name;
  Settings settings;
  Expected expected;
};
void PrintTo(const RectangleCase& c, std::ostream* out) { *out << c.name; }

// Adds the parameter interface to the common fixture, so that TEST_P cases and plain TEST_F tests
// share the same helpers.
class RectangleRounding : public FigureTables, public testing::WithParamInterface<RectangleCase> {};

// The rectangle from (1, 2) to (3.45, 3.17): sides 2.45 and 1.17.
TEST_P(RectangleRounding, SidesAndAreaAreRoundedAndPrintedFitted) {
  Use(GetParam().settings);
  rectangleEdges = Chain({At(1.0, 2.0), At(3.45, 2.0), At(3.45, 3.17), At(1.0, 3.17)});
  AddRows();
  const CAreaRow& row = OnlyRow();
  EXPECT_EQ(row.Kind(), kRectangleRow);
  // The middle of the unrounded corners: (1 + 3.45) / 2 = 2.225 and (2 + 3.17) / 2 = 2.585, each
  // times 1000. The rounding of the sides does not move it.
  EXPECT_DOUBLE_EQ(row.centreX, 2225.0);
  EXPECT_DOUBLE_EQ(row.centreY, 2585.0);
  ExpectRow(row, GetParam().expected);
}

// Each case starts from sides 2.45 and 1.17. Truncated to one digit they are 2.4 and 1.1, so the
// raw area is 2.64, and rounding that up to one digit gives 2.7. The raw text has twice the side
// digits: unrounded two-digit sides give 2.8665 with four decimals, although the area beside it is
// cut to 2.8. With no decimals, the texts start with a blank.
INSTANTIATE_TEST_SUITE_P(
    Settings, RectangleRounding,
    testing::Values(RectangleCase{"TruncatedSidesAreaHalfUp",
                                  {1, ROUND_TRUNCATE, 2, ROUND_HALF_UP},
                                  {2.4, 1.1, 2.64, 2.64, "2.4", "1.1", "2.64", "(2.64)"}},
                    RectangleCase{"AreaRoundedUpToOneDigitRawKeepsTwiceTheFactorDigits",
                                  {1, ROUND_TRUNCATE, 1, ROUND_UP},
                                  {2.4, 1.1, 2.64, 2.7, "2.4", "1.1", "2.7", "(2.64)"}},
                    RectangleCase{"NoDecimalsGiveOneLeadingBlank",
                                  {0, ROUND_UP, 0, ROUND_NONE},
                                  {3, 2, 6, 6, " 3", " 2", " 6", "( 6)"}},
                    RectangleCase{"SidesHalfUp",
                                  {1, ROUND_HALF_UP, 2, ROUND_HALF_UP},
                                  {2.5, 1.2, 3.0, 3.0, "2.5", "1.2", "3.00", "(3.00)"}},
                    RectangleCase{"FullPrecisionAreaEqualsTheRawOne",
                                  {1, ROUND_TRUNCATE, 2, ROUND_NONE},
                                  {2.4, 1.1, 2.64, 2.64, "2.4", "1.1", "2.64", "(2.64)"}},
                    RectangleCase{"UnroundedSidesAreaTruncated",
                                  {2, ROUND_NONE, 1, ROUND_TRUNCATE},
                                  {2.45, 1.17, 2.8665, 2.8, "2.45", "1.17", "2.8", "(2.8665)"}}),
    [](const testing::TestParamInfo<RectangleCase>& row) { return std::string(row.param.name); });

// Feeds the same rectangle in eight ways, four starting corners in each of two turning directions.
// lengthX must remain the extent along x even when the first edge runs along y.
TEST_F(FigureTables, RectangleInAnyOrientationAndFromAnyCornerMeasuresTheSame) {
  Use({3, ROUND_NONE, 6, ROUND_NONE});
  const std::vector<CDPoint> corners = {At(1.0, 2.0), At(3.45, 2.0), At(3.45, 3.17), At(1.0, 3.17)};
  for (int reversed = 0; reversed < 2; ++reversed) {
    for (std::size_t start = 0; start < 4; ++start) {
      std::vector<CDPoint> order;
      for (std::size_t k = 0; k < 4; ++k) {
        // Counts backwards without going below zero in unsigned arithmetic. From start 1 the
        // reversed steps 4, 3, 2, 1 give corners 1, 0, 3, 2.
        const std::size_t step = reversed ? 4 - k : k;
        order.push_back(corners[(start + step) % 4]);
      }
      Append(rectangleEdges, Chain(order));
    }
  }
  AddRows();
  ASSERT_EQ(areaRows.rows.size(), 8u);
  for (const CAreaRow& row : areaRows.rows) {
    // Lengths must agree to the last bit; the centres are allowed a tiny difference.
    EXPECT_EQ(row.lengthX, 2.45);
    EXPECT_EQ(row.lengthY, 1.17);
    EXPECT_NEAR(row.centreX, 2225.0, 1e-9);
    EXPECT_NEAR(row.centreY, 2585.0, 1e-9);
  }
}

// With side lengths on, every side of the rectangle has a mark at its midpoint, listed in edge
// order. The edge from (0, 0) to (4, 0) gives (2000, 0), and the last one, from (0, 2) back to (0,
// 0), gives (0, 1000).
TEST_F(FigureTables, SideLengthsOnRecordMidpointsAndCodesOfAllFourSides) {
  Use({2, ROUND_HALF_UP, 2, ROUND_HALF_UP}, 1);
  rectangleEdges = Chain({At(0.0, 0.0), At(4.0, 0.0), At(4.0, 2.0), At(0.0, 2.0)});
  AddRows();
  const CAreaRow& row = OnlyRow();
  EXPECT_EQ(row.Kind(), kRectangleRow);
  const auto* marks = std::get_if<CAxisSideMarks>(&row.sideMarks);
  // Must stop the test here, since the next check dereferences the pointer; get_if returns null
  // when the variant holds another alternative.
  ASSERT_NE(marks, nullptr);
  EXPECT_EQ(marks->sides, (std::array<CSideMark, 4>{{{{2000, 0}, SideRun::kHorizontalSide},
                                                     {{4000, 1000}, SideRun::kVerticalSide},
                                                     {{2000, 2000}, SideRun::kHorizontalSide},
                                                     {{0, 1000}, SideRun::kVerticalSide}}}));
}

TEST_F(FigureTables, SideLengthsOffLeaveMarksAndSideCodesUnset) {
  Use({2, ROUND_HALF_UP, 2, ROUND_HALF_UP}, 2);  // only 1 means on
  rectangleEdges = Chain({At(0.0, 0.0), At(4.0, 0.0), At(4.0, 2.0), At(0.0, 2.0)});
  triangleEdges = Chain({At(0.0, 0.0), At(4.0, 0.0), At(4.0, 2.0)});
  AddRows();
  ASSERT_EQ(areaRows.rows.size(), 2u);
  for (const CAreaRow& row : areaRows.rows) {
    // monostate is the variant's empty alternative, so the rows carry no marks at all rather than
    // marks at zero.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(row.sideMarks));
  }
}

// ---- triangles --------------------------------------------------------------------------------

struct TriangleCase {
  const char* name;
  std::vector<CDPoint> corners;
  Settings settings;
  Expected expected;
};
void PrintTo(const TriangleCase& c, std::ostream* out) { *out << c.name; }

class TriangleRounding : public FigureTables, public testing::WithParamInterface<TriangleCase> {};

// The corners come from the case itself, so the oblique side can be the first edge or the last.
// lengthX and lengthY are the legs along the axes; the oblique side enters neither.
TEST_P(TriangleRounding, LegsAndHalfTheirProductAreRoundedAndPrintedFitted) {
  Use(GetParam().settings);
  triangleEdges = Chain(GetParam().corners);
  AddRows();
  const CAreaRow& row = OnlyRow();
  EXPECT_EQ(row.Kind(), kTriangleRow);
  ExpectRow(row, GetParam().expected);
}

// The first case has legs 0.445 and 0.317, cut to 0.4 and 0.3, and 0.4 x 0.3 / 2 = 0.06. Legs 1
// and 5 give 2.5: without rounding the value stays 2.5 though its text shows 3, half up stores 3,
// and truncation stores 2. The raw product is 2.5 in all three, printed as ( 3), so its text can
// differ from the area's.
INSTANTIATE_TEST_SUITE_P(
    Settings, TriangleRounding,
    testing::Values(TriangleCase{"TruncatedLegsAreaHalfUp",
                                 {At(0.545, 0.517), At(0.1, 0.2), At(0.545, 0.2)},
                                 {1, ROUND_TRUNCATE, 2, ROUND_HALF_UP},
                                 {0.4, 0.3, 0.06, 0.06, "0.4", "0.3", "0.06", "(0.06)"}},
                    // 1.5 x 1.5 / 2 = 1.125 exactly: both texts print the half away from zero.
                    TriangleCase{"FullPrecisionExactHalfPrintsUp",
                                 {At(0.0, 0.0), At(1.5, 0.0), At(1.5, 1.5)},
                                 {1, ROUND_NONE, 2, ROUND_NONE},
                                 {1.5, 1.5, 1.125, 1.125, "1.5", "1.5", "1.13", "(1.13)"}},
                    TriangleCase{"LegsOneAndFiveNoDecimalsUnrounded",
                                 {At(0.0, 0.0), At(1.0, 0.0), At(1.0, 5.0)},
                                 {0, ROUND_HALF_UP, 0, ROUND_NONE},
                                 {1, 5, 2.5, 2.5, " 1", " 5", " 3", "( 3)"}},
                    TriangleCase{"LegsOneAndFiveAreaHalfUp",
                                 {At(0.0, 0.0), At(1.0, 0.0), At(1.0, 5.0)},
                                 {0, ROUND_HALF_UP, 0, ROUND_HALF_UP},
                                 {1, 5, 2.5, 3, " 1", " 5", " 3", "( 3)"}},
                    TriangleCase{"LegsOneAndFiveAreaTruncated",
                                 {At(0.0, 0.0), At(1.0, 0.0), At(1.0, 5.0)},
                                 {0, ROUND_HALF_UP, 0, ROUND_TRUNCATE},
                                 {1, 5, 2.5, 2, " 1", " 5", " 2", "( 3)"}},
                    // Round up raises at any decimal beyond the kept ones: 2.01 goes to 3.
                    TriangleCase{"LegsRoundedUp",
                                 {At(0.0, 0.0), At(2.01, 0.0), At(2.01, 3.3)},
                                 {0, ROUND_UP, 1, ROUND_HALF_UP},
                                 {3, 4, 6, 6, " 3", " 4", "6.0", "( 6)"}}),
    [](const testing::TestParamInfo<TriangleCase>& row) { return std::string(row.param.name); });

TEST_F(FigureTables, TriangleWorkedExampleCentroidMarksAndCodes) {
  Use({1, ROUND_TRUNCATE, 2, ROUND_HALF_UP}, 1);
  // e1 oblique, e2 horizontal, e3 vertical.
  triangleEdges = {Edge(At(0.545, 0.517), At(0.1, 0.2)), Edge(At(0.1, 0.2), At(0.545, 0.2)),
                   Edge(At(0.545, 0.2), At(0.545, 0.517))};
  AddRows();
  const CAreaRow& row = OnlyRow();
  // The centroid is the mean of the three corners times 1000: x is (0.545 + 0.1 + 0.545) / 3,
  // about 0.39667, and y is (0.517 + 0.2 + 0.2) / 3, about 0.30567. The comparison is exact, so a
  // changed order of operations can fail it by a last bit.
  EXPECT_EQ(row.centreX, 396.66666666666663);
  EXPECT_EQ(row.centreY, 305.6666666666667);
  EXPECT_EQ(row.Kind(), kTriangleRow);
  const auto* marks = std::get_if<CAxisSideMarks>(&row.sideMarks);
  ASSERT_NE(marks, nullptr);
  // The oblique edge gets no mark.
  EXPECT_EQ(marks->sides,
            (std::array<CSideMark, 4>{{{{0, 0}, SideRun::kObliqueSide},
                                       {{322.5, 200}, SideRun::kHorizontalSide},
                                       {{545, 358.50000000000006}, SideRun::kVerticalSide},
                                       {}}}));
}

// Six orders of the same corners, three starts in two directions, put the oblique edge first,
// second and third. The legs and the centroid must not depend on its place.
TEST_F(FigureTables, ObliqueEdgeAtAnyPositionAndEitherTurnMeasuresTheSame) {
  Use({3, ROUND_NONE, 6, ROUND_NONE});
  const std::vector<CDPoint> corners = {At(0.1, 0.2), At(0.545, 0.2), At(0.545, 0.517)};
  for (int reversed = 0; reversed < 2; ++reversed) {
    for (std::size_t start = 0; start < 3; ++start) {
      std::vector<CDPoint> order;
      for (std::size_t k = 0; k < 3; ++k) {
        // Reversed, 3 - k runs 3, 2, 1, so start 2 gives corners 2, 1, 0.
        order.push_back(corners[(start + (reversed ? 3 - k : k)) % 3]);
      }
      Append(triangleEdges, Chain(order));
    }
  }
  AddRows();
  ASSERT_EQ(areaRows.rows.size(), 6u);
  for (const CAreaRow& row : areaRows.rows) {
    EXPECT_DOUBLE_EQ(row.lengthX, 0.445);
    EXPECT_DOUBLE_EQ(row.lengthY, 0.317);
    EXPECT_NEAR(row.centreX, 396.6666666666666, 1e-9);
    EXPECT_NEAR(row.centreY, 305.6666666666667, 1e-9);
  }
}

TEST_F(FigureTables, TriangleGroupWithoutObliqueEdgeHasZeroExtents) {
  Use({2, ROUND_HALF_UP, 2, ROUND_HALF_UP});
  // Degenerate input: the first edge has no length and the other two run along y = 1, out and
  // back. The corners are (1, 1), (1, 1) and (2, 1), so the figure spans 1 along x, yet both
  // lengths are expected to be 0 because no side is oblique. The row is still added, and its raw
  // text has four decimals, twice the two side digits.
  triangleEdges = {Edge(At(1.0, 1.0), At(1.0, 1.0)), Edge(At(1.0, 1.0), At(2.0, 1.0)),
                   Edge(At(2.0, 1.0), At(1.0, 1.0))};
  AddRows();
  ExpectRow(OnlyRow(), {0, 0, 0, 0, "0.00", "0.00", "0.00", "(0.0000)"});
}

// ---- both tables over a run -------------------------------------------------------------------

TEST_F(FigureTables, RowsFollowEarlierRowsRectanglesBeforeTrianglesInGroupOrder) {
  Use({2, ROUND_HALF_UP, 2, ROUND_HALF_UP});
  // A row from before the call, to show that new rows are appended after it and that it is left as
  // it was.
  CAreaRow earlier;
  earlier.kind = kSubtotalRow;
  areaRows.rows.push_back(earlier);
  // The triangle was drawn first; the walk still calls the rectangle table first.
  triangleEdges = Chain({At(0.0, 0.0), At(3.0, 0.0), At(3.0, 3.0)});
  rectangleEdges = Chain({At(0.0, 0.0), At(1.0, 0.0), At(1.0, 1.0), At(0.0, 1.0)});
  Append(rectangleEdges, Chain({At(5.0, 5.0), At(7.0, 5.0), At(7.0, 6.0), At(5.0, 6.0)}));
  AddRows();

  ASSERT_EQ(areaRows.rows.size(), 4u);
  std::vector<std::string> seen;
  for (const CAreaRow& row : areaRows.rows) {
    // Joins kind and area text so that one comparison checks order and content together. The
    // subtotal has no area text and leaves "5 "; the squares and rectangles follow as 1 x 1 and 2
    // x 1, then the triangle as 3 x 3 / 2 = 4.50.
    seen.push_back(std::to_string(row.Kind()) + " " + row.productText);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"5 ", "4 1.00", "4 2.00", "3 4.50"}));
}

TEST_F(FigureTables, LayerWithoutFiguresLeavesTheRows) {
  Use({2, ROUND_HALF_UP, 2, ROUND_HALF_UP});
  rectangleEdges = Chain({At(0.0, 0.0), At(1.0, 0.0), At(1.0, 1.0), At(0.0, 1.0)});
  triangleEdges = Chain({At(0.0, 0.0), At(3.0, 0.0), At(3.0, 3.0)});
  AddRows();
  // AddRows has emptied both edge lists by now, so the second call passes no figures and must
  // neither add nor drop a row.
  const std::size_t before = areaRows.rows.size();

  AddRows();  // the next layer has none
  EXPECT_EQ(areaRows.rows.size(), before);
}

// The formula texts right-align every length of the run to the widest integer part of its
// figures, over all layers; subtotal rows take no part.
TEST_F(FigureTables, FormulaTextsAlignToTheWidestIntegerPartsOfTheRun) {
  Use({1, ROUND_HALF_UP, 2, ROUND_HALF_UP});
  document.settingValues[kMultiplicationSign] = 2;
  rectangleEdges = Chain({At(0.0, 0.0), At(12.5, 0.0), At(12.5, 1.0), At(0.0, 1.0)});
  AddRows();
  CAreaRow subtotal;
  subtotal.kind = kSubtotalRow;
  subtotal.lengthX = -123456.0;  // never measured; would widen the column if it counted
  areaRows.rows.push_back(subtotal);
  triangleEdges = Chain({At(0.0, 0.0), At(1.0, 0.0), At(1.0, 345.0)});
  AddRows();
  // Runs once after the last layer, because the column widths are known only when every row
  // exists; the first layer's text depends on the 345 that came in the second.
  BuildFormulaTexts(areaRows, RunSettingsOf(document), ConvertSheetTexts());
  // Integer digits of the widest length in each column: 12.5 gives 2 and 345.0 gives 3. So 1.0
  // gets one blank in the first column and two more than 345.0 in the second. Triangles add the
  // division by 2, and the subtotal's text stays empty.
  EXPECT_EQ(areaRows.widestX, 2);
  EXPECT_EQ(areaRows.widestY, 3);
  EXPECT_EQ(areaRows.rows[0].formulaText, "12.5  *     1.0");
  EXPECT_EQ(areaRows.rows[1].formulaText, "");
  EXPECT_EQ(areaRows.rows[2].formulaText, " 1.0  *   345.0  /  2");
}

TEST_F(FigureTables, DigitSettingsFarOutOfRangeStillGiveShortTexts) {
  // Pairs both ends of the int range in the digit settings, each way round, so digits taken
  // unchecked, or doubled for the raw text, would overflow or ask for an enormous number of
  // decimals.
  for (const Settings settings : {Settings{INT_MAX, ROUND_HALF_UP, INT_MIN, ROUND_UP},
                                  Settings{INT_MIN, ROUND_TRUNCATE, INT_MAX, ROUND_NONE}}) {
    Use(settings);
    rectangleEdges = Chain({At(0.0, 0.0), At(1.5, 0.0), At(1.5, 2.0), At(0.0, 2.0)});
    triangleEdges = Chain({At(0.0, 0.0), At(1.5, 0.0), At(1.5, 2.0)});
    AddRows();
  }
  // Two passes with one rectangle and one triangle each.
  ASSERT_EQ(areaRows.rows.size(), 4u);
  for (const CAreaRow& row : areaRows.rows) {
    // The area texts were made under each pass's own settings, but SideText formats with the
    // document's current ones, which here are those of the last pass.
    for (const std::string& text :
         {SideText(row.lengthX), SideText(row.lengthY), row.productText, row.rawProductText}) {
      EXPECT_LE(text.size(), 24u) << text;
      EXPECT_FALSE(text.empty());
    }
  }
}

}  // namespace
}  // namespace qx
