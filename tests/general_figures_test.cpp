#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/output_file.h"
#include "app/sheet_text_conversion.h"
#include "areas/area_row.h"
#include "areas/figure_table.h"
#include "areas/formula_texts.h"
#include "drawing/drawing.h"
#include "figures/figure.h"
#include "numbers/rounding.h"
#include "output/area_output.h"
#include "settings/qx_doc.h"
#include "settings/run_settings_of.h"
#include "support/fakes.h"

namespace qx {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Points as the host writes them: x first.
CDPoint At(double x, double y) { return CDPoint(y, x); }

// A host coordinate in metres as the reader keeps it: rounded half up to 5 decimals.
double AsRead(double metres) { return SnapHalfUp(metres, 5); }

double Shoelace(const std::vector<CDPoint>& corners) {
  double twice = 0.0;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const CDPoint& p = corners[k];
    const CDPoint& q = corners[(k + 1) % corners.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return std::fabs(twice) * 0.5;
}

// The figure as a recognition hands it over: sides from the top-left corner (greatest y, then
// smallest x) clockwise, each from p2 to p1.
CFigure Recognised(FigureShape shape, std::vector<CDPoint> corners) {
  double twice = 0.0;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const CDPoint& p = corners[k];
    const CDPoint& q = corners[(k + 1) % corners.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  if (twice > 0.0) std::reverse(corners.begin(), corners.end());
  const auto top = std::min_element(corners.begin(), corners.end(), [](auto& a, auto& b) {
    return a.y > b.y || (a.y == b.y && a.x < b.x);
  });
  std::rotate(corners.begin(), top, corners.end());
  CFigure figure;
  figure.shape = shape;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    figure.corners[k] = corners[k];
    figure.solid[k] = true;
  }
  return figure;
}

// Corners turned by `degrees` about the origin and moved by (dx, dy), as read.
std::vector<CDPoint> Turned(const std::vector<CDPoint>& corners, double degrees, double dx,
                            double dy) {
  const double c = std::cos(degrees * kPi / 180);
  const double s = std::sin(degrees * kPi / 180);
  std::vector<CDPoint> turned;
  for (const CDPoint& p : corners) {
    turned.push_back(At(AsRead(p.x * c - p.y * s + dx), AsRead(p.x * s + p.y * c + dy)));
  }
  return turned;
}

std::vector<CDPoint> Box(double x0, double y0, double x1, double y1) {
  return {At(x0, y0), At(x1, y0), At(x1, y1), At(x0, y1)};
}

// How far the rounded lengths may move an area: each length by half a unit of the last factor
// digit, and the area by half a unit of the last product digit, with two digits each.
double RoundingAllowance(const CAreaRow& row, bool triangle) {
  const double half = 0.005;
  const double lengths = row.lengthX * half + row.lengthY * half + half * half;
  return (triangle ? 0.5 : 1.0) * lengths + half;
}

class GeneralFigures : public testing::Test {
 protected:
  GeneralFigures() {
    document.settingValues[kFactorDigits] = 2;
    document.settingValues[kFactorRounding] = ROUND_HALF_UP;
    document.settingValues[kProductDigits] = 2;
    document.settingValues[kProductRounding] = ROUND_HALF_UP;
    document.settingValues[kMultiplicationSign] = 0;
  }
  const std::vector<CAreaRow>& RowsOf(const std::vector<CFigure>& figures) {
    AddFigureRows(figures, areaRows, RunSettingsOf(document));
    BuildFormulaTexts(areaRows, RunSettingsOf(document), ConvertSheetTexts());
    return areaRows.rows;
  }

  test::CMemoryFileSystem files;
  CQXDoc document{files};
  CAreaRowList areaRows;
};

// ---- general triangles -------------------------------------------------------------------------

struct TriangleCase {
  const char* name;
  std::vector<CDPoint> corners;  // in any order
  std::size_t basePosition;      // of the longest side, counted from the top-left corner
  double base;
  double height;
  const char* formula;
  const char* product;
};
void PrintTo(const TriangleCase& c, std::ostream* out) { *out << c.name; }

class GeneralTriangles : public GeneralFigures, public testing::WithParamInterface<TriangleCase> {};

TEST_P(GeneralTriangles, BaseIsTheLongestSideAndHeightTwiceTheAreaOverIt) {
  const TriangleCase& c = GetParam();
  const CFigure figure = Recognised(FigureShape::kGeneralTriangle, c.corners);
  const CAreaRow& row = RowsOf({figure}).at(0);
  EXPECT_EQ(row.Kind(), kTriangleRow);
  double longest = 0.0;
  for (std::size_t k = 0; k < 3; ++k) longest = std::max(longest, SideLength(figure, k));
  EXPECT_EQ(SideLength(figure, c.basePosition), longest);
  EXPECT_DOUBLE_EQ(row.lengthX, c.base);
  EXPECT_DOUBLE_EQ(row.lengthY, c.height);
  EXPECT_EQ(row.rawProduct, (row.lengthY * row.lengthX) * 0.5);
  EXPECT_EQ(row.formulaText, c.formula);
  EXPECT_EQ(row.productText, c.product);
  EXPECT_NEAR(row.product, Shoelace(c.corners), RoundingAllowance(row, true));
  double centreX = 0.0, centreY = 0.0;
  for (const CDPoint& p : c.corners) {
    centreX += p.x * 1000 / 3;
    centreY += p.y * 1000 / 3;
  }
  EXPECT_NEAR(row.centreX, centreX, 1e-9);
  EXPECT_NEAR(row.centreY, centreY, 1e-9);
}

// The 3-4-5 triangle: base 5 from (0, 0) to (3, 4), apex 2 from it, turned in four ways and
// mirrored, so that the top-left corner puts the base first, second and third.
INSTANTIATE_TEST_SUITE_P(
    Shapes, GeneralTriangles,
    testing::Values(TriangleCase{"ApexUpLeftBaseFirst",
                                 {At(0, 0), At(3, 4), At(-0.52, 2.64)},
                                 0,
                                 5,
                                 2,
                                 "5.00  x   2.00  /  2",
                                 "5.00"},
                    TriangleCase{"TurnedQuarterBaseFirst",
                                 {At(0, 0), At(-4, 3), At(-2.64, -0.52)},
                                 0,
                                 5,
                                 2,
                                 "5.00  x   2.00  /  2",
                                 "5.00"},
                    TriangleCase{"TurnedHalfBaseThird",
                                 {At(0, 0), At(-3, -4), At(0.52, -2.64)},
                                 2,
                                 5,
                                 2,
                                 "5.00  x   2.00  /  2",
                                 "5.00"},
                    TriangleCase{"TurnedThreeQuartersBaseSecond",
                                 {At(0, 0), At(4, -3), At(2.64, 0.52)},
                                 1,
                                 5,
                                 2,
                                 "5.00  x   2.00  /  2",
                                 "5.00"},
                    TriangleCase{"MirroredBaseThird",
                                 {At(0, 0), At(-3, 4), At(0.52, 2.64)},
                                 2,
                                 5,
                                 2,
                                 "5.00  x   2.00  /  2",
                                 "5.00"},
                    // Obtuse at the top corner: the horizontal base below is longest.
                    TriangleCase{"ObtuseHorizontalBaseSecond",
                                 {At(0, 1), At(4, 0), At(-2, 0)},
                                 1,
                                 6,
                                 1,
                                 "6.00  x   1.00  /  2",
                                 "3.00"},
                    // Obtuse at (1, 4.8); base sqrt(61) = 7.8102, height 3.8 / sqrt(61) = 0.4865:
                    // the rounded lengths make 1.91 of the 1.90 the corners enclose.
                    TriangleCase{"ObtuseSlopingBaseThird",
                                 {At(0, 5), At(1, 4.8), At(6, 0)},
                                 2,
                                 7.81,
                                 0.49,
                                 "7.81  x   0.49  /  2",
                                 "1.91"},
                    // Two equal longest sides: the first from the top-left corner is the base.
                    TriangleCase{"IsoscelesTieTakesTheFirst",
                                 {At(0, 4), At(1.5, 0), At(-1.5, 0)},
                                 0,
                                 4.27,
                                 2.81,
                                 "4.27  x   2.81  /  2",
                                 "6.00"}),
    [](const testing::TestParamInfo<TriangleCase>& row) { return std::string(row.param.name); });

TEST_F(GeneralFigures, EqualLongestSidesPutTheBaseAtTheTopLeftCorner) {
  document.settingValues[kShowSideLengths] = 1;
  const CAreaRow& row =
      RowsOf({Recognised(FigureShape::kGeneralTriangle, {At(0, 4), At(1.5, 0), At(-1.5, 0)})})
          .at(0);
  const auto* marks = std::get_if<CBaseAndHeightMarks>(&row.sideMarks);
  ASSERT_NE(marks, nullptr);
  EXPECT_EQ(marks->baseStart, (CHostPoint{0, 4000}));
  EXPECT_EQ(marks->baseEnd, (CHostPoint{1500, 0}));
  EXPECT_EQ(marks->apex, (CHostPoint{-1500, 0}));
}

// A right triangle handed over as such keeps its legs, X first; as a general one its
// hypotenuse is the base.
TEST_F(GeneralFigures, RightTriangleKeepsItsLegsUnlessHandedOverAsGeneral) {
  const std::vector<CDPoint> corners = {At(0, 0), At(4, 0), At(4, 3)};
  const std::vector<CAreaRow>& rows = RowsOf({Recognised(FigureShape::kTriangle, corners),
                                              Recognised(FigureShape::kGeneralTriangle, corners)});
  EXPECT_EQ(rows.at(0).formulaText, "4.00  x   3.00  /  2");
  EXPECT_EQ(rows.at(1).formulaText, "5.00  x   2.40  /  2");
  EXPECT_EQ(rows.at(0).productText, rows.at(1).productText);
}

// ---- turned rectangles ------------------------------------------------------------------------

struct TurnedCase {
  const char* name;
  double degrees;  // counter-clockwise
  const char* formula;
};
void PrintTo(const TurnedCase& c, std::ostream* out) { *out << c.name; }

class TurnedRectangles : public GeneralFigures, public testing::WithParamInterface<TurnedCase> {};

// A 6 x 3 rectangle centred on (10, 5), its corners rounded as the reader rounds them.  Turned
// counter-clockwise its top corner is the upper end of the short side; clockwise, of the long one.
TEST_P(TurnedRectangles, FirstLengthIsTheSideFromTheTopLeftCorner) {
  const std::vector<CDPoint> corners = Turned(Box(-3, -1.5, 3, 1.5), GetParam().degrees, 10, 5);
  const CAreaRow& row = RowsOf({Recognised(FigureShape::kTurnedRectangle, corners)}).at(0);
  EXPECT_EQ(row.Kind(), kRectangleRow);
  EXPECT_EQ(row.formulaText, GetParam().formula);
  EXPECT_EQ(row.productText, "18.00");
  EXPECT_EQ(row.rawProduct, row.lengthX * row.lengthY);
  EXPECT_NEAR(row.product, Shoelace(corners), RoundingAllowance(row, false));
  EXPECT_NEAR(row.centreX, 10000, 0.01);
  EXPECT_NEAR(row.centreY, 5000, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, TurnedRectangles,
    testing::Values(TurnedCase{"HalfADegree", 0.5, "3.00  x   6.00"},
                    TurnedCase{"TwentyThreeAndAHalf", 23.5, "3.00  x   6.00"},
                    TurnedCase{"FortyFive", 45, "3.00  x   6.00"},
                    TurnedCase{"AlmostUpright", 89.9, "3.00  x   6.00"},
                    TurnedCase{"ClockwiseTwentyThreeAndAHalf", -23.5, "6.00  x   3.00"}),
    [](const testing::TestParamInfo<TurnedCase>& row) { return std::string(row.param.name); });

// ---- plans ------------------------------------------------------------------------------------

// An L-shaped house turned by 23.5 degrees, divided into an 8 x 4 wing and a 4 x 5 one.
TEST_F(GeneralFigures, TurnedLShapedHouseInTwoRectanglesAddsUpToItsOutline) {
  const auto turned = [](std::vector<CDPoint> corners) { return Turned(corners, 23.5, 20, 10); };
  const std::vector<CAreaRow>& rows =
      RowsOf({Recognised(FigureShape::kTurnedRectangle, turned(Box(0, 0, 8, 4))),
              Recognised(FigureShape::kTurnedRectangle, turned(Box(0, 4, 4, 9)))});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].formulaText, "4.00  x   8.00");
  EXPECT_EQ(rows[1].formulaText, "5.00  x   4.00");
  const std::vector<CDPoint> outline =
      turned({At(0, 0), At(8, 0), At(8, 4), At(4, 4), At(4, 9), At(0, 9)});
  EXPECT_EQ(rows[0].product + rows[1].product, 52.0);
  EXPECT_NEAR(rows[0].product + rows[1].product, Shoelace(outline),
              RoundingAllowance(rows[0], false) + RoundingAllowance(rows[1], false));
}

// A site of seven corners divided from one corner into five triangles, as surveyors measure it.
TEST_F(GeneralFigures, SiteInFiveTrianglesAddsUpToItsOutlineWithinTheRounding) {
  const std::vector<CDPoint> site = {At(0, 0),       At(18.2, -1.5), At(27.4, 6.3), At(25.1, 19.8),
                                     At(14.6, 24.3), At(3.2, 21.7),  At(-2.8, 10.4)};
  std::vector<CFigure> triangles;
  for (std::size_t k = 1; k + 1 < site.size(); ++k) {
    triangles.push_back(Recognised(FigureShape::kGeneralTriangle, {site[0], site[k], site[k + 1]}));
  }
  const std::vector<CAreaRow>& rows = RowsOf(triangles);
  ASSERT_EQ(rows.size(), 5u);
  double total = 0.0;
  double allowance = 0.0;
  for (const CAreaRow& row : rows) {
    total += row.product;
    allowance += RoundingAllowance(row, true);
  }
  EXPECT_NEAR(total, Shoelace(site), allowance);
}

// ---- side lengths -----------------------------------------------------------------------------

using Lines = std::vector<std::string>;

// The side-length block of the first figure row, from its text kind line to the closing one.
Lines SideLengthBlock(const Lines& lines) {
  const auto start = std::find_if(lines.begin() + 4, lines.end(),
                                  [](const std::string& line) { return line.rfind("cn", 0) == 0; });
  if (start == lines.end()) return {};
  const auto end = std::find_if(start + 1, lines.end(),
                                [](const std::string& line) { return line.rfind("cn", 0) == 0; });
  return Lines(start, end == lines.end() ? end : end + 1);
}

class SlantedSideLengths : public GeneralFigures {
 protected:
  SlantedSideLengths() {
    document.settingValues[kShowSideLengths] = 1;
    document.settingValues[kSideLengthOffset] = 30;
    document.settingValues[kSideLengthTextKind] = 0;
    document.settingValues[kTextKind] = 3;
    drawing.scales.fill(10);
    drawing.textHeight[3] = 2.5;
    drawing.textWidth[3] = 2.5;
    drawing.firstTextKind = "1";
  }
  Lines BlockOf(const std::vector<CAreaRow>& rows) {
    CAreaRowList list;
    list.rows = rows;
    ReplaceOutputFile(files, [&](ITextSink& sink) {
      WriteAreaOutput(drawing, list, RunSettingsOf(document), ConvertSheetTexts(), "", sink);
    });
    return SideLengthBlock(test::SplitCrLf(files.files[kOutputFileName]));
  }

