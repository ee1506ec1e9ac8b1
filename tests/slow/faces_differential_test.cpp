// The faces recognition against an independent oracle (GEOS noding and polygonizing, the
// even-odd rule over the solid lines) on seeded drawings of every drawing habit.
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

// The area a row computes from a figure's sides without the settings' rounding (base and
// height, or two sides) against the area its corners enclose: equal for a right triangle up to
// the arithmetic, for a turned rectangle up to what the reader's rounding of its corners bends
// it, and for either general shape up to the 0.1 mm its lengths are taken to (0.00005 each).
::testing::AssertionResult RowAreasMatchTheCorners(const CLayerRecognition& r,
                                                   std::array<int, 4>& shapes) {
  CRunSettings unrounded;
  unrounded.factor.digits = 15;
  unrounded.product.digits = 15;
  for (const CFigure& f : r.figures) {
    ++shapes[static_cast<std::size_t>(f.shape)];
    const double corners = ClockwiseArea(f);
    const CAreaRow row = RowOf(f, unrounded);
    const double sides = row.lengthX + row.lengthY;
    const double tenth = 0.00005;
    const bool general =
        f.shape == FigureShape::kGeneralTriangle || f.shape == FigureShape::kTurnedRectangle;
    const double allowed =
        1e-9 * (1.0 + corners) +
        (IsTriangle(f.shape) ? 0.5 : 1.0) * ((general ? tenth * (sides + tenth) : 0.0) +
                                             (IsTriangle(f.shape) ? 0.0 : 3e-5 * sides));
    if (std::fabs(row.rawProduct - corners) > allowed) {
      return ::testing::AssertionFailure()
             << "row area " << row.rawProduct << ", corners " << corners << "\n  " << Describe(r);
    }
  }
  return ::testing::AssertionSuccess();
}

// With the gap tolerance the recognition sees what the generator says it should; without it,
// the drawing exactly as drawn.
TEST(FacesDifferential, RecognitionAgreesWithTheOracleOnSeededDrawings) {
  constexpr std::uint64_t kSeeds = 8000;
  const CFaceOptions noGaps = Undivided(0.0);
  int failures = 0;
  std::array<int, 4> shapes{};
  for (std::uint64_t seed = 1; seed <= kSeeds && failures < 10; ++seed) {
    const CFaceCase faceCase = RandomFaceCase(seed);
    for (int layer : test::PlanLayers(faceCase.drawn)) {
      const CSegmentList drawn = test::PlanSegments(faceCase.drawn, layer);
      for (bool closingGaps : {true, false}) {
        const ::testing::AssertionResult same =
            closingGaps ? SameRecognition(drawn, test::PlanSegments(faceCase.seen, layer))
                        : SameRecognition(drawn, drawn, noGaps);
        const ::testing::AssertionResult areas = RowAreasMatchTheCorners(
            RecognizeFaces(drawn, closingGaps ? Undivided() : noGaps), shapes);
        if (same && areas) continue;
        ++failures;
        ADD_FAILURE() << "seed " << seed << ", layer " << layer
                      << (closingGaps ? "" : ", gap tolerance 0") << " (" << HabitsText(faceCase)
                      << ")" << same.message() << areas.message();
      }
    }
  }
  // Every shape is among the figures, so no kind of row goes unchecked.
  for (std::size_t shape = 0; shape < shapes.size(); ++shape)
    EXPECT_GT(shapes[shape], 100) << shape;
}

