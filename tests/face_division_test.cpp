// Faces that are neither triangles nor rectangles, divided for the user, and lines that lean by
// a hair, straightened: the shapes users draw, against what a designer would count by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "areas/figure_table.h"
#include "figures/faces/face_recognition.h"
#include "numbers/rounding.h"
#include "support/drawing_generator.h"
#include "support/figure_area.h"

namespace qx::test {
namespace {

using CCorners = COutline;

CPlan Outline(const CCorners& corners) { return OutlinePlan(corners); }

double Cross(double ox, double oy, double ax, double ay, double bx, double by) {
  return (ax - ox) * (by - oy) - (ay - oy) * (bx - ox);
}

// In reader units squared, counter-clockwise positive.
double ShoelaceArea(const CCorners& corners) {
  double sum = 0.0;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const auto& [x1, y1] = corners[k];
    const auto& [x2, y2] = corners[(k + 1) % corners.size()];
    sum += x1 * y2 - x2 * y1;
  }
  return sum * 0.5e-6;
}

// Strictly inside a figure (all are convex, sides clockwise) or an outline (even-odd).
bool InFigure(const CFigure& figure, double x, double y) {
  for (std::size_t k = 0; k < figure.SideCount(); ++k) {
    const CDPoint& p = figure.SideStart(k);
    const CDPoint& q = figure.SideEnd(k);
    if (Cross(p.x, p.y, q.x, q.y, x, y) >= 0.0) return false;
  }
  return true;
}

bool InOutline(const CCorners& corners, double x, double y) {
  bool inside = false;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const double x1 = corners[k].first * 0.001, y1 = corners[k].second * 0.001;
    const double x2 = corners[(k + 1) % corners.size()].first * 0.001;
    const double y2 = corners[(k + 1) % corners.size()].second * 0.001;
    if ((y1 > y) != (y2 > y) && x < x1 + (y - y1) * (x2 - x1) / (y2 - y1)) inside = !inside;
  }
  return inside;
}

