/*
 * Checks the recognition of rooms in a drawn plan: each test builds a plan in host units, turns it
 * into a segment list with PlanSegments, runs RecognizeFaces and compares the figures, the problem
 * and the marked lines with what is expected. Figures are compared as short texts and marked lines
 * as indexes into the plan, so a table row reads like the drawing. Successful results in the main
 * tables are also measured against a separate even-odd count of the solid lines, which shares no
 * step with the recognition. The later tests cover gap closing, long walls beside many short ones,
 * the sides of a figure and points lying very close together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "figures/faces/face_recognition.h"
#include "support/figure_area.h"
#include "support/plan.h"

namespace qx::test {
namespace {

// Plans are written in host units and results come back in reader units, 1000 host units to one.
// Rounding to a whole number hides the small errors of the conversion: 3.98239 becomes 3982.
long Host(double reader) { return std::lround(reader * 1000.0); }

// "R 0,2000 4000,2000 4000,0 0,0": the shape (R rectangle, T right triangle, TR turned
// rectangle, GT general triangle) and its corners, clockwise from the top left.
std::string Describe(const CFigure& figure) {
  // Indexed by the numeric value of the shape, so the order must follow the enumerators: 0 is T, 1
  // is R, 2 is GT and 3 is TR. A shape added or moved there needs the same change here.
  static const char* const shapes[] = {"T", "R", "GT", "TR"};
  std::ostringstream out;
  out << shapes[static_cast<int>(figure.shape)];
  // A figure has as many corners as sides, so a triangle prints three corners and a rectangle
  // four.
  for (std::size_t k = 0; k < figure.SideCount(); ++k) {
    out << ' ' << Host(figure.corners[k].x) << ',' << Host(figure.corners[k].y);
  }
  return out.str();
}

// Keeps the order of the figures, so comparing the texts checks the numbering as well as the
// shapes.
std::vector<std::string> Describe(const std::vector<CFigure>& figures) {
  std::vector<std::string> texts;
  for (const CFigure& figure : figures) texts.push_back(Describe(figure));
  return texts;
}

// The comparison is exact and directed: the same line with its ends swapped does not match. That
// works because marked lines are expected to be unchanged copies of the segments given to the
// recognition.
bool SameSegment(const CSegment& a, const CSegment& b) {
  return a.kind == b.kind && a.p1 == b.p1 && a.p2 == b.p2 && a.direction == b.direction;
}

// Walks both lists once, side by side, so the marked lines must appear in the order of the plan. A
// line that is out of order or not in the plan gives -1, and so does every marked line after it,
// because the search never goes back.
std::vector<int> MarkedIndexes(const CSegmentList& marked, const CSegmentList& segments) {
  std::vector<int> indexes;
  std::size_t from = 0;
  for (const CSegment& m : marked) {
    while (from < segments.size() && !SameSegment(segments[from], m)) ++from;
    indexes.push_back(from < segments.size() ? static_cast<int>(from) : -1);
    // Steps past the match, so two marked copies of one wall are matched to two different plan
    // lines, not twice to the first.
    ++from;
  }
  return indexes;
}

// Inside as the solid lines are drawn: a ray to the right crosses an odd number of them.
bool InsideAsDrawn(const CSegmentList& segments, double x, double y) {
  bool inside = false;
  for (const CSegment& s : segments) {
    // An end exactly at height y counts as lying below it. A corner where the outline passes from
    // below to above is therefore crossed once, not twice. The same test drops horizontal lines,
    // so the division that follows never has a zero divisor.
    if (s.kind != kSolid || (s.p1.y > y) == (s.p2.y > y)) continue;
    // The x where the line reaches height y, measured from p2. For the line from (4,0) to (0,4) at
    // y = 1 it is 0 + (1 - 4) * (4 - 0) / (0 - 4) = 3.
    const double at = s.p2.x + (y - s.p2.y) * (s.p1.x - s.p2.x) / (s.p1.y - s.p2.y);
    if (at > x) inside = !inside;
  }
  return inside;
}

// The point must lie strictly to the right of each side, which is enough because triangles and
// rectangles are convex. For the top side from (0,2) to (4,2) and the point (1,1) the product is 4
// * (1 - 2) - 0 = -4, which is inside. A point on a side gives 0 and belongs to no figure.
bool InFigure(const CFigure& figure, double x, double y) {
  // The constructor takes y before x.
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
    // Horizontal lines bound no width within a slab, and the slope formula below would divide by
    // zero for them. Their heights are not lost, since in a closed outline the lines they join end
    // there.
    if (s.kind == kSolid && s.p1.y != s.p2.y) solid.push_back(s);
  }
  std::vector<double> heights;
  for (const CSegment& s : solid) heights.insert(heights.end(), {s.p1.y, s.p2.y});
  for (std::size_t i = 0; i < solid.size(); ++i) {
    for (std::size_t j = i + 1; j < solid.size(); ++j) {
      // Each line runs from p2 to p1 here, so t below is 0 at p2 and 1 at p1 of the first line.
      const CDPoint &a = solid[i].p2, &b = solid[i].p1, &c = solid[j].p2, &d = solid[j].p1;
      const double denominator = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
      // Parallel lines have no single crossing. Where they lie on one another, the heights at
      // which the overlap begins and ends are already listed as line ends.
      if (denominator == 0.0) continue;
      // For the lines (0,0) to (4,2) and (0,2) to (4,0) the denominator is -16 and the numerator
      // -8, so t is 0.5 and the height added below is 2 + (0 - 2) * 0.5 = 1.
      const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / denominator;
      // Only the first line is tested for holding the crossing. A height that lies beyond the
      // second line merely splits a slab in two, which leaves the sum unchanged.
      if (t > 0.0 && t < 1.0) heights.push_back(a.y + (b.y - a.y) * t);
    }
  }
  // Slabs are taken between neighbours, so the heights must be in order. Repeated heights may
  // stay: they make slabs of height zero that add nothing.
  std::sort(heights.begin(), heights.end());
  double area = 0.0;
  for (std::size_t k = 0; k + 1 < heights.size(); ++k) {
    // No line ends or crosses inside a slab, so the width at the middle times the height is the
    // exact area. A triangle 3 wide at its base and 2 high gives 1.5 * 2 = 3.
    const double y = (heights[k] + heights[k + 1]) / 2.0;
    std::vector<double> crossings;
    for (const CSegment& s : solid) {
      if ((s.p1.y > y) == (s.p2.y > y)) continue;
      crossings.push_back(s.p2.x + (y - s.p2.y) * (s.p1.x - s.p2.x) / (s.p1.y - s.p2.y));
    }
    // Pairing neighbours as entry and exit needs the crossings from left to right.
    std::sort(crossings.begin(), crossings.end());
    // The first and second crossing bound an inside stretch, the third and fourth the next.
    // Crossings at 0, 1, 2 and 3 in a slab 1 high give 1 + 1 = 2, which leaves out a courtyard
    // between 1 and 2. With an odd number the last one has no partner and is skipped.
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
    // Written as a negated comparison so that an area that is not a number fails too, along with
    // zero and negative ones.
    if (!(FigureArea(figure) > 0.0))
      return ::testing::AssertionFailure() << Describe(figure) << " not clockwise";
  }
  // The check above applies to every layer, the rest only where counting crossings gives the right
  // inside. An empty drawing has no extent to sample, so it also stops here.
  if (!sampleEvenOdd || segments.empty()) return ::testing::AssertionSuccess();
  double total = 0.0;
  for (const CFigure& figure : result.figures) total += FigureArea(figure);
  const double expected = EvenOddArea(segments);
  // The allowance grows with the size of the drawing: for an area of 8 it is 9e-9, enough for
  // rounding in the sums.
  if (std::fabs(total - expected) > 1e-9 * (1.0 + expected)) {
    return ::testing::AssertionFailure()
           << "figures cover " << total << ", the solid lines enclose " << expected;
  }
  // Starts as a box turned inside out, so the first point sets all four edges. Division lines
  // count too, so the samples also reach ground beyond the solid lines where such lines run
  // outside.
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const CSegment& s : segments) {
    for (const CDPoint& p : {s.p1, s.p2}) {
      x0 = std::fmin(x0, p.x), y0 = std::fmin(y0, p.y), x1 = std::fmax(x1, p.x),
      y1 = std::fmax(y1, p.y);
    }
  }
  // Gives 97 * 97 = 9409 sample points, each tried against every figure.
  const int steps = 97;
  for (int i = 0; i < steps; ++i) {
    for (int j = 0; j < steps; ++j) {
      // The uneven offsets keep samples off lines at simple fractions of the width. With 0.5 the
      // column i = 48 would fall at 48.5 / 97, exactly on a wall in the middle, where InFigure
      // finds no figure and a good result would fail.
      const double x = x0 + (x1 - x0) * (i + 0.5123) / steps;
      const double y = y0 + (y1 - y0) * (j + 0.4871) / steps;
      int holding = 0;
      for (const CFigure& figure : result.figures) holding += InFigure(figure, x, y) ? 1 : 0;
      // Comparing the count, not just whether it is zero, is what finds overlaps: a point held by
      // two figures fails even when it is inside the outline.
      if (holding != (InsideAsDrawn(segments, x, y) ? 1 : 0)) {
        return ::testing::AssertionFailure()
               << "point " << x << "," << y << " lies in " << holding << " figures";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Works for any row type with a name member. GoogleTest accepts only letters, digits and
// underscores in these names and wants each one to be unique within its suite.
template <typename Row>
std::string CaseName(const ::testing::TestParamInfo<Row>& row) {
  return row.param.name;
}

// One drawing and everything expected of it. Rows are filled in by position, so the order of the
// fields matters, and a row that stops after the marked lines keeps sampleEvenOdd true. The figure
// texts must match Describe to the letter, spaces included.
struct FaceCase {
  std::string name;
  CPlan plan;
  LayerProblem problem = LayerProblem::kNone;
  std::vector<std::string> figures;  // in numbering order
  std::vector<int> marked;           // indexes into the plan, in file order
  bool sampleEvenOdd = true;         // false where the duplicate rule decides, not the count
};
// GoogleTest picks this up by argument-dependent lookup when it prints a parameter. Without it a
// row would be shown as a dump of its bytes.
void PrintTo(const FaceCase& row, std::ostream* out) { *out << row.name; }

class FacesCasesTest : public ::testing::TestWithParam<FaceCase> {};

// The recognition as it is with settings line 16 at 0: a face that is neither a triangle nor
// a rectangle is an error.
CFaceOptions Undivided(double gapTolerance = CFaceOptions{}.gapTolerance) {
  // The tolerance defaults to that of a fresh CFaceOptions, so these cases follow a change of that
  // default.
  CFaceOptions options;
  options.gapTolerance = gapTolerance;
  options.autoDivision = false;
  return options;
}

// The segment list is built again for each use. This works because marked lines are matched by
// value, and because the same plan gives the same lines in the same order.
TEST_P(FacesCasesTest, RecognisesTheInsideFacesOrNamesTheProblem) {
  const FaceCase& row = GetParam();
  const CLayerRecognition result = RecognizeFaces(PlanSegments(row.plan, 0), Undivided());
  EXPECT_EQ(result.problem, row.problem);
  EXPECT_EQ(Describe(result.figures), row.figures);
  // An index counts the lines in the order the plan adds them. A Box adds four, which the expected
  // rows show to be bottom, right, top and left, so after one box the next line has index 4.
  EXPECT_EQ(MarkedIndexes(result.markedLines, PlanSegments(row.plan, 0)), row.marked);
  if (result.Ok()) {
    EXPECT_TRUE(FiguresHold(result, PlanSegments(row.plan, 0), row.sampleEvenOdd));
  } else {
    // A problem anywhere in the layer leaves no figures at all, not even the good rooms beside the
    // bad one.
    EXPECT_TRUE(result.figures.empty());
  }
}

// The room shared by many cases: 4 by 2 in reader units, with its outline at indexes 0 to 3. It
// returns a new plan each time, so lines chained on in one row do not reach another.
CPlan TwoByOne() { return CPlan().Box(kSolid, 0, 0, 4000, 2000); }

// Division lines cut a room only where they close off a face. Repeated, dangling or outside ones
// are ignored without a problem, and without solid lines there are no figures at all. In
// TJunctionsFromBothSides the line at height 1000 splits the room. The upper half is cut at x =
// 1000 into widths 1000 and 3000, the lower at x = 3000 into 3000 and 1000, so the long line has
// to be split at different points for each side.
INSTANTIATE_TEST_SUITE_P(
    Division, FacesCasesTest,
    ::testing::Values(
        FaceCase{"DivisionLineAcross",
                 TwoByOne().Division(2000, 0, 2000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,2000 4000,2000 4000,0 2000,0"},
                 {}},
        FaceCase{"DivisionLineCrossingTheOutline",
                 TwoByOne().Division(2000, -500, 2000, 2500),
                 LayerProblem::kNone,
                 {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,2000 4000,2000 4000,0 2000,0"},
                 {}},
        FaceCase{"PiecesJunctionToJunction",
                 CPlan()
                     .Solid(0, 0, 2000, 0)
                     .Solid(2000, 0, 4000, 0)
                     .Solid(4000, 0, 4000, 2000)
                     .Solid(4000, 2000, 2000, 2000)
                     .Solid(2000, 2000, 0, 2000)
                     .Solid(0, 2000, 0, 0)
                     .Division(2000, 0, 2000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,2000 4000,2000 4000,0 2000,0"},
                 {}},
        FaceCase{
            "TJunctionsFromBothSides",
            TwoByOne()
                .Division(0, 1000, 4000, 1000)
                .Division(1000, 1000, 1000, 2000)
                .Division(3000, 0, 3000, 1000),
            LayerProblem::kNone,
            {"R 0,2000 1000,2000 1000,1000 0,1000", "R 1000,2000 4000,2000 4000,1000 1000,1000",
             "R 0,1000 3000,1000 3000,0 0,0", "R 3000,1000 4000,1000 4000,0 3000,0"},
            {}},
        FaceCase{
            "CrossingDivisionLines",
            TwoByOne().Division(0, 1000, 4000, 1000).Division(2000, 0, 2000, 2000),
            LayerProblem::kNone,
            {"R 0,2000 2000,2000 2000,1000 0,1000", "R 2000,2000 4000,2000 4000,1000 2000,1000",
             "R 0,1000 2000,1000 2000,0 0,0", "R 2000,1000 4000,1000 4000,0 2000,0"},
            {}},
        FaceCase{"RepeatedAndOverlappingDivisionLines",
                 TwoByOne()
                     .Division(2000, 0, 2000, 2000)
                     .Division(2000, 2000, 2000, 0)
                     .Division(2000, 500, 2000, 1500),
                 LayerProblem::kNone,
                 {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,2000 4000,2000 4000,0 2000,0"},
                 {}},
        FaceCase{"DanglingDivisionLineIgnored",
                 TwoByOne().Division(2000, 0, 2000, 1500).Division(500, 500, 900, 900),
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
                 CPlan().Box(kDivision, 0, 0, 1000, 1000),
                 LayerProblem::kNone,
                 {},
                 {}},
        FaceCase{"NothingDrawn", CPlan(), LayerProblem::kNone, {}, {}}),
    CaseName<FaceCase>);

// A doubled side wall is crossed twice by a ray, so even-odd counting misjudges it and the row
// turns sampling off. A doubled top wall is horizontal, never crossed, and keeps sampling on. Free
// ends mark only the lines that have them: FreeSolidEnd marks 0 and 2, not the wall between. In
// CourtyardDividedIntoRectangles two division lines turn the ring into four rectangles of 3 + 1 +
// 1 + 3 = 8, the 9 of the outer square less the 1 of the courtyard, which is itself no figure.
INSTANTIATE_TEST_SUITE_P(
    Outlines, FacesCasesTest,
    ::testing::Values(
        FaceCase{"OutlineInCollinearPieces",
                 CPlan()
                     .Solid(0, 0, 1000, 0)
                     .Solid(1000, 0, 2500, 0)
                     .Solid(2500, 0, 4000, 0)
                     .Solid(4000, 0, 4000, 2000)
                     .Solid(4000, 2000, 0, 2000)
                     .Solid(0, 2000, 0, 0),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {}},
        FaceCase{"RoomsAsSeparateSolidRectangles",
                 CPlan().Box(kSolid, 0, 0, 2000, 2000).Box(kSolid, 2000, 0, 4000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,2000 4000,2000 4000,0 2000,0"},
                 {}},
        FaceCase{"HouseAndSmallerAnnex",
                 CPlan().Box(kSolid, 0, 0, 2000, 2000).Box(kSolid, 2000, 500, 3000, 1500),
                 LayerProblem::kNone,
                 {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,1500 3000,1500 3000,500 2000,500"},
                 {}},
        FaceCase{"OuterWallDrawnTwice",
                 TwoByOne().Solid(4000, 2000, 0, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {}},
        FaceCase{"OuterWallPartlyDrawnTwice",
                 TwoByOne().Solid(1000, 2000, 3000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {}},
        // Counted from the outside in, an outline drawn twice, or once more by the rooms on it,
        // counts once; the walls the rooms share stay between two of them.
        FaceCase{"OutlineTracedTwice",
                 TwoByOne().Box(kSolid, 0, 0, 4000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {},
                 false},
        FaceCase{"OutlineAndEveryRoomDrawnAsItsOwnRectangle",
                 TwoByOne().Box(kSolid, 0, 0, 1000, 2000).Box(kSolid, 1000, 0, 4000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 1000,2000 1000,0 0,0", "R 1000,2000 4000,2000 4000,0 1000,0"},
                 {},
                 false},
        FaceCase{"OutlineTracedTwiceAroundACourtyard",
                 TwoByOne().Box(kSolid, 0, 0, 4000, 2000).Box(kSolid, 1000, 500, 2000, 1500),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        // The room's inner walls are solid lines inside the building.
        FaceCase{"OutlineAndOneRoomDrawnAsItsOwnRectangle",
                 TwoByOne().Box(kSolid, 0, 0, 1000, 2000),
                 LayerProblem::kAmbiguousOutline,
                 {},
                 {0, 2, 4, 5, 6}},
        FaceCase{"SolidLineRunningOutOfTheOutline",
                 TwoByOne().Solid(2000, 0, 2000, 2000).Solid(2000, 2000, 2000, 3000),
                 LayerProblem::kOpenOutline,
                 {},
                 {5}},
        FaceCase{"SideWallDrawnTwice",
                 TwoByOne().Solid(4000, 0, 4000, 2000),
                 LayerProblem::kNone,
                 {"R 0,2000 4000,2000 4000,0 0,0"},
                 {},
                 false},
        FaceCase{"SolidLineEndingOnTheOutline",
                 TwoByOne().Solid(2000, 1000, 2000, 2000),
                 LayerProblem::kOpenOutline,
                 {},
                 {4}},
        FaceCase{"SolidTJunctions",
                 TwoByOne().Solid(2000, 0, 2000, 2000),
                 LayerProblem::kAmbiguousOutline,
                 {},
                 {0, 2, 4}},
        FaceCase{"FreeSolidEnd",
                 CPlan().Solid(0, 0, 4000, 0).Solid(4000, 0, 4000, 2000).Solid(4000, 2000, 0, 2000),
                 LayerProblem::kOpenOutline,
                 {},
                 {0, 2}},
        FaceCase{"CourtyardIsAHole",
                 CPlan().Box(kSolid, 0, 0, 3000, 3000).Box(kSolid, 1000, 1000, 2000, 2000),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4, 5, 6, 7}},
        // Rooms apart from it span the courtyard on one axis each, one of them from the same
        // height: the courtyard is still found in its own room.
        FaceCase{"CourtyardBesideSeparateRooms",
                 CPlan()
                     .Box(kSolid, -4000, -1000, -3000, 4000)
                     .Box(kSolid, -2000, 1000, -1000, 2000)
                     .Box(kSolid, 0, 0, 3000, 3000)
                     .Box(kSolid, 1000, 1000, 2000, 2000),
                 LayerProblem::kBadFace,
                 {},
                 {8, 9, 10, 11, 12, 13, 14, 15}},
        FaceCase{"CourtyardDividedIntoRectangles",
                 CPlan()
                     .Box(kSolid, 0, 0, 3000, 3000)
                     .Box(kSolid, 1000, 1000, 2000, 2000)
                     .Division(0, 1000, 3000, 1000)
                     .Division(0, 2000, 3000, 2000),
                 LayerProblem::kNone,
                 {"R 0,3000 3000,3000 3000,2000 0,2000", "R 0,2000 1000,2000 1000,1000 0,1000",
                  "R 2000,2000 3000,2000 3000,1000 2000,1000", "R 0,1000 3000,1000 3000,0 0,0"},
                 {}},
        FaceCase{"CourtyardJoinedOnceTouchesItself",
                 CPlan()
                     .Box(kSolid, 0, 0, 3000, 3000)
                     .Box(kSolid, 1000, 1000, 2000, 2000)
                     .Division(0, 1500, 1000, 1500),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        FaceCase{"RoomsMeetingAtACorner",
                 CPlan().Box(kSolid, 0, 0, 1000, 1000).Box(kSolid, 1000, 1000, 2000, 2000),
                 LayerProblem::kNone,
                 {"R 1000,2000 2000,2000 2000,1000 1000,1000", "R 0,1000 1000,1000 1000,0 0,0"},
                 {}},
        FaceCase{"LShapedFace",
                 CPlan()
                     .Solid(0, 0, 2000, 0)
                     .Solid(2000, 0, 2000, 1000)
                     .Solid(2000, 1000, 1000, 1000)
                     .Solid(1000, 1000, 1000, 2000)
                     .Solid(1000, 2000, 0, 2000)
                     .Solid(0, 2000, 0, 0),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4, 5}},
        FaceCase{"LShapeAndAGoodRoom",
                 CPlan()
                     .Box(kSolid, 0, 0, 4000, 2000)
                     .Division(2000, 0, 2000, 2000)
                     .Division(3000, 1000, 4000, 1000)
                     .Division(3000, 1000, 3000, 2000),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 4, 5, 6}},
        FaceCase{"DivisionSquareInsideARoom",
                 TwoByOne().Box(kDivision, 1000, 500, 2000, 1500),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4, 5, 6, 7}}),
    CaseName<FaceCase>);

// Turned shapes and general triangles are listed from their highest corner. Figures are numbered
// by the first corner, from the top down and then from the left: ReadingOrder has first corners at
// heights 3000, 3000, 2000, 2000, 2000. In a rectangle, opposite corners have equal sums.
// TurnedHalfADegree misses this by 0.01 in x (3999.85 - 17.45 against 3982.39) and passes, while
// AlmostRectangularIsBad misses by 1 (2870.74 against 2871.74) and is refused.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FacesCasesTest,
    ::testing::Values(
        FaceCase{"RightTriangleLowerLeft",
                 CPlan().Solid(0, 0, 3000, 0).Solid(3000, 0, 0, 2000).Solid(0, 2000, 0, 0),
                 LayerProblem::kNone,
                 {"T 0,2000 3000,0 0,0"},
                 {}},
        FaceCase{"RightTriangleLowerRight",
                 CPlan().Solid(0, 0, 3000, 0).Solid(3000, 0, 3000, 2000).Solid(3000, 2000, 0, 0),
                 LayerProblem::kNone,
                 {"T 3000,2000 3000,0 0,0"},
                 {}},
        FaceCase{"RightTriangleUpperLeft",
                 CPlan().Solid(0, 2000, 3000, 2000).Solid(3000, 2000, 0, 0).Solid(0, 0, 0, 2000),
                 LayerProblem::kNone,
                 {"T 0,2000 3000,2000 0,0"},
                 {}},
        FaceCase{
            "RightTriangleUpperRight",
            CPlan().Solid(0, 2000, 3000, 2000).Solid(3000, 2000, 3000, 0).Solid(3000, 0, 0, 2000),
            LayerProblem::kNone,
            {"T 0,2000 3000,2000 3000,0"},
            {}},
        FaceCase{"RectangleCutIntoTwoTriangles",
                 TwoByOne().Division(0, 0, 4000, 2000),
                 LayerProblem::kNone,
                 {"T 0,2000 4000,2000 0,0", "T 4000,2000 4000,0 0,0"},
                 {}},
        FaceCase{"GeneralTriangle",
                 CPlan().Solid(0, 0, 3000, 0).Solid(3000, 0, 1000, 2000).Solid(1000, 2000, 0, 0),
                 LayerProblem::kNone,
                 {"GT 1000,2000 3000,0 0,0"},
                 {}},
        FaceCase{"RotatedRectangle",
                 CPlan()
                     .Solid(1000, 0, 2000, 1000)
                     .Solid(2000, 1000, 1000, 2000)
                     .Solid(1000, 2000, 0, 1000)
                     .Solid(0, 1000, 1000, 0),
                 LayerProblem::kNone,
                 {"TR 1000,2000 2000,1000 1000,0 0,1000"},
                 {}},
        // A 4000 x 2000 room turned about its lower corner, its corners rounded to the hundredth.
        FaceCase{"TurnedHalfADegree",
                 CPlan()
                     .Solid(0, 0, 3999.85, 34.91)
                     .Solid(3999.85, 34.91, 3982.39, 2034.83)
                     .Solid(3982.39, 2034.83, -17.45, 1999.92)
                     .Solid(-17.45, 1999.92, 0, 0),
                 LayerProblem::kNone,
                 {"TR 3982,2035 4000,35 0,0 -17,2000"},
                 {}},
        FaceCase{"TurnedAlmostUpright",
                 CPlan()
                     .Solid(0, 0, 6.98, 3999.99)
                     .Solid(6.98, 3999.99, -1993.02, 4003.48)
                     .Solid(-1993.02, 4003.48, -2000, 3.49)
                     .Solid(-2000, 3.49, 0, 0),
                 LayerProblem::kNone,
                 {"TR -1993,4003 7,4000 0,0 -2000,3"},
                 {}},
        // The same room at 23.5 degrees with one corner a host unit off: no longer rectangular
        // within what the reader's rounding can do.
        FaceCase{"AlmostRectangularIsBad",
                 CPlan()
                     .Solid(0, 0, 3668.24, 1595)
                     .Solid(3668.24, 1595, 2871.74, 3429.12)
                     .Solid(2871.74, 3429.12, -797.5, 1834.12)
                     .Solid(-797.5, 1834.12, 0, 0),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3}},
        // An L-shaped house turned by 23.5 degrees, its division line continuing the wing's wall
        // to the far side, where its rounded end bends that side a little.
        FaceCase{"TurnedLShapedHouseDivided",
                 CPlan()
                     .Solid(20000, 10000, 27336.48, 13189.99)
                     .Solid(27336.48, 13189.99, 25741.48, 16858.23)
                     .Solid(25741.48, 16858.23, 22073.24, 15263.24)
                     .Solid(22073.24, 15263.24, 20079.5, 19848.54)
                     .Solid(20079.5, 19848.54, 16411.26, 18253.54)
                     .Solid(16411.26, 18253.54, 20000, 10000)
                     .Division(22073.24, 15263.24, 18405, 13668.24),
                 LayerProblem::kNone,
                 {"TR 20080,19849 22073,15263 18405,13668 16411,18254",
                  "TR 25741,16858 27336,13190 20000,10000 18405,13668"},
                 {}},
        FaceCase{"SiteInThreeTriangles",
                 CPlan()
                     .Solid(0, 0, 6000, -500)
                     .Solid(6000, -500, 8000, 3000)
                     .Solid(8000, 3000, 4000, 6000)
                     .Solid(4000, 6000, -1000, 3500)
                     .Solid(-1000, 3500, 0, 0)
                     .Division(0, 0, 8000, 3000)
                     .Division(0, 0, 4000, 6000),
                 LayerProblem::kNone,
                 {"GT 4000,6000 0,0 -1000,3500", "GT 4000,6000 8000,3000 0,0",
                  "GT 8000,3000 6000,-500 0,0"},
                 {}},
        FaceCase{"TrapezoidIsBad",
                 CPlan()
                     .Solid(0, 0, 4000, 0)
                     .Solid(4000, 0, 3000, 2000)
                     .Solid(3000, 2000, 1000, 2000)
                     .Solid(1000, 2000, 0, 0),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3}},
        FaceCase{"FiveCornersAreBad",
                 CPlan()
                     .Solid(0, 0, 4000, 0)
                     .Solid(4000, 0, 4000, 2000)
                     .Solid(4000, 2000, 2000, 3000)
                     .Solid(2000, 3000, 0, 2000)
                     .Solid(0, 2000, 0, 0),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4}},
        FaceCase{"ReadingOrder",
                 CPlan()
                     .Box(kSolid, 0, 0, 6000, 3000)
                     .Division(0, 2000, 6000, 2000)
                     .Division(2000, 0, 2000, 2000)
                     .Division(3000, 2000, 3000, 3000)
                     .Division(2000, 0, 6000, 2000),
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
                 CPlan()
                     .Solid(7000, 7000, 0, 7000)
                     .Solid(0, 7000, 0, 0)
                     .Solid(2000, 2000, 7000, 7000)
                     .Solid(0, 0, 7000, 7000)
                     .Division(4000, 0, 1000, 6000)
                     .Division(3000, 4000, 1000, 7000),
                 LayerProblem::kNone,
                 {"T 0,7000 7000,7000 0,0"},
                 {},
                 false},
        FaceCase{"DoubledObliqueCrossedOnItsWayToAFreeEnd",
                 CPlan()
                     .Solid(0, 0, 7000, 7000)
                     .Solid(0, 0, 3000, 3000)
                     .Solid(3000, 4000, 7000, 0)
                     .Division(4000, 3000, 0, 5000)
                     .Solid(2000, 0, 3000, 7000),
                 LayerProblem::kOpenOutline,
                 {},
                 {0, 1, 2, 4}},
        FaceCase{"ObliqueDivisionsCrossingOnAWall",
                 CPlan()
                     .Box(kSolid, 0, 0, 6000, 4000)
                     .Division(1000, 0, 3000, 6000)
                     .Division(7000, 2000, 0, 5000),
                 LayerProblem::kBadFace,
                 {},
                 {0, 1, 2, 3, 4, 5}},
        FaceCase{"FreeObliqueEndWithADivisionEndJustBesideIt",
                 CPlan()
                     .Solid(0, 0, 4000, 0)
                     .Solid(0, 4000, 0, 0)
                     .Solid(4000, 0, 2000, 2000)
                     .Division(2000, 2000, 0, 4000)
                     .Division(2000, 1999.5, 2000, 0),
                 LayerProblem::kOpenOutline,
                 {},
                 {1, 2}},
        FaceCase{"EndBesideACornerOnTheHypotenuseMeetsItThere",
                 CPlan()
                     .Solid(0, 0, 4000, 0)
                     .Solid(4000, 0, 0, 4000)
                     .Solid(0, 4000, 0, 0)
                     .Division(2000, 0, 2000, 2000)
                     .Division(0, 2000, 1999.5, 2000),
                 LayerProblem::kNone,
                 {"T 0,4000 2000,2000 0,2000", "R 0,2000 2000,2000 2000,0 0,0",
                  "T 2000,2000 4000,0 2000,0"},
                 {}},
        // The horizontal's end is joined to the vertical's on the hypotenuse, which bends the
        // horizontal's piece: it must still be found under the bad face it bounds.
        FaceCase{"LineBentOntoAPointOfTheHypotenuseIsMarked",
                 CPlan()
                     .Solid(0, 0, 4000, 0)
                     .Solid(4000, 0, 0, 4000)
                     .Solid(0, 4000, 0, 0)
                     .Division(2000, 0, 2000, 2000)
                     .Division(0, 2000.5, 1999.5, 2000.5),
                 LayerProblem::kBadFace,
                 {},
                 {0, 2, 3, 4}}),
    CaseName<FaceCase>);

// Carries its own tolerance where FaceCase uses the default, and lists no marked lines, since
// these cases look only at whether the gap closes.
struct GapCase {
  std::string name;
  CPlan plan;
  // The plans are in host units, so 0.01 here stands for 10 there: a gap of 5 closes and one of 15
  // does not.
  double tolerance;  // reader units
  LayerProblem problem;
  std::vector<std::string> figures;
};
// Serves the same purpose as the one for FaceCase: failures show the name of the row.
void PrintTo(const GapCase& row, std::ostream* out) { *out << row.name; }

class FacesGapTest : public ::testing::TestWithParam<GapCase> {};

// A closed gap shows as exact corners in the figures: the ends must land on the wall they reach
// for, not merely near it.
TEST_P(FacesGapTest, MovesFreeEndsAlongTheirOwnLineOnly) {
  const GapCase& row = GetParam();
  const CLayerRecognition result =
      RecognizeFaces(PlanSegments(row.plan, 0), CFaceOptions{row.tolerance});
  EXPECT_EQ(result.problem, row.problem);
  EXPECT_EQ(Describe(result.figures), row.figures);
}

// A room whose right wall stops 5 short of the top and bottom walls (or runs past by 5).
CPlan Walls(double shortOfTop, double shortOfBottom) {
  // Negative distances make the wall run past its neighbours: Walls(-5, -9) draws it from height
  // -9 to 2005. The wall has index 1, and the other three meet at the left corners, so only its
  // two ends and the wall ends facing them are in question.
  return CPlan()
      .Solid(0, 0, 4000, 0)
      .Solid(4000, shortOfBottom, 4000, 2000 - shortOfTop)
      .Solid(4000, 2000, 0, 2000)
      .Solid(0, 2000, 0, 0);
}

// The tolerance limits how far each end moves along its own line. In BothWallsShortOfTheCorner
// both walls move 4 to meet at (4000,0). In BothWallsTooFarFromTheCorner the upright one would
// need 11, over the limit of 10, so the layer stays open although the other needs only 4. Ends
// running too far are cut back under the same limit, and a tolerance of zero leaves even a gap of
// 5 open.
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
                TwoByOne().Division(2000, 5, 2000, 1996),
                0.01,
                LayerProblem::kNone,
                {"R 0,2000 2000,2000 2000,0 0,0", "R 2000,2000 4000,2000 4000,0 2000,0"}},
        GapCase{"CollinearGapClosedOnce",
                CPlan()
                    .Solid(0, 0, 1996, 0)
                    .Solid(2000, 0, 4000, 0)
                    .Solid(4000, 0, 4000, 2000)
                    .Solid(4000, 2000, 0, 2000)
                    .Solid(0, 2000, 0, 0),
                0.01,
                LayerProblem::kNone,
                {"R 0,2000 4000,2000 4000,0 0,0"}},
        GapCase{"BothWallsShortOfTheCorner",
                CPlan()
                    .Solid(0, 0, 3996, 0)
                    .Solid(4000, 4, 4000, 2000)
                    .Solid(4000, 2000, 0, 2000)
                    .Solid(0, 2000, 0, 0),
                0.01,
                LayerProblem::kNone,
                {"R 0,2000 4000,2000 4000,0 0,0"}},
        GapCase{"BothWallsTooFarFromTheCorner",
                CPlan()
                    .Solid(0, 0, 3996, 0)
                    .Solid(4000, 11, 4000, 2000)
                    .Solid(4000, 2000, 0, 2000)
                    .Solid(0, 2000, 0, 0),
                0.01,
                LayerProblem::kOpenOutline,
                {}},
        GapCase{"EndShortOfAnOblique",
                CPlan().Solid(0, 0, 3000, 0).Solid(3000, 0, 0, 2000).Solid(0, 1995, 0, 0),
                0.01,
                LayerProblem::kNone,
                {"T 0,2000 3000,0 0,0"}}),
    CaseName<GapCase>);

// Division lines ending on the sides of tall rooms are found whether the rooms' sides span few
// lines or pass a stack of small rooms beside them, whose lines they span and never meet.
TEST(FacesCrossingsTest, WallsEndingOnTallRoomsBesideAStackOrAlone) {
  // Runs the same tall rooms alone and beside 40 small ones, so the number of lines within the
  // height of a tall wall differs greatly while the expected halves stay the same.
  for (const int stacked : {0, 40}) {
    CPlan plan;
    // Small rooms 500 high, one every 1000, reach up to 39500 and so fill nearly the whole height
    // of the tall rooms. They end at x = 500, well short of the first tall room at 2000.
    for (int k = 0; k < stacked; ++k) plan.Box(kSolid, 0, k * 1000, 500, k * 1000 + 500);
    for (int i = 0; i < 10; ++i) {
      const double x = 2000.0 + 2000.0 * i;
      // Rooms 1000 wide stand 2000 apart, so no two share a wall. Each is cut at half its height
      // by a line whose ends lie in the middle of the long sides, away from any corner.
      plan.Box(kSolid, x, 0, x + 1000, 40000).Division(x, 20000, x + 1000, 20000);
    }
    const CLayerRecognition result = RecognizeFaces(PlanSegments(plan, 0), CFaceOptions{});
    ASSERT_TRUE(result.Ok()) << stacked;
    // Ten tall rooms in two halves each make 20, and each small room adds one: 20 without the
    // stack, 60 with it.
    EXPECT_EQ(result.figures.size(), static_cast<std::size_t>(stacked + 20));
    // A half is 1 by 20 in reader units, so its area is 20. The small rooms have 0.25 and cannot
    // be mistaken for one.
    const auto halves =
        std::count_if(result.figures.begin(), result.figures.end(),
                      [](const CFigure& f) { return std::fabs(FigureArea(f) - 20.0) < 1e-9; });
    EXPECT_EQ(halves, 20) << stacked;
  }
}

TEST(FacesSidesTest, RectangleSidesRunClockwiseFromTheTopLeftAndKeepTheirKind) {
  const CLayerRecognition result =
      RecognizeFaces(PlanSegments(TwoByOne().Division(2000, 0, 2000, 2000), 0), CFaceOptions{});
  // Must stop the test on failure, because the second figure is read next.
  ASSERT_EQ(result.figures.size(), 2u);
  const CFigure& right = result.figures[1];
  // Each row is x and y of the start, then x and y of the end, in reader units. Each end repeats
  // as the start of the next row, and the last row returns to the first corner.
  const double expected[4][4] = {{2, 2, 4, 2}, {4, 2, 4, 0}, {4, 0, 2, 0}, {2, 0, 2, 2}};
  const double directions[4] = {kHorizontal, kVertical, kHorizontal, kVertical};
  // The last side is the left one, which in the right-hand room is the division line and so not
  // solid.
  const bool solid[4] = {true, true, true, false};
  for (std::size_t k = 0; k < 4; ++k) {
    // The indexes are swapped because CDPoint takes y first.
    EXPECT_EQ(right.SideStart(k), CDPoint(expected[k][1], expected[k][0])) << k;
    EXPECT_EQ(right.SideEnd(k), CDPoint(expected[k][3], expected[k][2])) << k;
    EXPECT_EQ(SideDirection(right, k), directions[k]) << k;
    EXPECT_EQ(right.solid[k], solid[k]) << k;
  }
}

TEST(FacesSidesTest, TriangleSidesMergeCollinearPiecesAndCarryTheObliqueCode) {
  // The hypotenuse is drawn in two pieces; the triangle stands on a room of its own.
  const CPlan plan = CPlan()
                         .Solid(0, 0, 3000, 0)
                         .Solid(3000, 0, 1500, 1000)
                         .Solid(1500, 1000, 0, 2000)
                         .Solid(0, 2000, 0, 0)
                         .Box(kSolid, 0, -1000, 3000, 0);
  // The point (1500,1000) is the exact middle of the hypotenuse, so both pieces have the same
  // slope and must merge into one side. The wall at height 0 is drawn by both the triangle and the
  // room below and has to serve each of them.
  const CLayerRecognition result = RecognizeFaces(PlanSegments(plan, 0), CFaceOptions{});
  // Stops before the figures are read, as there are none to read when the layer has a problem.
  ASSERT_TRUE(result.Ok());
  ASSERT_EQ(Describe(result.figures),
            (std::vector<std::string>{"T 0,2000 3000,0 0,0", "R 0,0 3000,0 3000,-1000 0,-1000"}));
  const CFigure& triangle = result.figures[0];
  // Side 0 runs from the first corner (0,2000) to the second (3000,0), the two-piece hypotenuse.
  // Its code must be the oblique one, although the side was put together from pieces.
  EXPECT_EQ(SideDirection(triangle, 0), kOblique);
  EXPECT_EQ(SideDirection(triangle, 1), kHorizontal);
  EXPECT_EQ(SideDirection(triangle, 2), kVertical);
  // Sampling is possible despite the doubled wall, because that wall is horizontal and the
  // even-odd count skips it.
  EXPECT_TRUE(FiguresHold(result, PlanSegments(plan, 0), true));
}

// A vertical division line from the top wall stops just above the diagonal of a room.
CPlan DiagonalAndDrop(double dropEndHost) {
  // At x = 2000 the diagonal is at height 1000, so dropEndHost less 1000 is the height of the end
  // above it. The diagonal has index 4 and the drop index 5.
  return TwoByOne().Division(0, 0, 4000, 2000).Division(2000, 2000, 2000, dropEndHost);
}

TEST(FacesSidesTest, EndWithinReachOfAnObliqueSplitsItWhereTheEndLies) {
  // The gap tolerance is zero, so the end is not moved along its line to close the gap. It lies
  // 0.5 above the diagonal, about 0.45 measured square to it, and joins it only because it is that
  // near.
  const CLayerRecognition result =
      RecognizeFaces(PlanSegments(DiagonalAndDrop(1000.5), 0), Undivided(0.0));
  // The piece left of the drop has four corners; the one right of it is a right triangle.
  ASSERT_EQ(result.problem, LayerProblem::kBadFace);
  // The four-cornered piece is bounded by the top wall 2, the left wall 3, the diagonal 4 and the
  // drop 5. Walls 0 and 1 belong only to the triangle below the diagonal and stay unmarked.
  EXPECT_EQ(MarkedIndexes(result.markedLines, PlanSegments(DiagonalAndDrop(1000.5), 0)),
            (std::vector<int>{2, 3, 4, 5}));
}

TEST(FacesSidesTest, EndBeyondReachOfAnObliqueDangles) {
  // Here the end is 2 above the diagonal, about 1.79 measured square to it, and no longer joins.
  // With a tolerance of zero nothing else closes the gap either.
  const CLayerRecognition result =
      RecognizeFaces(PlanSegments(DiagonalAndDrop(1002), 0), CFaceOptions{0.0});
  // The drop counts as a dangling division line and is ignored, so the diagonal alone cuts the
  // room and both triangles are whole.
  EXPECT_EQ(Describe(result.figures),
            (std::vector<std::string>{"T 0,2000 4000,2000 0,0", "T 4000,2000 4000,0 0,0"}));
}

// Division lines from the apex of the triangle (0,0), (10,2), (3,6) m to its long side, 0.9 mm
// apart from its corner at (10,2) on: their ends make a chain of points closer than the reach
// along the side, which must not carry the corner along.
TEST(FacesMergingTest, CornerOfTheOutlineStaysBesideAFanOfDivisionLines) {
  // The longer fan carries the chain of close points 180 from the corner instead of 18, so an
  // error that grows with the length of the chain would show.
  for (int count : {20, 200}) {
    CPlan plan =
        CPlan().Solid(0, 0, 10000, 2000).Solid(10000, 2000, 3000, 6000).Solid(3000, 6000, 0, 0);
    // The length of the long side, about 10198.04, turns a distance along it into shares of its x
    // and y.
    const double length = std::hypot(10000.0, 2000.0);
    for (int k = 1; k <= count; ++k) {
      // Walks back from the corner by 0.9 * k along the side and rounds to hundredths, as the
      // other plans are written. The first end is at (9999.12, 1999.82), so neighbours are less
      // than one host unit apart.
      plan.Division(3000, 6000, std::round(100.0 * (10000.0 - 10000.0 * 0.9 * k / length)) / 100.0,
                    std::round(100.0 * (2000.0 - 2000.0 * 0.9 * k / length)) / 100.0);
    }
    const CLayerRecognition result = RecognizeFaces(PlanSegments(plan, 0), CFaceOptions{});
    // The count is printed on failure to tell which of the two fans went wrong.
    ASSERT_TRUE(result.Ok()) << count;
    double total = 0.0;
    bool corner = false;
    for (const CFigure& figure : result.figures) {
      total += FigureArea(figure);
      for (std::size_t k = 0; k < figure.SideCount(); ++k) {
        // Compared without any allowance: the corner has to keep its drawn position, not be
        // replaced by a point close by. It is enough that one figure has it.
        corner = corner || figure.corners[k] == CDPoint(2.0, 10.0);
      }
    }
    EXPECT_TRUE(corner) << count;
    // The triangle has the area (10 * 6 - 3 * 2) / 2 = 27. The slices must add up to it, so none
    // may be lost or counted twice, however thin it is.
    EXPECT_NEAR(total, 27.0, 1e-6) << count;
  }
}

}  // namespace
}  // namespace qx::test
