#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "figures/chains/chain_search.h"
#include "oracles/straight_figure_search.h"
#include "support/drawing_generator.h"
#include "support/figure_drawing.h"

namespace qx::test {
namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameSegment(const CSegment& a, const CSegment& b) {
  return a.kind == b.kind && a.mark == b.mark && SameBits(a.direction, b.direction) &&
         SameBits(a.p1.x, b.p1.x) && SameBits(a.p1.y, b.p1.y) && SameBits(a.p2.x, b.p2.x) &&
         SameBits(a.p2.y, b.p2.y);
}

std::string Full(const CSegment& s) {
  std::ostringstream text;
  text << "kind " << s.kind << " mark " << s.mark << " dir " << s.direction << " " << Describe(s);
  return text.str();
}

::testing::AssertionResult SameList(const char* name, const CSegmentList& expected,
                                    const CSegmentList& actual) {
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    if (!SameSegment(expected[i], actual[i])) {
      return ::testing::AssertionFailure() << name << "[" << i << "]: straightforward "
                                           << Full(expected[i]) << ", fast " << Full(actual[i]);
    }
  }
  if (expected.size() != actual.size()) {
    return ::testing::AssertionFailure() << name << ": straightforward has " << expected.size()
                                         << " elements, fast " << actual.size();
  }
  return ::testing::AssertionSuccess();
}

