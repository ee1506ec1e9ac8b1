// The faces recognition's oracle (GEOS noding and polygonizing, the even-odd rule over the solid
// lines) on drawings whose answer is known, and on drawings users make that the recognition
// once got wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "areas/figure_table.h"
#include "figures/faces/face_recognition.h"
#include "oracles/face_drawings.h"
#include "oracles/face_oracle.h"
#include "oracles/geos_handle.h"
#include "oracles/oracle_figures.h"
#include "support/drawing_generator.h"
#include "support/face_comparison.h"

namespace qx::oracle {
namespace {

// ---- the oracle on drawings whose answer is known

struct CKnownCase {
  std::string name;
  std::vector<test::CPlanLine> lines;  // host units, layer 0
  LayerProblem problem;
  std::size_t figures;
  double total;                // reader units squared
  std::size_t marked;          // lines the problem marks
  std::vector<CDPoint> first;  // corners of the first figure from its top-left, clockwise
};

void PrintTo(const CKnownCase& c, std::ostream* os) { *os << c.name; }

test::CPlanLine Solid(double x1, double y1, double x2, double y2) {
  return test::CPlanLine{0, kSolid, x1 * 1000, y1 * 1000, x2 * 1000, y2 * 1000};
}
test::CPlanLine Division(double x1, double y1, double x2, double y2) {
  return test::CPlanLine{0, kDivision, x1 * 1000, y1 * 1000, x2 * 1000, y2 * 1000};
}
std::vector<test::CPlanLine> Square(double x, double y, double side) {
  return {Solid(x, y, x + side, y), Solid(x + side, y, x + side, y + side),
          Solid(x + side, y + side, x, y + side), Solid(x, y + side, x, y)};
}
std::vector<test::CPlanLine> Join(std::vector<test::CPlanLine> a,
                                  const std::vector<test::CPlanLine>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const CKnownCase kKnownCases[] = {
    {"square",
     Square(0, 0, 4),
     LayerProblem::kNone,
     1,
     16.0,
     0,
     {CDPoint(4, 0), CDPoint(4, 4), CDPoint(0, 4), CDPoint(0, 0)}},
    {"divided_square",
     Join(Square(0, 0, 4), {Division(1, 0, 1, 4)}),
     LayerProblem::kNone,
     2,
     16.0,
     0,
     {CDPoint(4, 0), CDPoint(4, 1), CDPoint(0, 1), CDPoint(0, 0)}},
    {"courtyard_is_a_hole",
     Join(Square(0, 0, 6), Square(2, 2, 2)),
     LayerProblem::kBadFace,
     0,
     0.0,
     8,
     {}},
    {"courtyard_divided",
     Join(Join(Square(0, 0, 6), Square(2, 2, 2)),
          {Division(2, 0, 2, 2), Division(4, 0, 4, 2), Division(2, 4, 2, 6), Division(4, 4, 4, 6)}),
     LayerProblem::kNone,
     4,
     32.0,
     0,
     {CDPoint(6, 0), CDPoint(6, 2), CDPoint(0, 2), CDPoint(0, 0)}},
    {"square_drawn_twice",
     Join(Square(0, 0, 4), Square(0, 0, 4)),
     LayerProblem::kNone,
     1,
     16.0,
     0,
     {CDPoint(4, 0), CDPoint(4, 4), CDPoint(0, 4), CDPoint(0, 0)}},
    {"outline_and_both_rooms_drawn_as_squares",
     Join(Join({Solid(0, 0, 4, 0), Solid(4, 0, 4, 2), Solid(4, 2, 0, 2), Solid(0, 2, 0, 0)},
               Square(0, 0, 2)),
          Square(2, 0, 2)),
     LayerProblem::kNone,
     2,
     8.0,
     0,
     {}},
    {"outline_and_one_room_drawn_as_a_square",
     Join({Solid(0, 0, 4, 0), Solid(4, 0, 4, 2), Solid(4, 2, 0, 2), Solid(0, 2, 0, 0)},
          Square(0, 0, 2)),
     LayerProblem::kAmbiguousOutline,
     0,
     0.0,
     5,
     {}},
    {"separate_rooms_share_a_wall",
     Join(Square(0, 0, 2), Square(2, 0, 2)),
     LayerProblem::kNone,
     2,
     8.0,
     0,
     {CDPoint(2, 0), CDPoint(2, 2), CDPoint(0, 2), CDPoint(0, 0)}},
    {"wall_drawn_twice_counts_once",
     Join(Square(0, 0, 2), {Solid(0, 0, 2, 0)}),
     LayerProblem::kNone,
     1,
     4.0,
     0,
     {CDPoint(2, 0), CDPoint(2, 2), CDPoint(0, 2), CDPoint(0, 0)}},
    {"right_triangle",
     {Solid(0, 0, 4, 0), Solid(4, 0, 0, 2), Solid(0, 2, 0, 0)},
     LayerProblem::kNone,
     1,
     4.0,
     0,
     {CDPoint(2, 0), CDPoint(0, 4), CDPoint(0, 0)}},
    {"free_end",
     {Solid(0, 0, 4, 0), Solid(4, 0, 4, 4), Solid(4, 4, 0, 4)},
     LayerProblem::kOpenOutline,
     0,
     0.0,
     2,
     {}},
    {"solid_t_junction",
     Join(Square(0, 0, 4), {Solid(2, 0, 2, 4)}),
     LayerProblem::kAmbiguousOutline,
     0,
     0.0,
     3,
     {}},
    {"l_shape",
     {Solid(0, 0, 4, 0), Solid(4, 0, 4, 2), Solid(4, 2, 2, 2), Solid(2, 2, 2, 4), Solid(2, 4, 0, 4),
      Solid(0, 4, 0, 0)},
     LayerProblem::kBadFace,
     0,
     0.0,
     6,
     {}},
    {"dangling_division_divides_nothing",
     Join(Square(0, 0, 4), {Division(0, 1, 2, 1)}),
     LayerProblem::kNone,
     1,
     16.0,
     0,
     {CDPoint(4, 0), CDPoint(4, 4), CDPoint(0, 4), CDPoint(0, 0)}},
    {"division_shape_outside_is_ignored",
     Join(Square(0, 0, 2),
          {Division(3, 0, 4, 0), Division(4, 0, 4, 1), Division(4, 1, 3, 1), Division(3, 1, 3, 0)}),
     LayerProblem::kNone,
     1,
     4.0,
     0,
     {CDPoint(2, 0), CDPoint(2, 2), CDPoint(0, 2), CDPoint(0, 0)}},
    {"end_near_oblique_is_on_it",
     {Solid(0, 0, 4, 0), Solid(4, 0, 0, 4), Solid(0, 4, 0, 0), Division(2, 0, 2, 2.0004),
      Division(2, 2.0004, 0, 2.0004)},
     LayerProblem::kNone,
     3,
     8.0008,
     0,
     {}},
    // An end 0.0005 below the doubled hypotenuse splits it off its exact line; its pieces are
    // still one line, so the doubled stretch counts once through the room's corner on it.
    {"split_oblique_stays_one_stretch",
     {Solid(5, 1, 1, 1), Solid(5, 5, 5, 1), Solid(1, 1, 5, 5), Solid(5, 5, 1, 1), Solid(2, 2, 0, 2),
      Solid(2, 4, 2, 2), Solid(2, 4, 0, 4), Solid(0, 4, 0, 2), Division(3, 1, 3, 2.9995),
      Division(3, 2.9995, 5, 2.9995)},
     LayerProblem::kNone,
     4,
     11.999,
     0,
     {CDPoint(5, 5), CDPoint(2.9995, 5), CDPoint(2.9995, 3)}},
    // Points of one oblique closer than 0.001 along it are one point: the division end just
    // off the hypotenuse meets the corner on it, and its line stays horizontal.
    {"end_beside_a_corner_on_the_hypotenuse",
     {Solid(0, 0, 4, 0), Solid(4, 0, 0, 4), Solid(0, 4, 0, 0), Division(2, 0, 2, 2),
      Division(0, 2, 1.9995, 2)},
     LayerProblem::kNone,
     3,
     8.0,
     0,
     {CDPoint(4, 0), CDPoint(2, 2), CDPoint(2, 0)}},
    {"division_end_beside_a_free_oblique_end",
     {Solid(0, 0, 4, 0), Solid(0, 4, 0, 0), Solid(4, 0, 2, 2), Division(2, 2, 0, 4),
      Division(2, 1.9995, 2, 0)},
     LayerProblem::kOpenOutline,
     0,
     0.0,
     2,
     {}},
    {"oblique_divisions_crossing_on_a_wall",
     {Solid(0, 0, 6, 0), Solid(6, 0, 6, 4), Solid(6, 4, 0, 4), Solid(0, 4, 0, 0),
      Division(1, 0, 3, 6), Division(7, 2, 0, 5)},
     LayerProblem::kBadFace,
     0,
     0.0,
     6,
     {}},
};

class FaceOracleKnown : public ::testing::TestWithParam<CKnownCase> {};

TEST_P(FaceOracleKnown, GivesTheKnownAnswer) {
  const CKnownCase& c = GetParam();
  test::CPlan plan;
  plan.lines = c.lines;
  const CLayerRecognition result = OracleRecognition(test::PlanSegments(plan, 0));
  EXPECT_EQ(result.problem, c.problem) << Describe(result);
  EXPECT_EQ(result.figures.size(), c.figures) << Describe(result);
  EXPECT_NEAR(Total(result), c.total, 1e-9);
  EXPECT_EQ(result.markedLines.size(), c.marked) << Describe(result);
  if (c.first.empty() || result.figures.empty()) return;
  for (std::size_t k = 0; k < c.first.size(); ++k) {
    EXPECT_TRUE(Near(result.figures[0].corners[k], c.first[k])) << "corner " << k << "\n"
                                                                << Describe(result);
  }
}

INSTANTIATE_TEST_SUITE_P(FaceOracle, FaceOracleKnown, ::testing::ValuesIn(kKnownCases),
                         [](const ::testing::TestParamInfo<CKnownCase>& c) {
                           return c.param.name;
                         });

// ---- drawings users make that the recognition once got wrong, against the oracle

struct CUserDrawing {
  std::string name;
  std::vector<test::CPlanLine> drawn;  // host units, layer 0
  std::vector<test::CPlanLine> seen;   // as the gap rule should make it; empty: as drawn
};

void PrintTo(const CUserDrawing& c, std::ostream* os) { *os << c.name; }

std::vector<test::CPlanLine> Lines(const std::vector<std::array<double, 5>>& rows) {
  std::vector<test::CPlanLine> lines;
  for (const auto& r : rows) {
    lines.push_back(test::CPlanLine{0, r[4] == 1 ? kSolid : kDivision, r[0], r[1], r[2], r[3]});
  }
  return lines;
}

std::vector<test::CPlanLine> Rectangle(double x0, double y0, double x1, double y1) {
  return Lines(
      {{x0, y0, x1, y0, 1}, {x1, y0, x1, y1, 1}, {x1, y1, x0, y1, 1}, {x0, y1, x0, y0, 1}});
}

// A generated plan with an oblique roof and division lines that overshoot it.
std::vector<test::CPlanLine> RoofPlan() {
  return Lines({{9830, 11930, 10760, 16280, 2}, {-15, 11930, 10775, 11930, 2},
                {8608, 16280, 8608, 17608, 2},  {2808, 9686, 3986, 9686, 2},
                {2808, 9704, 2808, 6313, 2},    {0, 16280, 10771, 16280, 2},
                {0, 1330, 7530, 0, 1},          {0, 1330, 4610, 3160, 2},
                {8606, 17600, 10763, 17600, 2}, {8840, 14516, 8840, 13322, 2},
                {7530, 0, 10760, 0, 1},         {8178, 13340, 9830, 13340, 2},
                {1042, 6320, 3986, 6320, 2},    {8180, 16285, 8180, 11920, 2},
                {0, 16280, 0, 1330, 1},         {9830, 11914, 9830, 16288, 2},
                {4610, 3174, 4610, 1329, 2},    {1050, 6320, 3980, 11930, 2},
                {8180, 13340, 9830, 16280, 2},  {10760, 11930, 5910, 3160, 2},
                {9830, 14516, 8831, 14516, 2},  {10760, 0, 10760, 17930, 1},
                {7530, 1330, 7530, 0, 2},       {-12, 1330, 10760, 1330, 2},
                {0, 16280, 10760, 17930, 1},    {10760, 3160, 0, 3160, 2},
                {1050, 11947, 1050, 3142, 2},   {3980, 3147, 3980, 11942, 2},
                {5910, 3160, 5910, 11941, 2}});
}

// The lines with some of them moved: by index, their new ends.
std::vector<test::CPlanLine> WithEnds(
    std::vector<test::CPlanLine> lines,
    const std::vector<std::pair<std::size_t, std::array<double, 4>>>& moved) {
  for (const auto& [index, ends] : moved) {
    test::CPlanLine& line = lines[index];
    line.x1 = ends[0], line.y1 = ends[1], line.x2 = ends[2], line.y2 = ends[3];
  }
  return lines;
}

// A 8 x 5 m room divided by `count` division lines through its centre, two of them its
// diagonals, so that every piece is a triangle; one end of each line on a wall rounded to the
// hundredth, the other end opposite it.
std::vector<test::CPlanLine> Pencil(int count) {
  const double w = 8000, h = 5000, pi = 3.14159265358979323846;
  std::vector<std::array<double, 5>> rows = {
      {0, 0, w, 0, 1}, {w, 0, w, h, 1}, {w, h, 0, h, 1}, {0, h, 0, 0, 1}};
  std::vector<double> angles = {std::atan2(h, w), std::atan2(h, -w)};
  for (int k = 0; k < count - 2; ++k) angles.push_back(pi * (k + 0.3) / (count - 2));
  for (const double angle : angles) {
    const double dx = std::cos(angle), dy = std::sin(angle);
    const double t = std::fmin(std::fabs(w / 2 / dx), std::fabs(h / 2 / dy));
    const double x = std::round((w / 2 + t * dx) * 100) / 100;
    const double y = std::round((h / 2 + t * dy) * 100) / 100;
    rows.push_back({x, y, w - x, h - y, 2});
  }
  return Lines(rows);
}

// The triangle (0,0), (10,2), (3,6) m with division lines from its long side 0.9 mm apart,
// from its corner at (10,2) on: to (x, y), or, for x = 0, 300 mm straight down.
std::vector<test::CPlanLine> Fan(int count, double x, double y) {
  std::vector<std::array<double, 5>> rows = {
      {0, 0, 10000, 2000, 1}, {10000, 2000, 3000, 6000, 1}, {3000, 6000, 0, 0, 1}};
  const double length = std::hypot(10000.0, 2000.0);
  for (int k = 1; k <= count; ++k) {
    const double px = std::round(100.0 * (10000.0 - 10000.0 * 0.9 * k / length)) / 100.0;
    const double py = std::round(100.0 * (2000.0 - 2000.0 * 0.9 * k / length)) / 100.0;
    rows.push_back({x != 0 ? x : px, x != 0 ? y : py + y, px, py, 2});
  }
  return Lines(rows);
}

class FacesUserDrawings : public ::testing::TestWithParam<CUserDrawing> {};

TEST_P(FacesUserDrawings, AreRecognisedAsTheOracleRecognisesThem) {
  const CUserDrawing& c = GetParam();
  test::CPlan drawn, seen;
  drawn.lines = c.drawn;
  seen.lines = c.seen.empty() ? c.drawn : c.seen;
  const CSegmentList segments = test::PlanSegments(drawn, 0);
  const CSegmentList meant = test::PlanSegments(seen, 0);
  const CLayerRecognition expected = OracleRecognition(meant);
  EXPECT_TRUE(expected.Ok()) << Describe(expected);
  EXPECT_TRUE(SameRecognition(segments, meant, CFaceOptions{}, c.seen.empty()));
}

const CUserDrawing kUserDrawings[] = {
    // Pieces of one nearly vertical line leaning opposite ways.
    {"division_traced_again_leaning_the_other_way",
     Join(Rectangle(0, 0, 4000, 1000),
          Lines({{2000, 0, 2000.3, 1000, 2}, {2000.3, 0, 2000, 1000, 2}})),
     {}},
    {"wall_of_two_pieces_meeting_off_it",
     Lines({{0, 0, 3000, 0, 1},
            {3000, 0, 3000, 2000, 1},
            {3000, 2000, 0, 2000, 1},
            {0, 2000, 0.01, 1000, 1},
            {0.01, 1000, 0, 0, 1}}),
     {}},
    // Division lines 0.9 mm apart ending on the long side of a triangle beside a corner (a
    // chain of points closer than the reach along it): the corner stays.
    {"division_lines_ending_beside_a_corner", Fan(20, 0, -300), {}},
    {"two_hundred_division_lines_ending_beside_a_corner", Fan(200, 0, -300), {}},
    {"outline_traced_twice", Join(Rectangle(0, 0, 4000, 2000), Rectangle(0, 0, 4000, 2000)), {}},
    {"outline_and_every_room_as_its_own_rectangle",
     Join(Join(Rectangle(0, 0, 4000, 2000), Rectangle(0, 0, 1500, 2000)),
          Join(Rectangle(1500, 0, 4000, 1200), Rectangle(1500, 1200, 4000, 2000))),
     {}},
    // Both walls of every corner 4 mm short of it.
    {"walls_short_of_every_corner",
     Lines({{0, 4, 0, 1996, 1},
            {4, 2000, 2996, 2000, 1},
            {3000, 1996, 3000, 4, 1},
            {2996, 0, 4, 0, 1},
            {1500, 0, 1500, 2000, 2}}),
     Join(Rectangle(0, 0, 3000, 2000), Lines({{1500, 0, 1500, 2000, 2}}))},
    // An oblique division line through crossings of horizontal and vertical ones.
    {"oblique_through_a_crossing_of_division_lines",
     Join(Rectangle(0, 0, 1540, 1540),
          Lines({{0, 1540, 1540, 0, 2}, {770, 0, 770, 1540, 2}, {0, 770, 1540, 770, 2}})),
     {}},
    // Generated plans that the recognition refused.
    {"generated_plan_with_obliques_through_crossings",
     Lines({{770, 0, 3850, 0, 1},        {3850, 0, 3850, 3080, 1},    {0, 3850, 0, 770, 1},
            {0, 770, 770, 0, 1},         {0, 3850, 3080, 3850, 1},    {3850, 3080, 3080, 3850, 1},
            {0, 2310, 3850, 2310, 2},    {3080, 0, 3080, 3850, 2},    {0, 3080, 3850, 3080, 2},
            {770, 0, 770, 3850, 2},      {2310, 770, 0, 770, 2},      {3850, 770, 3080, 770, 2},
            {2310, 2310, 2310, 0, 2},    {2310, 3850, 2310, 3080, 2}, {770, 1078, 462, 1078, 2},
            {462, 1540, 462, 1078, 2},   {0, 1540, 770, 1540, 2},     {0, 1540, 1540, 0, 2},
            {3080, 3080, 2310, 3850, 2}, {770, 2310, 0, 1540, 2},     {1540, 3080, 2310, 3850, 2},
            {1540, 770, 1540, 0, 2},     {1540, 3080, 1540, 3850, 2}, {770, 3080, 1540, 3850, 2},
            {3465, 385, 3465, 0, 2},     {3465, 385, 3850, 385, 2},   {3850, 770, 3080, 0, 2},
            {1540, 154, 1386, 154, 2},   {1386, 154, 1386, 770, 2},   {1540, 770, 2310, 0, 2},
            {231, 1540, 231, 1771, 2},   {231, 1771, 770, 1771, 2}}),
     {}},
    // Its division lines overshoot the roof, one of them by 0.3 mm beside it; the gap rule
    // trims or extends the ends within its tolerance.
    {"generated_plan_with_an_oblique_roof", RoofPlan(),
     WithEnds(RoofPlan(), {{2, {8608, 16280, 8608, 17600}},
                           {3, {2808, 9686, 3980, 9686}},
                           {4, {2808, 9704, 2808, 6320}},
                           {8, {8608, 17600, 10760, 17600}},
                           {11, {8180, 13340, 9830, 13340}},
                           {12, {1050, 6320, 3980, 6320}},
                           {13, {8180, 16280, 8180, 11920}},
                           {15, {9830, 11914, 9830, 16280}},
                           {16, {4610, 3174, 4610, 1330}},
                           {20, {9830, 14516, 8840, 14516}}})},
    // Its sides at the far left and right lean opposite ways and lie on one line.
    {"polygon_of_a_thousand_corners_divided_through_its_centre",
     test::DividedPolygonPlan(1000, 0.25).lines,
     {}},
    // Lines through one point: their crossings there are one corner of every piece.
    {"lines_through_one_point", Pencil(64), {}},
    {"polygon_divided_through_its_centre_by_a_horizontal_and_a_vertical_too",
     test::DividedPolygonPlan(200, 0.0).lines,
     {}},
};

INSTANTIATE_TEST_SUITE_P(FaceOracle, FacesUserDrawings, ::testing::ValuesIn(kUserDrawings),
                         [](const ::testing::TestParamInfo<CUserDrawing>& c) {
                           return c.param.name;
                         });

}  // namespace
}  // namespace qx::oracle
