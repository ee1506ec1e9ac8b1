#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "figures/faces/face_recognition.h"
#include "support/figure_area.h"

namespace qx::test {
namespace {

// Reader units from host units, rounded to five decimals as the reader does.
double Reader(double host) { return std::round(host * 0.001 * 100000.0) / 100000.0; }
long Host(double reader) { return std::lround(reader * 1000.0); }

// One layer drawn in host units; each line's direction follows from its ends.
struct Plan {
  CSegmentList segments;

  Plan& Line(std::int32_t kind, double x1, double y1, double x2, double y2) {
    CSegment s;
    s.kind = kind;
    s.p2 = CDPoint(Reader(y1), Reader(x1));
    s.p1 = CDPoint(Reader(y2), Reader(x2));
    s.direction = s.p1.x == s.p2.x ? kVertical : s.p1.y == s.p2.y ? kHorizontal : kOblique;
    segments.push_back(s);
    return *this;
  }
  Plan& S(double x1, double y1, double x2, double y2) { return Line(kSolid, x1, y1, x2, y2); }
  Plan& D(double x1, double y1, double x2, double y2) { return Line(kDivision, x1, y1, x2, y2); }
  // A closed rectangle of four lines: bottom, right, top, left.
  Plan& Box(std::int32_t kind, double x0, double y0, double x1, double y1) {
    return Line(kind, x0, y0, x1, y0)
        .Line(kind, x1, y0, x1, y1)
        .Line(kind, x1, y1, x0, y1)
        .Line(kind, x0, y1, x0, y0);
  }
  Plan& SolidBox(double x0, double y0, double x1, double y1) { return Box(kSolid, x0, y0, x1, y1); }
};

// "R 0,2000 4000,2000 4000,0 0,0": the shape (R rectangle, T right triangle, TR turned
// rectangle, GT general triangle) and its corners, clockwise from the top left.
std::string Describe(const CFigure& figure) {
  static const char* const shapes[] = {"T", "R", "GT", "TR"};
  std::ostringstream out;
  out << shapes[static_cast<int>(figure.shape)];
  for (std::size_t k = 0; k < figure.SideCount(); ++k) {
    out << ' ' << Host(figure.corners[k].x) << ',' << Host(figure.corners[k].y);
  }
  return out.str();
}

std::vector<std::string> Describe(const std::vector<CFigure>& figures) {
  std::vector<std::string> texts;
  for (const CFigure& figure : figures) texts.push_back(Describe(figure));
  return texts;
}

bool SameSegment(const CSegment& a, const CSegment& b) {
  return a.kind == b.kind && a.p1 == b.p1 && a.p2 == b.p2 && a.direction == b.direction;
}

std::vector<int> MarkedIndexes(const CSegmentList& marked, const CSegmentList& segments) {
  std::vector<int> indexes;
  std::size_t from = 0;
  for (const CSegment& m : marked) {
    while (from < segments.size() && !SameSegment(segments[from], m)) ++from;
    indexes.push_back(from < segments.size() ? static_cast<int>(from) : -1);
    ++from;
  }
  return indexes;
}

// Inside as the solid lines are drawn: a ray to the right crosses an odd number of them.
bool InsideAsDrawn(const CSegmentList& segments, double x, double y) {
  bool inside = false;
  for (const CSegment& s : segments) {
    if (s.kind != kSolid || (s.p1.y > y) == (s.p2.y > y)) continue;
    const double at = s.p2.x + (y - s.p2.y) * (s.p1.x - s.p2.x) / (s.p1.y - s.p2.y);
    if (at > x) inside = !inside;
  }
  return inside;
}

bool InFigure(const CFigure& figure, double x, double y) {
  const CDPoint p(y, x);
  for (std::size_t k = 0; k < figure.SideCount(); ++k) {
    const CDPoint& a = figure.SideStart(k);
    const CDPoint& b = figure.SideEnd(k);
    // Clockwise sides keep the inside on their right.
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0.0) return false;
  }
  return true;
}

// The even-odd area of the solid lines as drawn, slab by slab between the heights where solid
// lines end or cross; within a slab the inside width changes linearly, so its middle tells.
double EvenOddArea(const CSegmentList& segments) {
  std::vector<CSegment> solid;
  for (const CSegment& s : segments) {
    if (s.kind == kSolid && s.p1.y != s.p2.y) solid.push_back(s);
  }
  std::vector<double> heights;
  for (const CSegment& s : solid) heights.insert(heights.end(), {s.p1.y, s.p2.y});
  for (std::size_t i = 0; i < solid.size(); ++i) {
    for (std::size_t j = i + 1; j < solid.size(); ++j) {
      const CDPoint &a = solid[i].p2, &b = solid[i].p1, &c = solid[j].p2, &d = solid[j].p1;
      const double denominator = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
      if (denominator == 0.0) continue;
      const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / denominator;
      if (t > 0.0 && t < 1.0) heights.push_back(a.y + (b.y - a.y) * t);
    }
  }
  std::sort(heights.begin(), heights.end());
  double area = 0.0;
  for (std::size_t k = 0; k + 1 < heights.size(); ++k) {
    const double y = (heights[k] + heights[k + 1]) / 2.0;
    std::vector<double> crossings;
    for (const CSegment& s : solid) {
      if ((s.p1.y > y) == (s.p2.y > y)) continue;
      crossings.push_back(s.p2.x + (y - s.p2.y) * (s.p1.x - s.p2.x) / (s.p1.y - s.p2.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t m = 0; m + 1 < crossings.size(); m += 2) {
      area += (crossings[m + 1] - crossings[m]) * (heights[k + 1] - heights[k]);
    }
  }
  return area;
}

// What must hold for every recognised layer: sides chain end to end, clockwise with positive
// area; the figures' areas add up to the even-odd area of the solid lines; and, sampled over the
// drawing, every point inside the solid lines lies in exactly one figure and every point outside
// in none, so no two figures overlap.
::testing::AssertionResult FiguresHold(const CLayerRecognition& result,
                                       const CSegmentList& segments, bool sampleEvenOdd) {
  for (const CFigure& figure : result.figures) {
    if (!(FigureArea(figure) > 0.0))
      return ::testing::AssertionFailure() << Describe(figure) << " not clockwise";
  }
  if (!sampleEvenOdd || segments.empty()) return ::testing::AssertionSuccess();
  double total = 0.0;
  for (const CFigure& figure : result.figures) total += FigureArea(figure);
  const double expected = EvenOddArea(segments);
  if (std::fabs(total - expected) > 1e-9 * (1.0 + expected)) {
    return ::testing::AssertionFailure()
           << "figures cover " << total << ", the solid lines enclose " << expected;
  }
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const CSegment& s : segments) {
    for (const CDPoint& p : {s.p1, s.p2}) {
      x0 = std::fmin(x0, p.x), y0 = std::fmin(y0, p.y), x1 = std::fmax(x1, p.x),
      y1 = std::fmax(y1, p.y);
    }
  }
  const int steps = 97;
  for (int i = 0; i < steps; ++i) {
    for (int j = 0; j < steps; ++j) {
      const double x = x0 + (x1 - x0) * (i + 0.5123) / steps;
      const double y = y0 + (y1 - y0) * (j + 0.4871) / steps;
      int holding = 0;
      for (const CFigure& figure : result.figures) holding += InFigure(figure, x, y) ? 1 : 0;
      if (holding != (InsideAsDrawn(segments, x, y) ? 1 : 0)) {
        return ::testing::AssertionFailure()
               << "point " << x << "," << y << " lies in " << holding << " figures";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

template <typename Row>
std::string CaseName(const ::testing::TestParamInfo<Row>& row) {
  return row.param.name;
}

struct FaceCase {
  std::string name;
  Plan plan;
  LayerProblem problem = LayerProblem::kNone;
  std::vector<std::string> figures;  // in numbering order
  std::vector<int> marked;           // indexes into the plan, in file order
  bool sampleEvenOdd = true;         // false where the duplicate rule decides, not the count
};
void PrintTo(const FaceCase& row, std::ostream* out) { *out << row.name; }

class FacesCasesTest : public ::testing::TestWithParam<FaceCase> {};

// The recognition as it is with settings line 16 at 0: a face that is neither a triangle nor
// a rectangle is an error.
CFaceOptions Undivided(double gapTolerance = CFaceOptions{}.gapTolerance) {
  CFaceOptions options;
  options.gapTolerance = gapTolerance;
  options.autoDivision = false;
  return options;
}

TEST_P(FacesCasesTest, RecognisesTheInsideFacesOrNamesTheProblem) {
  const FaceCase& row = GetParam();
  const CLayerRecognition result = RecognizeFaces(row.plan.segments, Undivided());
  EXPECT_EQ(result.problem, row.problem);
  EXPECT_EQ(Describe(result.figures), row.figures);
  EXPECT_EQ(MarkedIndexes(result.markedLines, row.plan.segments), row.marked);
  if (result.Ok()) {
    EXPECT_TRUE(FiguresHold(result, row.plan.segments, row.sampleEvenOdd));
  } else {
    EXPECT_TRUE(result.figures.empty());
  }
}

Plan TwoByOne() { return Plan().SolidBox(0, 0, 4000, 2000); }

INSTANTIATE_TEST_SUITE_P(
    Division, FacesCasesTest,
    ::testing::Values(
        FaceCase{"DivisionLineAcross",
                 TwoByOne().D(2000, 0, 2000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,2000 4000,2000 4000,0 2000,0"},
                 {}},
        FaceCase{"DivisionLineCrossingTheOutline",
                 TwoByOne().D(2000, -500, 2000, 2500),
                 LayerProblem::kNone,
                 {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,2000 4000,2000 4000,0 2000,0"},
                 {}},
        FaceCase{"PiecesJunctionToJunction",
                 Plan()
                     .S(0, 0, 2000, 0)
                     .S(2000, 0, 4000, 0)
                     .S(4000, 0, 4000, 2000)
                     .S(4000, 2000, 2000, 2000)
                     .S(2000, 2000, 0, 2000)
                     .S(0, 2000, 0, 0)
                     .D(2000, 0, 2000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,2000 4000,2000 4000,0 2000,0"},
                 {}},
        FaceCase{
            "TJunctionsFromBothSides",
            TwoByOne().D(0, 1000, 4000, 1000).D(1000, 1000, 1000, 2000).D(3000, 0, 3000, 1000),
            LayerProblem::kNone,
            {"R 0,2000 1000,2000 1000,1000 0,1000", "R 1000,2000 4000,2000 4000,1000 1000,1000",
             "R 0,1000 3000,1000 3000,0 0,0", "R 3000,1000 4000,1000 4000,0 3000,0"},
            {}},
        FaceCase{
            "CrossingDivisionLines",
            TwoByOne().D(0, 1000, 4000, 1000).D(2000, 0, 2000, 2000),
            LayerProblem::kNone,
            {"R 0,2000 2000,2000 2000,1000 0,1000", "R 2000,2000 4000,2000 4000,1000 2000,1000",
             "R 0,1000 2000,1000 2000,0 0,0", "R 2000,1000 4000,1000 4000,0 2000,0"},
            {}},
        FaceCase{"RepeatedAndOverlappingDivisionLines",
                 TwoByOne().D(2000, 0, 2000, 2000).D(2000, 2000, 2000, 0).D(2000, 500, 2000, 1500),
                 LayerProblem::kNone,
                 {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,2000 4000,2000 4000,0 2000,0"},
                 {}},
        FaceCase{"DanglingDivisionLineIgnored",
                 TwoByOne().D(2000, 0, 2000, 1500).D(500, 500, 900, 900),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {}},
        FaceCase{"DivisionShapeOutsideIgnored",
                 TwoByOne().Box(kDivision, 5000, 0, 6000, 1000),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {}},
        FaceCase{"OutlineAlsoTracedWithDivisionLines",
                 TwoByOne().Box(kDivision, 0, 0, 4000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {}},
        FaceCase{"OnlyDivisionLines",
                 Plan().Box(kDivision, 0, 0, 1000, 1000),
                 LayerProblem::kNone,
                 {},
                 {}},
        FaceCase{"NothingDrawn", Plan(), LayerProblem::kNone, {}, {}}),
    CaseName<FaceCase>);

INSTANTIATE_TEST_SUITE_P(
    Outlines, FacesCasesTest,
    ::testing::Values(
        FaceCase{"OutlineInCollinearPieces",
                 Plan()
                     .S(0, 0, 1000, 0)
                     .S(1000, 0, 2500, 0)
                     .S(2500, 0, 4000, 0)
                     .S(4000, 0, 4000, 2000)
                     .S(4000, 2000, 0, 2000)
                     .S(0, 2000, 0, 0),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {}},
        FaceCase{"RoomsAsSeparateSolidRectangles",
                 Plan().SolidBox(0, 0, 2000, 2000).SolidBox(2000, 0, 4000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,2000 4000,2000 4000,0 2000,0"},
                 {}},
        FaceCase{"HouseAndSmallerAnnex",
                 Plan().SolidBox(0, 0, 2000, 2000).SolidBox(2000, 500, 3000, 1500),
                 LayerProblem::kNone,
                 {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,1500 3000,1500 3000,500 2000,500"},
                 {}},
        FaceCase{"OuterWallDrawnTwice",
                 TwoByOne().S(4000, 2000, 0, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {}},
        FaceCase{"OuterWallPartlyDrawnTwice",
                 TwoByOne().S(1000, 2000, 3000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {}},
        // Counted from the outside in, an outline drawn twice, or once more by the rooms on it,
        // counts once; the walls the rooms share stay between two of them.
        FaceCase{"OutlineTracedTwice",
                 TwoByOne().SolidBox(0, 0, 4000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {},
                 false},
        FaceCase{"OutlineAndEveryRoomDrawnAsItsOwnRectangle",
                 TwoByOne().SolidBox(0, 0, 1000, 2000).SolidBox(1000, 0, 4000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 1000,2000 1000,0 0,0", "R 1000,2000 4000,2000 4000,0 1000,0"},
                 {},
                 false},
        FaceCase{"OutlineTracedTwiceAroundACourtyard",
                 TwoByOne().SolidBox(0, 0, 4000, 2000).SolidBox(1000, 500, 2000, 1500),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        // The room's inner walls are solid lines inside the building.
        FaceCase{"OutlineAndOneRoomDrawnAsItsOwnRectangle",
                 TwoByOne().SolidBox(0, 0, 1000, 2000),
                 LayerProblem::kAmbiguousOutline,
                 {},
                 {0, 2, 4, 5, 6}},
        FaceCase{"SolidLineRunningOutOfTheOutline",
                 TwoByOne().S(2000, 0, 2000, 2000).S(2000, 2000, 2000, 3000),
                 LayerProblem::kOpenOutline,
                 {},
                 {5}},
        FaceCase{"SideWallDrawnTwice",
                 TwoByOne().S(4000, 0, 4000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {},
                 false},
        FaceCase{"SolidLineEndingOnTheOutline",
                 TwoByOne().S(2000, 1000, 2000, 2000),
                 LayerProblem::kOpenOutline,
                 {},
                 {4}},
        FaceCase{"SolidTJunctions",
                 TwoByOne().S(2000, 0, 2000, 2000),
                 LayerProblem::kAmbiguousOutline,
                 {},
                 {0, 2, 4}},
        FaceCase{"FreeSolidEnd",
                 Plan().S(0, 0, 4000, 0).S(4000, 0, 4000, 2000).S(4000, 2000, 0, 2000),
                 LayerProblem::kOpenOutline,
                 {},
                 {0, 2}},
        FaceCase{"CourtyardIsAHole",
                 Plan().SolidBox(0, 0, 3000, 3000).SolidBox(1000, 1000, 2000, 2000),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4, 5, 6, 7}},
        // Rooms apart from it span the courtyard on one axis each, one of them from the same
        // height: the courtyard is still found in its own room.
        FaceCase{"CourtyardBesideSeparateRooms",
                 Plan()
                     .SolidBox(-4000, -1000, -3000, 4000)
                     .SolidBox(-2000, 1000, -1000, 2000)
                     .SolidBox(0, 0, 3000, 3000)
                     .SolidBox(1000, 1000, 2000, 2000),
                 LayerProblem::kBadFace,
                 {},
                 {8, 9, 10, 11, 12, 13, 14, 15}},
        FaceCase{"CourtyardDividedIntoRectangles",
                 Plan()
                     .SolidBox(0, 0, 3000, 3000)
                     .SolidBox(1000, 1000, 2000, 2000)
                     .D(0, 1000, 3000, 1000)
                     .D(0, 2000, 3000, 2000),
                 LayerProblem::kNone,
                 {"R 0,3000 3000,3000 3000,2000 0,2000", "R 0,2000 1000,2000 1000,1000 0,1000",
                  "R 2000,2000 3000,2000 3000,1000 2000,1000", "R 0,1000 3000,1000 3000,0 0,0"},
                 {}},
        FaceCase{"CourtyardJoinedOnceTouchesItself",
                 Plan()
                     .SolidBox(0, 0, 3000, 3000)
                     .SolidBox(1000, 1000, 2000, 2000)
                     .D(0, 1500, 1000, 1500),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        FaceCase{"RoomsMeetingAtACorner",
                 Plan().SolidBox(0, 0, 1000, 1000).SolidBox(1000, 1000, 2000, 2000),
                 LayerProblem::kNone,
                 {"R 1000,2000 2000,2000 2000,1000 1000,1000", "R 0,1000 1000,1000 1000,0 0,0"},
                 {}},
        FaceCase{"LShapedFace",
                 Plan()
                     .S(0, 0, 2000, 0)
                     .S(2000, 0, 2000, 1000)
                     .S(2000, 1000, 1000, 1000)
                     .S(1000, 1000, 1000, 2000)
                     .S(1000, 2000, 0, 2000)
                     .S(0, 2000, 0, 0),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4, 5}},
        FaceCase{"LShapeAndAGoodRoom",
                 Plan()
                     .SolidBox(0, 0, 4000, 2000)
                     .D(2000, 0, 2000, 2000)
                     .D(3000, 1000, 4000, 1000)
                     .D(3000, 1000, 3000, 2000),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 4, 5, 6}},
        FaceCase{"DivisionSquareInsideARoom",
                 TwoByOne().Box(kDivision, 1000, 500, 2000, 1500),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4, 5, 6, 7}}),
    CaseName<FaceCase>);

INSTANTIATE_TEST_SUITE_P(
    Shapes, FacesCasesTest,
    ::testing::Values(
        FaceCase{"RightTriangleLowerLeft",
                 Plan().S(0, 0, 3000, 0).S(3000, 0, 0, 2000).S(0, 2000, 0, 0),
                 LayerProblem::kNone,
                 {"T 0,2000 3000,0 0,0"},
                 {}},
        FaceCase{"RightTriangleLowerRight",
                 Plan().S(0, 0, 3000, 0).S(3000, 0, 3000, 2000).S(3000, 2000, 0, 0),
                 LayerProblem::kNone,
                 {"T 3000,2000 3000,0 0,0"},
                 {}},
        FaceCase{"RightTriangleUpperLeft",
                 Plan().S(0, 2000, 3000, 2000).S(3000, 2000, 0, 0).S(0, 0, 0, 2000),
                 LayerProblem::kNone,
                 {"T 0,2000 3000,2000 0,0"},
                 {}},
        FaceCase{"RightTriangleUpperRight",
                 Plan().S(0, 2000, 3000, 2000).S(3000, 2000, 3000, 0).S(3000, 0, 0, 2000),
                 LayerProblem::kNone,
                 {"T 0,2000 3000,2000 3000,0"},
                 {}},
        FaceCase{"RectangleCutIntoTwoTriangles",
                 TwoByOne().D(0, 0, 4000, 2000),
                 LayerProblem::kNone,
                 {"T 0,2000 4000,2000 0,0", "T 4000,2000 4000,0 0,0"},
                 {}},
        FaceCase{"GeneralTriangle",
                 Plan().S(0, 0, 3000, 0).S(3000, 0, 1000, 2000).S(1000, 2000, 0, 0),
                 LayerProblem::kNone,
                 {"GT 1000,2000 3000,0 0,0"},
                 {}},
        FaceCase{"RotatedRectangle",
                 Plan()
                     .S(1000, 0, 2000, 1000)
                     .S(2000, 1000, 1000, 2000)
                     .S(1000, 2000, 0, 1000)
                     .S(0, 1000, 1000, 0),
                 LayerProblem::kNone,
                 {"TR 1000,2000 2000,1000 1000,0 0,1000"},
                 {}},
        // A 4000 x 2000 room turned about its lower corner, its corners rounded to the hundredth.
        FaceCase{"TurnedHalfADegree",
                 Plan()
                     .S(0, 0, 3999.85, 34.91)
                     .S(3999.85, 34.91, 3982.39, 2034.83)
                     .S(3982.39, 2034.83, -17.45, 1999.92)
                     .S(-17.45, 1999.92, 0, 0),
                 LayerProblem::kNone,
                 {"TR 3982,2035 4000,35 0,0 -17,2000"},
                 {}},
        FaceCase{"TurnedAlmostUpright",
                 Plan()
                     .S(0, 0, 6.98, 3999.99)
                     .S(6.98, 3999.99, -1993.02, 4003.48)
                     .S(-1993.02, 4003.48, -2000, 3.49)
                     .S(-2000, 3.49, 0, 0),
                 LayerProblem::kNone,
                 {"TR -1993,4003 7,4000 0,0 -2000,3"},
                 {}},
        // The same room at 23.5 degrees with one corner a host unit off: no longer rectangular
        // within what the reader's rounding can do.
        FaceCase{"AlmostRectangularIsBad",
                 Plan()
                     .S(0, 0, 3668.24, 1595)
                     .S(3668.24, 1595, 2871.74, 3429.12)
                     .S(2871.74, 3429.12, -797.5, 1834.12)
                     .S(-797.5, 1834.12, 0, 0),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3}},
        // An L-shaped house turned by 23.5 degrees, its division line continuing the wing's wall
        // to the far side, where its rounded end bends that side a little.
        FaceCase{"TurnedLShapedHouseDivided",
                 Plan()
                     .S(20000, 10000, 27336.48, 13189.99)
                     .S(27336.48, 13189.99, 25741.48, 16858.23)
                     .S(25741.48, 16858.23, 22073.24, 15263.24)
                     .S(22073.24, 15263.24, 20079.5, 19848.54)
                     .S(20079.5, 19848.54, 16411.26, 18253.54)
                     .S(16411.26, 18253.54, 20000, 10000)
                     .D(22073.24, 15263.24, 18405, 13668.24),
                 LayerProblem::kNone,
                 {"TR 20080,19849 22073,15263 18405,13668 16411,18254",
                  "TR 25741,16858 27336,13190 20000,10000 18405,13668"},
                 {}},
        FaceCase{"SiteInThreeTriangles",
                 Plan()
                     .S(0, 0, 6000, -500)
                     .S(6000, -500, 8000, 3000)
                     .S(8000, 3000, 4000, 6000)
                     .S(4000, 6000, -1000, 3500)
                     .S(-1000, 3500, 0, 0)
                     .D(0, 0, 8000, 3000)
                     .D(0, 0, 4000, 6000),
                 LayerProblem::kNone,
                 {"GT 4000,6000 0,0 -1000,3500", "GT 4000,6000 8000,3000 0,0",
                  "GT 8000,3000 6000,-500 0,0"},
                 {}},
        FaceCase{"TrapezoidIsBad",
                 Plan()
                     .S(0, 0, 4000, 0)
                     .S(4000, 0, 3000, 2000)
                     .S(3000, 2000, 1000, 2000)
                     .S(1000, 2000, 0, 0),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3}},
        FaceCase{"FiveCornersAreBad",
                 Plan()
                     .S(0, 0, 4000, 0)
                     .S(4000, 0, 4000, 2000)
                     .S(4000, 2000, 2000, 3000)
                     .S(2000, 3000, 0, 2000)
                     .S(0, 2000, 0, 0),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4}},
        FaceCase{"ReadingOrder",
                 Plan()
                     .SolidBox(0, 0, 6000, 3000)
                     .D(0, 2000, 6000, 2000)
                     .D(2000, 0, 2000, 2000)
                     .D(3000, 2000, 3000, 3000)
                     .D(2000, 0, 6000, 2000),
                 LayerProblem::kNone,
                 {"R 0,3000 3000,3000 3000,2000 0,2000",
                  "R 3000,3000 6000,3000 6000,2000 3000,2000", "R 0,2000 2000,2000 2000,0 0,0",
                  "T 2000,2000 6000,2000 2000,0", "T 6000,2000 6000,0 2000,0"},
                 {}}),
    CaseName<FaceCase>);

// Obliques drawn over one another and crossed by other lines: every crossing and every point
// near another on an oblique must be one point of the drawing, or the layer is misjudged.
INSTANTIATE_TEST_SUITE_P(
    ObliqueOverlaps, FacesCasesTest,
    ::testing::Values(
        FaceCase{"HypotenuseDrawnOnceAndInPartCrossedByADivision",
                 Plan()
                     .S(7000, 7000, 0, 7000)
                     .S(0, 7000, 0, 0)
                     .S(2000, 2000, 7000, 7000)
                     .S(0, 0, 7000, 7000)
                     .D(4000, 0, 1000, 6000)
                     .D(3000, 4000, 1000, 7000),
                 LayerProblem::kNone,
                 {"T 0,7000 7000,7000 0,0"},
                 {},
                 false},
        FaceCase{"DoubledObliqueCrossedOnItsWayToAFreeEnd",
                 Plan()
                     .S(0, 0, 7000, 7000)
                     .S(0, 0, 3000, 3000)
                     .S(3000, 4000, 7000, 0)
                     .D(4000, 3000, 0, 5000)
                     .S(2000, 0, 3000, 7000),
                 LayerProblem::kOpenOutline,
                 {},
                 {0, 1, 2, 4}},
        FaceCase{"ObliqueDivisionsCrossingOnAWall",
                 Plan().SolidBox(0, 0, 6000, 4000).D(1000, 0, 3000, 6000).D(7000, 2000, 0, 5000),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4, 5}},
        FaceCase{"FreeObliqueEndWithADivisionEndJustBesideIt",
                 Plan()
                     .S(0, 0, 4000, 0)
                     .S(0, 4000, 0, 0)
                     .S(4000, 0, 2000, 2000)
                     .D(2000, 2000, 0, 4000)
                     .D(2000, 1999.5, 2000, 0),
                 LayerProblem::kOpenOutline,
                 {},
                 {1, 2}},
        FaceCase{"EndBesideACornerOnTheHypotenuseMeetsItThere",
                 Plan()
                     .S(0, 0, 4000, 0)
                     .S(4000, 0, 0, 4000)
                     .S(0, 4000, 0, 0)
                     .D(2000, 0, 2000, 2000)
                     .D(0, 2000, 1999.5, 2000),
                 LayerProblem::kNone,
                 {"T 0,4000 2000,2000 0,2000", "R 0,2000 2000,2000 2000,0 0,0",
                  "T 2000,2000 4000,0 2000,0"},
                 {}},
        // The horizontal's end is joined to the vertical's on the hypotenuse, which bends the
        // horizontal's piece: it must still be found under the bad face it bounds.
        FaceCase{"LineBentOntoAPointOfTheHypotenuseIsMarked",
                 Plan()
                     .S(0, 0, 4000, 0)
                     .S(4000, 0, 0, 4000)
                     .S(0, 4000, 0, 0)
                     .D(2000, 0, 2000, 2000)
                     .D(0, 2000.5, 1999.5, 2000.5),
                 LayerProblem::kBadFace,
                 {},
                 {0, 2, 3, 4}}),
    CaseName<FaceCase>);

struct GapCase {
  std::string name;
  Plan plan;
  double tolerance;  // reader units
  LayerProblem problem;
  std::vector<std::string> figures;
};
void PrintTo(const GapCase& row, std::ostream* out) { *out << row.name; }

class FacesGapTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(FacesGapTest, MovesFreeEndsAlongTheirOwnLineOnly) {
  const GapCase& row = GetParam();
  const CLayerRecognition result = RecognizeFaces(row.plan.segments, CFaceOptions{row.tolerance});
  EXPECT_EQ(result.problem, row.problem);
  EXPECT_EQ(Describe(result.figures), row.figures);
}

// A room whose right wall stops 5 short of the top and bottom walls (or runs past by 5).
Plan Walls(double shortOfTop, double shortOfBottom) {
  return Plan()
      .S(0, 0, 4000, 0)
      .S(4000, shortOfBottom, 4000, 2000 - shortOfTop)
      .S(4000, 2000, 0, 2000)
      .S(0, 2000, 0, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tolerance, FacesGapTest,
    ::testing::Values(
        GapCase{"UndershootWithin",
                Walls(5, 5),
                0.01,
                LayerProblem::kNone,
                {"R 0,2000 4000,2000 4000,0 0,0"}},
        GapCase{"UndershootBeyond", Walls(15, 0), 0.01, LayerProblem::kOpenOutline, {}},
        GapCase{"OvershootWithin",
                Walls(-5, -9),
                0.01,
                LayerProblem::kNone,
                {"R 0,2000 4000,2000 4000,0 0,0"}},
        GapCase{"OvershootBeyond", Walls(-15, 0), 0.01, LayerProblem::kOpenOutline, {}},
        GapCase{"ToleranceZeroMovesNothing", Walls(5, 0), 0.0, LayerProblem::kOpenOutline, {}},
        GapCase{"DivisionLineShortOfTheWall",
                TwoByOne().D(2000, 5, 2000, 1996),
                0.01,
                LayerProblem::kNone,
                {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,2000 4000,2000 4000,0 2000,0"}},
        GapCase{"CollinearGapClosedOnce",
                Plan()
                    .S(0, 0, 1996, 0)
                    .S(2000, 0, 4000, 0)
                    .S(4000, 0, 4000, 2000)
                    .S(4000, 2000, 0, 2000)
                    .S(0, 2000, 0, 0),
                0.01,
                LayerProblem::kNone,
                {"R 0,2000 4000,2000 4000,0 0,0"}},
        GapCase{
            "BothWallsShortOfTheCorner",
            Plan().S(0, 0, 3996, 0).S(4000, 4, 4000, 2000).S(4000, 2000, 0, 2000).S(0, 2000, 0, 0),
            0.01,
            LayerProblem::kNone,
            {"R 0,2000 4000,2000 4000,0 0,0"}},
        GapCase{
            "BothWallsTooFarFromTheCorner",
            Plan().S(0, 0, 3996, 0).S(4000, 11, 4000, 2000).S(4000, 2000, 0, 2000).S(0, 2000, 0, 0),
            0.01,
            LayerProblem::kOpenOutline,
            {}},
        GapCase{"EndShortOfAnOblique",
                Plan().S(0, 0, 3000, 0).S(3000, 0, 0, 2000).S(0, 1995, 0, 0),
                0.01,
                LayerProblem::kNone,
                {"T 0,2000 3000,0 0,0"}}),
    CaseName<GapCase>);

TEST(FacesSidesTest, RectangleSidesRunClockwiseFromTheTopLeftAndKeepTheirKind) {
  const CLayerRecognition result =
      RecognizeFaces(TwoByOne().D(2000, 0, 2000, 2000).segments, CFaceOptions{});
  ASSERT_EQ(result.figures.size(), 2u);
  const CFigure& right = result.figures[1];
  const double expected[4][4] = {{2, 2, 4, 2}, {4, 2, 4, 0}, {4, 0, 2, 0}, {2, 0, 2, 2}};
  const double directions[4] = {kHorizontal, kVertical, kHorizontal, kVertical};
  const bool solid[4] = {true, true, true, false};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(right.SideStart(k), CDPoint(expected[k][1], expected[k][0])) << k;
    EXPECT_EQ(right.SideEnd(k), CDPoint(expected[k][3], expected[k][2])) << k;
    EXPECT_EQ(SideDirection(right, k), directions[k]) << k;
    EXPECT_EQ(right.solid[k], solid[k]) << k;
  }
}

TEST(FacesSidesTest, TriangleSidesMergeCollinearPiecesAndCarryTheObliqueCode) {
  // The hypotenuse is drawn in two pieces; the triangle stands on a room of its own.
  const Plan plan = Plan()
                        .S(0, 0, 3000, 0)
                        .S(3000, 0, 1500, 1000)
                        .S(1500, 1000, 0, 2000)
                        .S(0, 2000, 0, 0)
                        .SolidBox(0, -1000, 3000, 0);
  const CLayerRecognition result = RecognizeFaces(plan.segments, CFaceOptions{});
  ASSERT_TRUE(result.Ok());
  ASSERT_EQ(Describe(result.figures),
            (std::vector<std::string>{"T 0,2000 3000,0 0,0", "R 0,0 3000,0 3000,-1000 0,-1000"}));
  const CFigure& triangle = result.figures[0];
  EXPECT_EQ(SideDirection(triangle, 0), kOblique);
  EXPECT_EQ(SideDirection(triangle, 1), kHorizontal);
  EXPECT_EQ(SideDirection(triangle, 2), kVertical);
  EXPECT_TRUE(FiguresHold(result, plan.segments, true));
}

// A vertical division line from the top wall stops just above the diagonal of a room.
Plan DiagonalAndDrop(double dropEndHost) {
  return TwoByOne().D(0, 0, 4000, 2000).D(2000, 2000, 2000, dropEndHost);
}

TEST(FacesSidesTest, EndWithinReachOfAnObliqueSplitsItWhereTheEndLies) {
  const CLayerRecognition result = RecognizeFaces(DiagonalAndDrop(1000.5).segments, Undivided(0.0));
  // The piece left of the drop has four corners; the one right of it is a right triangle.
  ASSERT_EQ(result.problem, LayerProblem::kBadFace);
  EXPECT_EQ(MarkedIndexes(result.markedLines, DiagonalAndDrop(1000.5).segments),
            (std::vector<int>{2, 3, 4, 5}));
}

TEST(FacesSidesTest, EndBeyondReachOfAnObliqueDangles) {
  const CLayerRecognition result =
      RecognizeFaces(DiagonalAndDrop(1002).segments, CFaceOptions{0.0});
  EXPECT_EQ(Describe(result.figures),
            (std::vector<std::string>{"T 0,2000 4000,2000 0,0", "T 4000,2000 4000,0 0,0"}));
}

// Division lines from the apex of the triangle (0,0), (10,2), (3,6) m to its long side, 0.9 mm
// apart from its corner at (10,2) on: their ends make a chain of points closer than the reach
// along the side, which must not carry the corner along.
TEST(FacesMergingTest, CornerOfTheOutlineStaysBesideAFanOfDivisionLines) {
  for (int count : {20, 200}) {
    Plan plan = Plan().S(0, 0, 10000, 2000).S(10000, 2000, 3000, 6000).S(3000, 6000, 0, 0);
    const double length = std::hypot(10000.0, 2000.0);
    for (int k = 1; k <= count; ++k) {
      plan.D(3000, 6000, std::round(100.0 * (10000.0 - 10000.0 * 0.9 * k / length)) / 100.0,
             std::round(100.0 * (2000.0 - 2000.0 * 0.9 * k / length)) / 100.0);
    }
    const CLayerRecognition result = RecognizeFaces(plan.segments, CFaceOptions{});
    ASSERT_TRUE(result.Ok()) << count;
    double total = 0.0;
    bool corner = false;
    for (const CFigure& figure : result.figures) {
      total += FigureArea(figure);
      for (std::size_t k = 0; k < figure.SideCount(); ++k) {
        corner = corner || figure.corners[k] == CDPoint(2.0, 10.0);
      }
    }
    EXPECT_TRUE(corner) << count;
    EXPECT_NEAR(total, 27.0, 1e-6) << count;
  }
}

}  // namespace
}  // namespace qx::test