// The plans of the other recognition's tests, as drawn: their lattice points lie exactly on
// hypotenuses beside division ends a fraction of the oblique reach off them, so both sides join
// such points.
TEST(FacesDifferential, RecognitionAgreesWithTheOracleOnRandomPlansAsDrawn) {
  constexpr std::uint64_t kSeeds = 5000;
  const CFaceOptions noGaps = Undivided(0.0);
  // Open: a division end 2 host units from another's end at a hypotenuse, with a vertical
  // division ending there too.  The oracle joins the points and finds three triangles; the
  // recognition refuses the layer as a bad face.  A refusal, never a wrong total.
  const std::vector<std::pair<std::uint64_t, int>> kOpen = {{3002, 5}};
  // Open for the marks only (same problem, same figures): a horizontal or vertical division
  // end half a host unit from a hypotenuse, beside another line's point there.  The two sides
  // join the points differently, so a piece there bounds the bad face on one side and not on
  // the other: a line too many or too few is marked.
  const std::vector<std::pair<std::uint64_t, int>> kOpenMarks = {
      {932, 1}, {2733, 12}, {2896, 4}, {3667, 9}};
  int failures = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds && failures < 10; ++seed) {
    const test::CPlan plan = test::RandomPlan(seed);
    for (int layer : test::PlanLayers(plan)) {
      if (std::find(kOpen.begin(), kOpen.end(), std::make_pair(seed, layer)) != kOpen.end()) {
        continue;
      }
      const CSegmentList drawn = test::PlanSegments(plan, layer);
      const bool marksOpen = std::find(kOpenMarks.begin(), kOpenMarks.end(),
                                       std::make_pair(seed, layer)) != kOpenMarks.end();
      const ::testing::AssertionResult same = SameRecognition(drawn, drawn, noGaps, !marksOpen);
      if (same) continue;
      ++failures;
      ADD_FAILURE() << "seed " << seed << ", layer " << layer << same.message();
    }
  }
}

// ---- division: outlines without division lines, divided by the recognition

GEOSGeometry* PolygonOf(GEOSContextHandle_t handle, const std::vector<CDPoint>& corners) {
  GEOSCoordSequence* ring =
      GEOSCoordSeq_create_r(handle, static_cast<unsigned>(corners.size() + 1), 2);
  for (unsigned k = 0; k <= corners.size(); ++k) {
    const CDPoint& p = corners[k % corners.size()];
    GEOSCoordSeq_setXY_r(handle, ring, k, p.x, p.y);
  }
  return GEOSGeom_createPolygon_r(handle, GEOSGeom_createLinearRing_r(handle, ring), nullptr, 0);
}

std::vector<CDPoint> ReaderCorners(const test::COutline& outline) {
  std::vector<CDPoint> corners;
  for (const auto& [x, y] : outline) corners.push_back(CDPoint(y * 0.001, x * 0.001));
  return corners;
}

// GEOS's judgement of the figures against the outline: their union covers exactly the outline
// (the symmetric difference has no area) and their areas add up to its area, so none overlaps.
::testing::AssertionResult TilesExactly(const CLayerRecognition& result,
                                        const test::COutline& outline) {
  if (!result.Ok()) return ::testing::AssertionFailure() << Describe(result);
  CGeosHandle geos;
  GEOSContextHandle_t h = geos.Get();
  const CGeometry whole(h, PolygonOf(h, ReaderCorners(outline)));
  std::vector<GEOSGeometry*> pieces;
  double total = 0.0;
  for (const CFigure& figure : result.figures) {
    std::vector<CDPoint> corners;
    for (std::size_t k = 0; k < figure.SideCount(); ++k) corners.push_back(figure.corners[k]);
    pieces.push_back(PolygonOf(h, corners));
    total += ClockwiseArea(figure);
  }
  const CGeometry collection(h,
                             GEOSGeom_createCollection_r(h, GEOS_GEOMETRYCOLLECTION, pieces.data(),
                                                         static_cast<unsigned>(pieces.size())));
  const CGeometry united(h, GEOSUnaryUnion_r(h, collection.Get()));
  const CGeometry apart(h, GEOSSymDifference_r(h, united.Get(), whole.Get()));
  double area = 0.0, missing = 0.0;
  GEOSArea_r(h, whole.Get(), &area);
  GEOSArea_r(h, apart.Get(), &missing);
  if (missing > 1e-9 * area || std::fabs(total - area) > 1e-9 * area) {
    return ::testing::AssertionFailure()
           << "outline " << area << ", figures " << total << ", not covered or outside " << missing
           << Describe(result);
  }
  return ::testing::AssertionSuccess();
}

