#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "figures/faces/face_recognition.h"
#include "figures/faces/figure_numbering.h"
#include "figures/faces/parts_apart.h"
#include "figures/faces/parts_recognition.h"
#include "support/plan.h"

namespace qx {
namespace {

using test::CPlan;

// A layer of many small drawings side by side along x, in host units: each a room on the 455
// module, some divided by a wall (with `stubs`, one that stops 5 mm short of the far wall, so
// that the gap rule moves its end there) or a division line, some holding a room of their own,
// some L-shaped (divided by the recognition).  The space between neighbours is drawn from
// `gaps`.
struct CRowOfRooms {
  std::uint64_t seed = 1;
  std::vector<double> gaps;
  int rooms = 1700;
  bool stubs = false;
  bool lShapes = false;
  bool openRoom = false;  // one room misses a wall: the layer has a problem
  bool hallAround = false;
};

CPlan RowOfRooms(const CRowOfRooms& row) {
  std::mt19937_64 random(row.seed);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
  CPlan plan;
  double x = 0.0;
  for (int k = 0; k < row.rooms; ++k) {
    const double w = 455.0 * (2 + pick(4)), h = 455.0 * (2 + pick(4)), y = 455.0 * pick(3);
    if (row.lShapes && pick(8) == 0) {
      plan.Solid(x, y, x + w, y).Solid(x + w, y, x + w, y + 455.0);
      plan.Solid(x + w, y + 455.0, x + 455.0, y + 455.0)
          .Solid(x + 455.0, y + 455.0, x + 455.0, y + h);
      plan.Solid(x + 455.0, y + h, x, y + h).Solid(x, y + h, x, y);
    } else if (row.openRoom && k == row.rooms / 2) {
      plan.Solid(x, y, x + w, y).Solid(x + w, y, x + w, y + h).Solid(x + w, y + h, x, y + h);
    } else {
      plan.Box(kSolid, x, y, x + w, y + h);
      const int inside = pick(4);
      if (inside == 1) plan.Solid(x + 455.0, y, x + 455.0, y + h - (row.stubs ? 5.0 : 0.0));
      if (inside == 2) plan.Division(x, y + 455.0, x + w, y + 455.0);
      if (inside == 3) plan.Box(kSolid, x + 200.0, y + 200.0, x + 400.0, y + 400.0);
    }
    const double gap = row.gaps[static_cast<std::size_t>(pick(static_cast<int>(row.gaps.size())))];
    x += w + gap;
  }
  if (row.hallAround) plan.Box(kSolid, -1000.0, -1000.0, x + 1000.0, 455.0 * 9 + 1000.0);
  return plan;
}

::testing::AssertionResult SameFigures(const std::vector<CFigure>& a,
                                       const std::vector<CFigure>& b) {
  if (a.size() != b.size()) {
    return ::testing::AssertionFailure() << a.size() << " figures against " << b.size();
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool same =
        a[i].shape == b[i].shape && a[i].solid == b[i].solid &&
        std::equal(a[i].corners.begin(), a[i].corners.end(), b[i].corners.begin(),
                   [](const CDPoint& p, const CDPoint& q) { return p.x == q.x && p.y == q.y; });
    if (!same) return ::testing::AssertionFailure() << "figure " << i << " differs";
  }
  return ::testing::AssertionSuccess();
}

bool SameSegments(const CSegmentList& a, const CSegmentList& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const CSegment& s, const CSegment& t) {
                      return s.kind == t.kind && s.p1.x == t.p1.x && s.p1.y == t.p1.y &&
                             s.p2.x == t.p2.x && s.p2.y == t.p2.y;
                    });
}

struct CPartsCase {
  const char* name;
  CRowOfRooms row;
  bool divides;  // whether the layer falls into parts at all
};

void PrintTo(const CPartsCase& c, std::ostream* out) { *out << c.name; }

class FacesInParts : public testing::TestWithParam<CPartsCase> {};

// Recognised in parts on several threads, a layer gives what it gives whole: the same figures
// in the same order, the same problem and marked lines, the same division lines.
TEST_P(FacesInParts, GiveWhatTheWholeLayerGives) {
  const CSegmentList segments = test::PlanSegments(RowOfRooms(GetParam().row), 0);
  ASSERT_GE(segments.size(), 8192u);
  const CFaceOptions options;
  const CLayerRecognition whole = RecognizeFaces(segments, options);
  for (unsigned threads : {2u, 8u}) {
    CFaceOptions onThreads = options;
    onThreads.threads = threads;
    const CLayerRecognition parts = RecognizeFacesInParts(segments, onThreads);
    EXPECT_EQ(parts.problem, whole.problem);
    EXPECT_TRUE(SameFigures(parts.figures, whole.figures)) << threads << " threads";
    EXPECT_TRUE(SameSegments(parts.markedLines, whole.markedLines));
    EXPECT_TRUE(SameSegments(parts.cuts, whole.cuts));
  }
  // 0.032 is the margin the recognition keeps with the default gap tolerance.
  EXPECT_EQ(faces::PartsApart(segments, 0.032, 32).Count() > 1, GetParam().divides);
}