  CDrawing drawing;
};

// The 3-4-5 triangle: its base from (3000, 4000) to the origin faces down and right, so its text
// moves 30 up and left along the normal (-0.8, 0.6); the height runs from the apex to its foot
// (1080, 1440), and its text moves 30 towards the base's longer part.
TEST_F(SlantedSideLengths, GeneralTriangleShowsItsBaseAndItsDrawnHeight) {
  const CFigure triangle =
      Recognised(FigureShape::kGeneralTriangle, {At(0, 0), At(3, 4), At(-0.52, 2.64)});
  EXPECT_EQ(BlockOf(RowsOf({triangle})),
            (Lines{"cn3", "cc1", "ch 1476.000000 2018.000000 60.000000 80.000000 \"5.00", "lt9",
                   "-520.000000 2640.000000 1080.000000 1440.000000", "lt1", "cc1",
                   "ch 298.000000 2064.000000 80.000000 -60.000000 \"2.00", "cn3"}));
}

// A 5 x 2.5 rectangle turned so that its sides run along (0.8, -0.6) and (-0.6, -0.8) from its
// top corner (1500, 3000): both sides it labels face down and right.
TEST_F(SlantedSideLengths, TurnedRectangleShowsItsFirstTwoSidesAlongThem) {
  const CFigure rectangle =
      Recognised(FigureShape::kTurnedRectangle, {At(1.5, 3), At(5.5, 0), At(4, -2), At(0, 1)});
  const Lines expected = {"cn3",
                          "cc1",
                          "ch 3482.000000 1476.000000 80.000000 -60.000000 \"5.00",
                          "cc1",
                          "ch 4726.000000 -982.000000 60.000000 80.000000 \"2.50",
                          "cn3"};
  EXPECT_EQ(BlockOf(RowsOf({rectangle})), expected);
  document.settingValues[kOutsideSideLengths] = 1;
  EXPECT_EQ(BlockOf(areaRows.rows), expected);
}

// A base shorter than the others cannot come from a table, which takes the longest; a row with
// its foot beyond the base still draws the base's line on to the foot.
TEST_F(SlantedSideLengths, FootBeyondTheBaseExtendsTheBaseLine) {
  CAreaRow row;
  row.kind = kTriangleRow;
  row.sideMarks = CBaseAndHeightMarks{{0, 0}, {1000, 0}, {1500, 1000}, {1500, 0}};
  row.centreX = 833;
  row.centreY = 333;
  row.lengthX = 1.0;
  row.lengthY = 1.0;
  const Lines block = BlockOf({row});
  ASSERT_GE(block.size(), 6u);
  EXPECT_EQ(Lines(block.begin() + 2, block.begin() + 6),
            (Lines{"ch 500.000000 30.000000 100 0 \"1.00", "lt9",
                   "1500.000000 1000.000000 1500.000000 0.000000",
                   "1000.000000 0.000000 1500.000000 0.000000"}));
}

}  // namespace
}  // namespace qx