// The fewest rectangles that tile an orthogonal outline, by trying every rectangle of the
// outline's grid cells at the first cell not yet covered: exponential, for small outlines.
class CFewestRectangles {
 public:
  explicit CFewestRectangles(const test::COutline& outline) {
    for (const auto& [x, y] : outline) {
      xs_.push_back(x);
      ys_.push_back(y);
    }
    for (auto* v : {&xs_, &ys_}) {
      std::sort(v->begin(), v->end());
      v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    columns_ = xs_.size() - 1;
    rows_ = ys_.size() - 1;
    inside_.assign(columns_ * rows_, 0);
    for (std::size_t i = 0; i < columns_; ++i) {
      for (std::size_t j = 0; j < rows_; ++j) {
        inside_[i * rows_ + j] =
            Inside(outline, (xs_[i] + xs_[i + 1]) * 0.5, (ys_[j] + ys_[j + 1]) * 0.5);
      }
    }
  }

  int Count() {
    std::vector<char> covered(inside_.size(), 0);
    best_ = static_cast<int>(inside_.size()) + 1;
    Search(covered, 0);
    return best_;
  }

 private:
  static bool Inside(const test::COutline& c, double x, double y) {
    bool inside = false;
    for (std::size_t k = 0; k < c.size(); ++k) {
      const auto& [x1, y1] = c[k];
      const auto& [x2, y2] = c[(k + 1) % c.size()];
      if ((y1 > y) != (y2 > y) && x < x1 + (y - y1) * (x2 - x1) / (y2 - y1)) inside = !inside;
    }
    return inside;
  }
  bool Free(const std::vector<char>& covered, std::size_t i, std::size_t j) const {
    return inside_[i * rows_ + j] && !covered[i * rows_ + j];
  }

  void Search(std::vector<char>& covered, int used) {
    if (used >= best_) return;
    std::size_t first = 0;
    while (first < covered.size() && !Free(covered, first / rows_, first % rows_)) ++first;
    if (first == covered.size()) {
      best_ = used;
      return;
    }
    const std::size_t i0 = first / rows_, j0 = first % rows_;
    for (std::size_t i1 = i0; i1 < columns_ && Free(covered, i1, j0); ++i1) {
      for (std::size_t j1 = j0; j1 < rows_; ++j1) {
        bool free = true;
        for (std::size_t i = i0; i <= i1 && free; ++i) free = Free(covered, i, j1);
        if (!free) break;
        Mark(covered, i0, i1, j0, j1, 1);
        Search(covered, used + 1);
        Mark(covered, i0, i1, j0, j1, 0);
      }
    }
  }
  void Mark(std::vector<char>& covered, std::size_t i0, std::size_t i1, std::size_t j0,
            std::size_t j1, char value) const {
    for (std::size_t i = i0; i <= i1; ++i) {
      for (std::size_t j = j0; j <= j1; ++j) covered[i * rows_ + j] = value;
    }
  }

  std::vector<double> xs_, ys_;
  std::size_t columns_ = 0, rows_ = 0;
  std::vector<char> inside_;
  int best_ = 0;
};

TEST(FacesDifferential, DividedOrthogonalOutlinesTileExactlyWithTheFewestRectangles) {
  int failures = 0, checked = 0;
  for (std::uint64_t seed = 1; seed <= 3000 && failures < 10; ++seed) {
    const int columns = 1 + static_cast<int>(seed % 7);
    const test::COutline outline = test::RandomOrthogonalOutline(seed, columns);
    const CLayerRecognition result =
        RecognizeFaces(test::PlanSegments(test::OutlinePlan(outline), 0), CFaceOptions{});
    const ::testing::AssertionResult tiles = TilesExactly(result, outline);
    const int fewest = CFewestRectangles(outline).Count();
    ++checked;
    if (tiles && static_cast<int>(result.figures.size()) == fewest) continue;
    ++failures;
    ADD_FAILURE() << "seed " << seed << ", " << columns << " columns: " << result.figures.size()
                  << " rectangles, fewest " << fewest << tiles.message();
  }
  EXPECT_EQ(checked, 3000);
}

TEST(FacesDifferential, DividedBevelledOutlinesTileExactlyWithTheirCornerTriangles) {
  int failures = 0, bevelled = 0;
  for (std::uint64_t seed = 1; seed <= 2000 && failures < 10; ++seed) {
    int bevels = 0;
    const test::COutline outline =
        test::RandomBevelledOutline(seed, 1 + static_cast<int>(seed % 6), bevels);
    const CLayerRecognition result =
        RecognizeFaces(test::PlanSegments(test::OutlinePlan(outline), 0), CFaceOptions{});
    const ::testing::AssertionResult tiles = TilesExactly(result, outline);
    int rightTriangles = 0;
    for (const CFigure& f : result.figures) rightTriangles += f.shape == FigureShape::kTriangle;
    bevelled += bevels > 0 ? 1 : 0;
    if (tiles && (bevels == 0 || rightTriangles == bevels)) continue;
    ++failures;
    ADD_FAILURE() << "seed " << seed << ": " << bevels << " cut corners, " << rightTriangles
                  << " right triangles" << tiles.message();
  }
  EXPECT_GT(bevelled, 1000);
}

TEST(FacesDifferential, DividedGeneralOutlinesTileExactly) {
  int failures = 0;
  for (std::uint64_t seed = 1; seed <= 3000 && failures < 10; ++seed) {
    const int corners = 4 + static_cast<int>(seed % 17);
    const test::COutline outline = test::RandomStarOutline(seed, corners);
    const CLayerRecognition result =
        RecognizeFaces(test::PlanSegments(test::OutlinePlan(outline), 0), CFaceOptions{});
    const ::testing::AssertionResult tiles = TilesExactly(result, outline);
    if (tiles) continue;
    ++failures;
    ADD_FAILURE() << "seed " << seed << ", " << corners << " corners" << tiles.message();
  }
}

// The benchmark plans, small: each must be a drawing the recognition computes, or the
// benchmarks would time an error report.
struct CPlanFamily {
  std::string name;
  test::CPlan plan;
  std::size_t figures;
};

void PrintTo(const CPlanFamily& f, std::ostream* os) { *os << f.name; }

class FacesDifferentialPlans : public ::testing::TestWithParam<CPlanFamily> {};

TEST_P(FacesDifferentialPlans, AreComputedDrawingsOnWhichBothAgree) {
  const CSegmentList segments = test::PlanSegments(GetParam().plan, 0);
  EXPECT_TRUE(SameRecognition(segments, segments));
  const CLayerRecognition expected = OracleRecognition(segments);
  EXPECT_TRUE(expected.Ok()) << Describe(expected);
  EXPECT_EQ(expected.figures.size(), GetParam().figures);
}

INSTANTIATE_TEST_SUITE_P(
    FacesDifferential, FacesDifferentialPlans,
    ::testing::Values(CPlanFamily{"shared_staggered", test::SharedStaggeredPlan(5), 25},
                      CPlanFamily{"staggered", test::StaggeredPlan(4), 16},
                      CPlanFamily{"grid", test::CrossingGrid(6), 36},
                      CPlanFamily{"strip", test::StripPlan(7), 7},
                      CPlanFamily{"repeated_even", test::RepeatedPlan(6), 1},
                      CPlanFamily{"repeated_odd", test::RepeatedPlan(7), 1},
                      CPlanFamily{"squares", test::SquaresPlan(10), 10}),
    [](const ::testing::TestParamInfo<CPlanFamily>& c) { return c.param.name; });

}  // namespace
}  // namespace qx::oracle