const std::vector<double> kFar{2000.0, 910.0};
const std::vector<double> kNearTheMargin{70.0, 66.0, 63.0, 33.0, 5.0, 0.0, 2000.0};

INSTANTIATE_TEST_SUITE_P(
    Layers, FacesInParts,
    testing::Values(
        CPartsCase{"rooms_far_apart", {1, kFar}, true},
        CPartsCase{"rooms_on_either_side_of_the_margin", {2, kNearTheMargin}, true},
        CPartsCase{"rooms_touching", {3, {0.0}}, false},
        CPartsCase{"walls_the_gap_rule_ends", {4, kNearTheMargin, 1700, true}, true},
        CPartsCase{"rooms_a_face_divides", {5, kFar, 1700, false, true}, true},
        CPartsCase{"a_room_left_open", {6, kFar, 1700, false, false, true}, true},
        CPartsCase{"rooms_inside_one_hall", {7, kFar, 1700, false, false, false, true}, false}),
    [](const testing::TestParamInfo<CPartsCase>& p) { return std::string(p.param.name); });

// Every part is a band of x more than twice the margin from every other, keeps the layer's
// order, and together they hold every segment once.
TEST(PartsApart, LieApartAndKeepTheLayersOrder) {
  const double margin = 0.032;
  const CSegmentList segments = test::PlanSegments(RowOfRooms({8, kNearTheMargin}), 0);
  const faces::CPartsApart parts = faces::PartsApart(segments, margin, 16);
  ASSERT_GT(parts.Count(), 1u);
  ASSERT_LE(parts.Count(), 16u);
  std::size_t total = 0;
  double lastRight = -1e300;
  for (std::size_t p = 0; p < parts.Count(); ++p) {
    const CSegmentList part = parts.Segments(segments, p);
    ASSERT_FALSE(part.empty());
    total += part.size();
    double left = 1e300, right = -1e300;
    for (const CSegment& s : part) {
      left = std::min({left, s.p1.x, s.p2.x});
      right = std::max({right, s.p1.x, s.p2.x});
    }
    EXPECT_GT(left - lastRight, 2 * margin);
    lastRight = right;
    // In the layer's order: each part is a subsequence of the layer.
    auto at = segments.begin();
    for (const CSegment& s : part) {
      at = std::find_if(at, segments.end(), [&](const CSegment& t) {
        return t.p1.x == s.p1.x && t.p1.y == s.p1.y && t.p2.x == s.p2.x && t.p2.y == s.p2.y;
      });
      ASSERT_NE(at, segments.end());
      ++at;
    }
  }
  EXPECT_EQ(total, segments.size());
}

TEST(PartsApart, NoneForAnObliqueOrAFewSegments) {
  CSegmentList segments = test::PlanSegments(RowOfRooms({9, kFar}), 0);
  EXPECT_EQ(
      faces::PartsApart(CSegmentList(segments.begin(), segments.begin() + 2000), 0.032, 16).Count(),
      0u);
  segments.push_back(test::ReaderSegment(kSolid, 0.0, 0.0, 1000.0, 10.0));
  EXPECT_EQ(faces::PartsApart(segments, 0.032, 16).Count(), 0u);
}

// Squares and triangles on a few rows and columns, many with equal reading keys, in parts each
// put in reading order: merged, they are in the order the parts' figures laid one after another
// are numbered in, ties and all.
TEST(MergeNumbered, GivesTheOrderOfTheFiguresNumberedTogether) {
  std::mt19937_64 random(11);
  auto pick = [&](int n) { return static_cast<double>(random() % static_cast<std::uint64_t>(n)); };
  {
    std::vector<std::vector<CFigure>> parts(5);
    for (std::size_t p = 0; p < parts.size(); ++p) {
      for (int k = 0; p != 2 && k < 200; ++k) {
        CFigure f;
        f.shape = pick(3) == 0 ? FigureShape::kTriangle : FigureShape::kRectangle;
        const double x = pick(4), y = pick(4), w = 1.0 + pick(2);
        f.corners = {CDPoint(x, y), CDPoint(x + w, y), CDPoint(x + w, y + w), CDPoint(x, y + w)};
        f.solid[0] = k % 2 == 0;
        parts[p].push_back(f);
      }
      faces::NumberFigures(parts[p]);
    }
    std::vector<CFigure> together;
    for (const std::vector<CFigure>& part : parts) {
      together.insert(together.end(), part.begin(), part.end());
    }
    faces::NumberFigures(together);
    EXPECT_TRUE(SameFigures(faces::MergeNumbered(parts), together));
  }
}

}  // namespace
}  // namespace qx