// The figures tile the outline: their areas add up to its area, and points sampled off the
// lattice of the corners lie in exactly one figure when inside the outline, else in none.
::testing::AssertionResult Tiles(const CLayerRecognition& result, const CCorners& corners) {
  if (!result.Ok()) return ::testing::AssertionFailure() << "problem " << int(result.problem);
  double total = 0.0, minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  for (const CFigure& figure : result.figures) total += FigureArea(figure);
  const double area = std::fabs(ShoelaceArea(corners));
  if (std::fabs(total - area) > 1e-9 * area) {
    return ::testing::AssertionFailure() << "figures " << total << ", outline " << area;
  }
  for (const auto& [x, y] : corners) {
    minX = std::min(minX, x * 0.001), maxX = std::max(maxX, x * 0.001);
    minY = std::min(minY, y * 0.001), maxY = std::max(maxY, y * 0.001);
  }
  for (int i = 0; i < 97; ++i) {
    for (int j = 0; j < 97; ++j) {
      const double x = minX + (maxX - minX) * (i + 0.37) / 97,
                   y = minY + (maxY - minY) * (j + 0.61) / 97;
      int holding = 0;
      for (const CFigure& figure : result.figures) holding += InFigure(figure, x, y) ? 1 : 0;
      if (holding != (InOutline(corners, x, y) ? 1 : 0)) {
        return ::testing::AssertionFailure()
               << x << "," << y << " lies in " << holding << " figures";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

int Count(const CLayerRecognition& result, FigureShape shape) {
  int count = 0;
  for (const CFigure& figure : result.figures) count += figure.shape == shape ? 1 : 0;
  return count;
}

struct COrthogonalCase {
  std::string name;
  CCorners corners;  // counter-clockwise or clockwise, host units
  int rectangles;    // the fewest that tile it
};
void PrintTo(const COrthogonalCase& row, std::ostream* out) { *out << row.name; }

// A stair of `steps` steps, 1 m each way, going up to the right.
CCorners Stair(int steps) {
  CCorners c{{0, 0}, {steps * 1000.0, 0}};
  for (int k = steps; k >= 1; --k) {
    c.push_back({k * 1000.0, k * 1000.0});
    c.push_back({(k - 1) * 1000.0, k * 1000.0});
  }
  return c;
}

CCorners Comb(int teeth) { return CombOutline(teeth); }

class DividedOrthogonal : public ::testing::TestWithParam<COrthogonalCase> {};

TEST_P(DividedOrthogonal, TakesTheFewestRectanglesAndDrawsTheCutsBetweenThem) {
  const COrthogonalCase& row = GetParam();
  const CLayerRecognition result = RecognizeFaces(PlanSegments(Outline(row.corners), 0), {});
  ASSERT_TRUE(Tiles(result, row.corners));
  EXPECT_EQ(Count(result, FigureShape::kRectangle), row.rectangles);
  EXPECT_EQ(result.figures.size(), static_cast<std::size_t>(row.rectangles));
  // Without holes every cut divides one piece in two.
  EXPECT_EQ(result.cuts.size(), static_cast<std::size_t>(row.rectangles - 1));
  for (const CSegment& cut : result.cuts) EXPECT_EQ(cut.kind, kDivision);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, DividedOrthogonal,
    ::testing::Values(
        COrthogonalCase{
            "L", {{0, 0}, {8000, 0}, {8000, 3000}, {4000, 3000}, {4000, 8000}, {0, 8000}}, 2},
        COrthogonalCase{"T",
                        {{3000, 0},
                         {5000, 0},
                         {5000, 4000},
                         {8000, 4000},
                         {8000, 6000},
                         {0, 6000},
                         {0, 4000},
                         {3000, 4000}},
                        2},
        COrthogonalCase{"U",
                        {{0, 0},
                         {10000, 0},
                         {10000, 8000},
                         {7000, 8000},
                         {7000, 4000},
                         {3000, 4000},
                         {3000, 8000},
                         {0, 8000}},
                        3},
        // Two reflex corners facing each other: one chord resolves both.
        COrthogonalCase{"H",
                        {{0, 0},
                         {2000, 0},
                         {2000, 3000},
                         {6000, 3000},
                         {6000, 0},
                         {8000, 0},
                         {8000, 8000},
                         {6000, 8000},
                         {6000, 5000},
                         {2000, 5000},
                         {2000, 8000},
                         {0, 8000}},
                        3},
        // A plus: four reflex corners, four chords of which two meet none of the other two.
        COrthogonalCase{"Plus",
                        {{3000, 0},
                         {5000, 0},
                         {5000, 3000},
                         {8000, 3000},
                         {8000, 5000},
                         {5000, 5000},
                         {5000, 8000},
                         {3000, 8000},
                         {3000, 5000},
                         {0, 5000},
                         {0, 3000},
                         {3000, 3000}},
                        3},
        COrthogonalCase{"StairOfFour", Stair(4), 4}, COrthogonalCase{"CombOfFive", Comb(5), 6},
        // Drawn clockwise: the face is the same.
        COrthogonalCase{"LClockwise",
                        {{0, 8000}, {4000, 8000}, {4000, 3000}, {8000, 3000}, {8000, 0}, {0, 0}},
                        2}),
    [](const ::testing::TestParamInfo<COrthogonalCase>& c) { return c.param.name; });

TEST(DividedOrthogonal, TheLongerCutIsDrawnAndTheRowsAreTabledLikeDrawnOnes) {
  // The wing is 4 m wide above a 3 m deep main block: its 4 m cut keeps the block whole.
  const CCorners l{{0, 0}, {8000, 0}, {8000, 3000}, {4000, 3000}, {4000, 8000}, {0, 8000}};
  const CLayerRecognition result = RecognizeFaces(PlanSegments(Outline(l), 0), {});
  ASSERT_EQ(result.cuts.size(), 1u);
  EXPECT_EQ(result.cuts[0].p2, CDPoint(3, 4));
  EXPECT_EQ(result.cuts[0].p1, CDPoint(3, 0));
  ASSERT_EQ(result.figures.size(), 2u);
  // Numbered top to bottom: the wing, whose bottom side is the cut alone, then the block,
  // whose top side is solid where the outline runs along it.
  EXPECT_EQ(result.figures[0].corners[0], CDPoint(8, 0));
  EXPECT_TRUE(result.figures[0].solid[1]);
  EXPECT_FALSE(result.figures[0].solid[2]);
  EXPECT_EQ(result.figures[1].corners[0], CDPoint(3, 0));
  EXPECT_TRUE(result.figures[1].solid[0]);
}

TEST(DividedOrthogonal, WithAutoDivisionOffTheFaceIsTheErrorItWas) {
  CFaceOptions options;
  options.autoDivision = false;
  const CLayerRecognition result = RecognizeFaces(
      PlanSegments(
          Outline({{0, 0}, {8000, 0}, {8000, 3000}, {4000, 3000}, {4000, 8000}, {0, 8000}}), 0),
      options);
  EXPECT_EQ(result.problem, LayerProblem::kBadFace);
  EXPECT_TRUE(result.cuts.empty());
}

struct CCutCornerCase {
  std::string name;
  CCorners corners;
  int rectangles;
  int rightTriangles;
};
void PrintTo(const CCutCornerCase& row, std::ostream* out) { *out << row.name; }

class DividedCutCorners : public ::testing::TestWithParam<CCutCornerCase> {};

TEST_P(DividedCutCorners, TakeOffRightTrianglesAndRectanglesNotAFan) {
  const CCutCornerCase& row = GetParam();
  const CLayerRecognition result = RecognizeFaces(PlanSegments(Outline(row.corners), 0), {});
  ASSERT_TRUE(Tiles(result, row.corners));
  EXPECT_EQ(Count(result, FigureShape::kRectangle), row.rectangles);
  EXPECT_EQ(Count(result, FigureShape::kTriangle), row.rightTriangles);
  EXPECT_EQ(result.figures.size(), static_cast<std::size_t>(row.rectangles + row.rightTriangles));
}

INSTANTIATE_TEST_SUITE_P(
    Faces, DividedCutCorners,
    ::testing::Values(
        CCutCornerCase{
            "OneCutCorner", {{0, 0}, {10000, 0}, {10000, 6000}, {8000, 8000}, {0, 8000}}, 2, 1},
        CCutCornerCase{"TwoCutCornersOnOneSide",
                       {{0, 0}, {10000, 0}, {10000, 6000}, {8000, 8000}, {2000, 8000}, {0, 6000}},
                       2,
                       2},
        CCutCornerCase{"TwoCutCornersOpposite",
                       {{2000, 0}, {10000, 0}, {10000, 6000}, {8000, 8000}, {0, 8000}, {0, 2000}},
                       3,
                       2},
        // A trapezoid's slanted ends are cut corners of a rectangle: one rectangle.
        CCutCornerCase{"Trapezoid", {{0, 0}, {4000, 0}, {3000, 2000}, {1000, 2000}}, 1, 2},
        // A room with one slanted wall all along one side.
        CCutCornerCase{"SlantedWall", {{0, 0}, {6000, 0}, {6000, 3000}, {0, 4000}}, 1, 1}),
    [](const ::testing::TestParamInfo<CCutCornerCase>& c) { return c.param.name; });

CCorners Site(int corners, bool concave) { return SiteOutline(corners, concave); }

struct CSiteCase {
  std::string name;
  CCorners corners;
};
void PrintTo(const CSiteCase& row, std::ostream* out) { *out << row.name; }

std::vector<CSiteCase> SiteCases() {
  std::vector<CSiteCase> rows;
  for (int n = 5; n <= 12; ++n) rows.push_back({"Convex" + std::to_string(n), Site(n, false)});
  for (int n = 6; n <= 12; n += 2) rows.push_back({"Concave" + std::to_string(n), Site(n, true)});
  return rows;
}

class DividedSites : public ::testing::TestWithParam<CSiteCase> {};

TEST_P(DividedSites, AreTriangulatedAndEveryRowMeasuresItsTriangle) {
  const CCorners& corners = GetParam().corners;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const auto& [x1, y1] = corners[k];
    const auto& [x2, y2] = corners[(k + 1) % corners.size()];
    ASSERT_TRUE(x1 != x2 && y1 != y2) << "side " << k << " lies along an axis";
  }
  const CLayerRecognition result = RecognizeFaces(PlanSegments(Outline(corners), 0), {});
  ASSERT_TRUE(Tiles(result, corners));
  EXPECT_EQ(result.figures.size(), corners.size() - 2);
  EXPECT_EQ(result.cuts.size(), corners.size() - 3);
  CRunSettings unrounded;
  unrounded.factor.digits = 15;
  unrounded.product.digits = 15;
  // A row takes a general triangle's base and height to 0.1 mm, which moves its area by at
  // most half of 0.00005 times their sum.
  double rows = 0.0, allowed = 0.0;
  for (const CFigure& figure : result.figures) {
    ASSERT_TRUE(IsTriangle(figure.shape));
    const CAreaRow row = RowOf(figure, unrounded);
    const double grid = 0.5 * 0.00005 * (row.lengthX + row.lengthY + 0.00005);
    EXPECT_NEAR(row.rawProduct, FigureArea(figure), 1e-9 * FigureArea(figure) + grid);
    rows += row.rawProduct;
    allowed += grid;
  }
  EXPECT_NEAR(rows, ShoelaceArea(corners), 1e-9 * ShoelaceArea(corners) + allowed);
}

INSTANTIATE_TEST_SUITE_P(Faces, DividedSites, ::testing::ValuesIn(SiteCases()),
                         [](const ::testing::TestParamInfo<CSiteCase>& c) { return c.param.name; });

TEST(DividedSites, TheTriangulationKeepsTheSmallestAngleLarge) {
  // A long thin hexagon: the fan from one corner would make slivers; the best triangulation's
  // smallest angle is far larger.
  const CCorners hexagon{{0, 0},     {6000, -500}, {12000, -600},
                         {18000, 0}, {12000, 700}, {6000, 600}};
  const CLayerRecognition result = RecognizeFaces(PlanSegments(Outline(hexagon), 0), {});
  ASSERT_TRUE(Tiles(result, hexagon));
  double smallest = 1.0;
  for (const CFigure& f : result.figures) {
    for (std::size_t k = 0; k < 3; ++k) {
      const CDPoint& a = f.SideStart(k);
      const CDPoint& b = f.SideEnd(k);
      const CDPoint& c = f.SideEnd((k + 1) % 3);
      const double ux = a.x - b.x, uy = a.y - b.y, vx = c.x - b.x, vy = c.y - b.y;
      const double sine =
          std::fabs(ux * vy - uy * vx) / std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
      smallest = std::min(smallest, sine);
    }
  }
  // The fan from (0, 0) has an angle of about 0.9 degrees; the best one over 5.
  EXPECT_GT(smallest, std::sin(5.0 * 3.141592653589793 / 180));
}

struct CRefusedCase {
  std::string name;
  CPlan plan;
  LayerProblem problem;
};
void PrintTo(const CRefusedCase& row, std::ostream* out) { *out << row.name; }

CPlan Join(CPlan a, const CPlan& b) {
  a.lines.insert(a.lines.end(), b.lines.begin(), b.lines.end());
  return a;
}

CPlan WithDivision(CPlan plan, double x1, double y1, double x2, double y2) {
  plan.Division(0, x1, y1, x2, y2);
  return plan;
}

class NotDivided : public ::testing::TestWithParam<CRefusedCase> {};

TEST_P(NotDivided, StaysTheErrorItIs) {
  const CLayerRecognition result = RecognizeFaces(PlanSegments(GetParam().plan, 0), {});
  EXPECT_EQ(result.problem, GetParam().problem);
  EXPECT_TRUE(result.figures.empty());
  EXPECT_TRUE(result.cuts.empty());
}

const CCorners kSquare{{0, 0}, {9000, 0}, {9000, 9000}, {0, 9000}};
const CCorners kInner{{3000, 3000}, {6000, 3000}, {6000, 6000}, {3000, 6000}};

INSTANTIATE_TEST_SUITE_P(
    Faces, NotDivided,
    ::testing::Values(
        // The inner outline may be a courtyard or a building on the site's layer.
        CRefusedCase{"CourtyardHouse", Join(Outline(kSquare), Outline(kInner)),
                     LayerProblem::kBadFace},
        CRefusedCase{"BuildingInsideItsSite",
                     Join(Outline({{0, 0}, {20000, -3000}, {26000, 12000}, {4000, 15000}}),
                          Outline({{6000, 3000}, {14000, 3000}, {14000, 9000}, {6000, 9000}})),
                     LayerProblem::kBadFace},
        // A division line from the courtyard to the outer wall: the face touches itself there.
        CRefusedCase{"FaceTouchingItself",
                     WithDivision(Join(Outline(kSquare), Outline(kInner)), 0, 4500, 3000, 4500),
                     LayerProblem::kBadFace},
        CRefusedCase{"OpenOutline",
                     [] {
                       CPlan p;
                       p.Solid(0, 0, 0, 8000, 0);
                       p.Solid(0, 8000, 0, 8000, 3000);
                       p.Solid(0, 8000, 3000, 4000, 3000);
                       p.Solid(0, 4000, 3000, 4000, 8000);
                       p.Solid(0, 4000, 8000, 0, 8000);
                       return p;
                     }(),
                     LayerProblem::kOpenOutline}),
    [](const ::testing::TestParamInfo<CRefusedCase>& c) { return c.param.name; });

// ---- straightening

// Seven rooms of an imported plan, each its own closed outline, whose east wall (x = 10 m)
// leans by 0.2 mm over its 7.28 m: the rooms on it are trapezoids by a hair.
CPlan LeaningImportedPlan() {
  CPlan plan;
  // West x, bottom y, top y, and the east wall's x at the top and at the bottom.
  auto room = [&](double x0, double y0, double y1, double eastTop, double eastBottom) {
    plan.Solid(0, x0, y0, eastBottom, y0);
    plan.Solid(0, eastBottom, y0, eastTop, y1);
    plan.Solid(0, eastTop, y1, x0, y1);
    plan.Solid(0, x0, y1, x0, y0);
  };
  room(0, 0, 3640, 3000, 3000);
  room(3000, 0, 3640, 6000, 6000);
  room(6000, 0, 3640, 10000.1, 10000);
  room(0, 3640, 7280, 4000, 4000);
  room(4000, 3640, 7280, 7000, 7000);
  room(7000, 3640, 7280, 10000.2, 10000.1);
  room(-2000, 0, 3350, 0, 0);
  return plan;
}

double RoundedTotal(const CLayerRecognition& result) {
  CRunSettings settings;
  settings.factor.digits = 2;
  settings.factor.code = 2;
  settings.product.digits = 2;
  settings.product.code = 2;
  double total = 0.0;
  for (const CFigure& figure : result.figures) total += RowOf(figure, settings).product;
  return total;
}

TEST(Straightening, TheLeaningImportedPlanGivesItsSevenRectangles) {
  for (bool divide : {true, false}) {
    CFaceOptions options;
    options.autoDivision = divide;
    const CLayerRecognition result =
        RecognizeFaces(PlanSegments(LeaningImportedPlan(), 0), options);
    ASSERT_TRUE(result.Ok()) << divide;
    EXPECT_EQ(Count(result, FigureShape::kRectangle), 7);
    EXPECT_EQ(result.figures.size(), 7u);
    EXPECT_TRUE(result.cuts.empty());
    EXPECT_NEAR(RoundedTotal(result), 79.50, 1e-9);
    // The east wall stands on its lower end.
    for (const CFigure& figure : result.figures) {
      for (const CDPoint& corner : figure.corners) EXPECT_LE(corner.x, 10.0);
    }
  }
}

// A narrow room 4 m by 100 mm turned on the sheet: its short walls differ across the axis by
// less than a host unit, but their neighbours are turned the same way.
CPlan TurnedNarrowRoom(double degrees) {
  const double a = degrees * 3.141592653589793 / 180, c = std::cos(a), s = std::sin(a);
  auto at = [&](double x, double y) {
    return std::make_pair(std::round((x * c - y * s) * 100) / 100,
                          std::round((x * s + y * c) * 100) / 100);
  };
  return Outline({at(0, 0), at(4000, 0), at(4000, 100), at(0, 100)});
}

TEST(Straightening, AWallTurnedWithItsBuildingStaysTurned) {
  for (double degrees : {0.3, 1.0, -0.3}) {
    const CLayerRecognition result = RecognizeFaces(PlanSegments(TurnedNarrowRoom(degrees), 0), {});
    ASSERT_EQ(result.figures.size(), 1u) << degrees;
    EXPECT_EQ(result.figures[0].shape, FigureShape::kTurnedRectangle) << degrees;
  }
}

TEST(Straightening, TwoLeaningWallsMeetingAtACornerStraightenTogether) {
  // The top wall leans by 0.4 mm over 6 m and the east wall by 0.7 mm over 4 m: both move, and
  // their shared corner takes the x of the east wall's foot and the y of the top wall's left end.
  const CLayerRecognition result = RecognizeFaces(
      PlanSegments(Outline({{0, 0}, {6000, 0}, {6000.7, 4000.4}, {0, 4000}}), 0), {});
  ASSERT_EQ(result.figures.size(), 1u);
  EXPECT_EQ(result.figures[0].shape, FigureShape::kRectangle);
  EXPECT_EQ(result.figures[0].corners[1], CDPoint(4, 6));
}

TEST(Straightening, LinesEndingOnALeaningWallFollowIt) {
  // A hall whose east wall leans by 0.6 mm, divided by a division line ending on that wall.
  CPlan plan = Outline({{0, 0}, {6000, 0}, {6000.6, 4000}, {0, 4000}});
  plan.Division(0, 0, 2000, 6000.3, 2000);
  const CLayerRecognition result = RecognizeFaces(PlanSegments(plan, 0), {});
  ASSERT_EQ(result.figures.size(), 2u);
  EXPECT_EQ(Count(result, FigureShape::kRectangle), 2);
  EXPECT_NEAR(FigureArea(result.figures[0]) + FigureArea(result.figures[1]), 24.0, 1e-12);
}

}  // namespace
}  // namespace qx::test