// Runs both searches on one layer and compares everything a caller can see afterwards.
::testing::AssertionResult SameRun(const CSegmentList& segments,
                                   const CSegmentList& divisionLines) {
  static const CStraightFigureSearch straight;
  static const CChainSearch fast;
  CShapeFinder expected(straight), actual(fast);
  expected.segments = actual.segments = segments;
  expected.divisionLines = actual.divisionLines = divisionLines;
  const int expectedCount = expected.Run();
  const int actualCount = actual.Run();
  if (expectedCount != actualCount) {
    return ::testing::AssertionFailure()
           << "count: straightforward " << expectedCount << ", fast " << actualCount;
  }
  for (auto result :
       {SameList("rectangleEdges", expected.rectangleEdges, actual.rectangleEdges),
        SameList("triangleEdges", expected.triangleEdges, actual.triangleEdges),
        SameList("segments", expected.segments, actual.segments),
        SameList("uncoveredSegments", expected.uncoveredSegments, actual.uncoveredSegments),
        SameList("divisionLines", expected.divisionLines, actual.divisionLines)}) {
    if (!result) return result;
  }
  if (expected.unprocessedCount != actual.unprocessedCount) {
    return ::testing::AssertionFailure() << "unprocessedCount differs";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SamePlan(const CPlan& plan) {
  for (int layer : PlanLayers(plan)) {
    auto result = SameRun(PlanSegments(plan, layer), PlanDivisionLines(plan, layer));
    if (!result) return result << " (layer " << layer << ")";
  }
  return ::testing::AssertionSuccess();
}

// A failure names its seed: RandomPlan(seed) rebuilds the drawing, and a seed that once failed
// belongs in kRegressionSeeds.
TEST(DifferentialTest, RandomPlansGiveTheSameRun) {
  constexpr std::uint64_t kPlans = 20000;
  for (std::uint64_t seed = 0; seed < kPlans; ++seed) {
    ASSERT_TRUE(SamePlan(RandomPlan(seed))) << "seed " << seed;
  }
}

TEST(DifferentialTest, BenchmarkPlansGiveTheSameRunAtSmallSizes) {
  for (int rooms = 1; rooms <= 40; ++rooms) EXPECT_TRUE(SamePlan(StripPlan(rooms))) << rooms;
  for (int rooms = 1; rooms <= 7; ++rooms) EXPECT_TRUE(SamePlan(StaggeredPlan(rooms))) << rooms;
  for (int cells = 1; cells <= 5; ++cells) EXPECT_TRUE(SamePlan(CrossingGrid(cells))) << cells;
}

// Whether the sides cover a line as read is decided by the sides that reach into it; these
// plans put many sides on one line, sides reaching in from far along it, gaps at the line
// tolerance and coordinates far from the origin.
struct CoverageCase {
  std::string name;
  CPlan plan;
};
void PrintTo(const CoverageCase& row, std::ostream* out) { *out << row.name; }

// Rooms between two long solid walls, the walls drawn as `pieces` segments each that meet
// `gap` host units apart, and a rectangle under the whole strip on the bottom wall's line.
CPlan RoomsOverAHall(double x0, int rooms, int pieces, double gap) {
  const double w = 1000, h = 1000, right = x0 + rooms * w, piece = rooms * w / pieces;
  CPlan plan;
  for (int i = 0; i < pieces; ++i) {
    plan.Solid(0, x0 + i * piece, 0, x0 + (i + 1) * piece - gap, 0);
    plan.Solid(0, x0 + (i + 1) * piece - gap, h, x0 + i * piece, h);
  }
  plan.Solid(0, right, 0, right, h);
  plan.Solid(0, x0, h, x0, 0);
  for (int i = 1; i < rooms; ++i) plan.Division(0, x0 + i * w, 0, x0 + i * w, h);
  plan.Solid(0, x0, 0, x0, -3 * h);
  plan.Solid(0, x0, -3 * h, right, -3 * h);
  plan.Solid(0, right, -3 * h, right, 0);
  return plan;
}

// A wall cut where a room begins, its first stretch covered only by the top of a rectangle
// drawn apart below it, which ends `short` host units before the cut.
CPlan WallCoveredFromBelow(double x0, double shortBy) {
  CPlan plan;
  plan.Solid(0, x0 + 2000, 0, x0 + 5000, 0);
  plan.Division(0, x0 + 2300, 0, x0 + 2300, 1000);
  plan.Solid(0, x0 + 2300, 1000, x0 + 5000, 1000);
  plan.Solid(0, x0 + 5000, 1000, x0 + 5000, 0);
  const double end = x0 + 2300 - shortBy;
  plan.Solid(0, x0, 0, end, 0);
  plan.Solid(0, end, 0, end, -1000);
  plan.Solid(0, end, -1000, x0, -1000);
  plan.Solid(0, x0, -1000, x0, 0);
  return plan;
}

class CoverageDifferentialTest : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(CoverageDifferentialTest, GivesTheSameRun) { EXPECT_TRUE(SamePlan(GetParam().plan)); }

INSTANTIATE_TEST_SUITE_P(
    DifferentialTest, CoverageDifferentialTest,
    ::testing::Values(CoverageCase{"SquaresInRows", SquareRows(90, 30)},
                      CoverageCase{"SquaresOverAHall", SquaresOverAHall(70)},
                      CoverageCase{"WallsInOnePiece", RoomsOverAHall(0, 40, 1, 0)},
                      CoverageCase{"WallsInPiecesThatMeet", RoomsOverAHall(0, 40, 7, 0)},
                      CoverageCase{"WallsWithGapsAtTheTolerance", RoomsOverAHall(0, 40, 8, 1)},
                      CoverageCase{"WallsWithGapsBeyondIt", RoomsOverAHall(0, 40, 8, 2)},
                      CoverageCase{"FarFromTheOrigin", RoomsOverAHall(1e15, 30, 6, 1)},
                      CoverageCase{"FarFromTheOriginWithGaps", RoomsOverAHall(3e14, 30, 6, 2)},
                      CoverageCase{"WallCoveredFromBelow", WallCoveredFromBelow(0, 0)},
                      CoverageCase{"WallCoveredFromBelowWithinTheTolerance",
                                   WallCoveredFromBelow(0, 1)},
                      CoverageCase{"WallUncoveredBeyondIt", WallCoveredFromBelow(0, 2)},
                      CoverageCase{"WallCoveredFromBelowFarOut", WallCoveredFromBelow(-4e14, 1)}),
    [](const ::testing::TestParamInfo<CoverageCase>& row) { return row.param.name; });

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

// Every drawing of up to `length` segments from the alphabet (lines in metres), in every
// order: each segment either kind, either way round.
void ExpectSameOnAllSequences(const std::vector<std::array<double, 4>>& alphabet, int length) {
  std::vector<CSegment> symbols;
  for (const auto& s : alphabet) {
    for (std::int32_t kind : {kSolid, kDivision}) {
      const double x1 = s[0] * 1000.0, y1 = s[1] * 1000.0, x2 = s[2] * 1000.0, y2 = s[3] * 1000.0;
      symbols.push_back(ReaderSegment(kind, x1, y1, x2, y2));
      symbols.push_back(ReaderSegment(kind, x2, y2, x1, y1));
    }
  }
  std::vector<std::size_t> digits;
  for (int size = 1; size <= length; ++size) {
    digits.assign(static_cast<std::size_t>(size), 0);
    for (;;) {
      CSegmentList segments, divisionLines;
      for (std::size_t d : digits) {
        segments.push_back(symbols[d]);
        if (symbols[d].kind == kDivision) divisionLines.push_back(symbols[d]);
      }
      ASSERT_TRUE(SameRun(segments, divisionLines)) << ::testing::PrintToString(Describe(segments));
      std::size_t place = 0;
      while (place < digits.size() && ++digits[place] == symbols.size()) digits[place++] = 0;
      if (place == digits.size()) break;
    }
  }
}

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

TEST(DifferentialTest, AllDrawingsOfThreeSegmentsOnASixPointLattice) {
  std::vector<std::array<double, 4>> alphabet;
  for (int a = 0; a < 6; ++a) {
    for (int b = a; b < 6; ++b) {
      alphabet.push_back({double(a % 3), double(a / 3), double(b % 3), double(b / 3)});
    }
  }
  ExpectSameOnAllSequences(alphabet, 3);
}

TEST(DifferentialTest, AllDrawingsOfFourSegmentsOnAUnitSquare) {
  ExpectSameOnAllSequences(
      {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 0, 1}}, 4);
}

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

// Records the reader never makes, which a caller of the finder still may: the indexes must
// not place them by a coordinate or code they do not have.
struct OddCase {
  std::string name;
  CSegmentList segments;  // the division lines are those of kind kDivision among them
};
void PrintTo(const OddCase& row, std::ostream* out) { *out << row.name; }

class OddRecordTest : public ::testing::TestWithParam<OddCase> {};

TEST_P(OddRecordTest, GivesTheSameRun) {
  CSegmentList divisionLines;
  for (const CSegment& segment : GetParam().segments) {
    if (segment.kind == kDivision) divisionLines.push_back(segment);
  }
  EXPECT_TRUE(SameRun(GetParam().segments, divisionLines));
}

// A square of 4 m divided by a vertical and a horizontal division line, plus `odd`.
OddCase DividedSquareWith(std::string name, CSegment odd) {
  CPlan plan;
  plan.Box(kSolid, 0, 0, 4000, 4000).Division(2000, 0, 2000, 4000).Division(0, 2000, 4000, 2000);
  OddCase row{std::move(name), PlanSegments(plan, 0)};
  row.segments.push_back(odd);
  return row;
}

// A record as it stands, in reader units, its ends and direction code unchecked: no plan makes
// it.
CSegment Record(std::int32_t kind, double direction, double x1, double y1, double x2, double y2) {
  CSegment segment;
  segment.kind = kind;
  segment.direction = direction;
  segment.p2 = CDPoint(y1, x1);
  segment.p1 = CDPoint(y2, x2);
  return segment;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    DifferentialTest, OddRecordTest,
    ::testing::Values(
        DividedSquareWith("horizontal code on a sloped target",
                          Record(kSolid, kHorizontal, 1, 1, 3, 3)),
        DividedSquareWith("vertical code on a sloped division line",
                          Record(kDivision, kVertical, 1, 0, 3, 4)),
        DividedSquareWith("division line with a NaN end",
                          Record(kDivision, kVertical, 3, 1, 3, kNaN)),
        DividedSquareWith("target reaching to infinity",
                          Record(kSolid, kHorizontal, -kInf, 3, kInf, 3)),
        DividedSquareWith("division line reaching to infinity",
                          Record(kDivision, kHorizontal, -kInf, 3, kInf, 3)),
        DividedSquareWith("unknown direction code", Record(kDivision, 2.0, 1, 0, 1, 4)),
        DividedSquareWith("negative zero", Record(kDivision, kHorizontal, -0.0, 1, 4, 1)),
        DividedSquareWith("coordinate no other segment has",
                          Record(kDivision, kVertical, 1.5, -1, 1.5, 5)),
        DividedSquareWith("products beyond the double range",
                          Record(kSolid, kHorizontal, -1e300, 1, 1e300, 1))),
    [](const ::testing::TestParamInfo<OddCase>& row) {
      std::string name = row.param.name;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

bool SameLine(const CSegment& a, const CSegment& b) {
  return a.kind == b.kind && SameBits(a.direction, b.direction) && SameBits(a.p1.x, b.p1.x) &&
         SameBits(a.p1.y, b.p1.y) && SameBits(a.p2.x, b.p2.x) && SameBits(a.p2.y, b.p2.y);
}

// The first edges of one kind of figure, in the order found, stand in ascending order in the
// prepared list (a figure's first edge keeps its orientation there).
::testing::AssertionResult FirstEdgesAscend(const CSegmentList& prepared, const CSegmentList& edges,
                                            std::size_t size) {
  std::size_t at = 0;
  for (std::size_t first = 0; first + size <= edges.size(); first += size) {
    while (at < prepared.size() && !SameLine(prepared[at], edges[first])) ++at;
    if (at == prepared.size()) {
      return ::testing::AssertionFailure()
             << "figure at edge " << first << " starts before the one before it";
    }
  }
  return ::testing::AssertionSuccess();
}

// Why the fast search may resume each pass at the last figure's first edge: in the
// straightforward search, which starts every pass at 0, no figure is ever found at an earlier
// first edge than the figure before it.
TEST(DifferentialTest, NoPassFindsAFigureBeforeTheLastOnesFirstEdge) {
  const CStraightFigureSearch straight;
  for (std::uint64_t seed = 0; seed < 3000; ++seed) {
    const CPlan plan = RandomPlan(seed);
    for (int layer : PlanLayers(plan)) {
      CShapeFinder finder(straight);
      finder.segments = finder.segmentsAsRead = PlanSegments(plan, layer);
      finder.divisionLines = PlanDivisionLines(plan, layer);
      straight.PrepareSegments(finder);
      const CSegmentList prepared = finder.segments;
      straight.FindFigures(finder);
      ASSERT_TRUE(FirstEdgesAscend(prepared, finder.rectangleEdges, 4)) << "seed " << seed;
      ASSERT_TRUE(FirstEdgesAscend(prepared, finder.triangleEdges, 3)) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

// The overlap rule compares with every figure in the edge lists, also with figures a caller
// left there from an earlier layer.
TEST(DifferentialTest, FiguresLeftInTheEdgeListsTakePartInTheOverlapRule) {
  static const CStraightFigureSearch straight;
  static const CChainSearch fast;
  for (std::uint64_t seed = 0; seed < 1000; ++seed) {
    const CPlan first = RandomPlan(seed), second = RandomPlan(seed + 1000000);
    CShapeFinder expected(straight), actual(fast);
    for (const CPlan* plan : {&first, &second}) {
      const int layer = PlanLayers(*plan).front();
      expected.segments = actual.segments = PlanSegments(*plan, layer);
      expected.divisionLines = actual.divisionLines = PlanDivisionLines(*plan, layer);
      ASSERT_EQ(expected.Run(), actual.Run()) << "seed " << seed;
    }
    ASSERT_TRUE(SameList("rectangleEdges", expected.rectangleEdges, actual.rectangleEdges))
        << "seed " << seed;
    ASSERT_TRUE(SameList("triangleEdges", expected.triangleEdges, actual.triangleEdges))
        << "seed " << seed;
    ASSERT_TRUE(SameList("segments", expected.segments, actual.segments)) << "seed " << seed;
  }
}

}  // namespace
}  // namespace qx::test
