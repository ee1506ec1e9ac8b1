/*
 * Checks how CShapeFinder orients two segments to run head to tail, and how it compares segments
 * by their ends. Each ChainCase row gives two segments, the turns allowed, the expected answer and
 * both segments afterwards. Separate tests pass one list as both arguments and compare ends by
 * index within a finder.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "figures/chains/shape_finder.h"
#include "support/figure_drawing.h"

namespace qx::test {
namespace {

const CDPoint A(0.0, 0.0);
const CDPoint B(0.0, 5.0);
const CDPoint C(3.0, 5.0);
// Off B by far more than the spacing of doubles near 5, about 9e-16, so it stays a different
// point.
const CDPoint BNear(0.0, 5.0 + 1e-12);

CSegment Between(const CDPoint& p1, const CDPoint& p2) {
  CSegment segment;
  // Kind and direction are the same whatever the points, so rows differ only in their ends.
  segment.kind = kSolid;
  segment.direction = kHorizontal;
  segment.p1 = p1;
  segment.p2 = p2;
  return segment;
}

struct ChainCase {
  std::string name;
  CSegment s, t;
  CShapeFinder::CTurn turn;
  bool chained;
  CSegment sAfter, tAfter;
};
void PrintTo(const ChainCase& row, std::ostream* out) { *out << row.name; }

class ChainSegmentsTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainSegmentsTest, OrientsInPlaceSoTheSecondLeadsIntoTheFirst) {
  const ChainCase& row = GetParam();
  // ChainSegments changes the lists it is given, so each row works on copies.
  CSegmentList first{row.s};
  CSegmentList second{row.t};
  EXPECT_EQ(CShapeFinder::ChainSegments(first, 0, second, 0, row.turn), row.chained);
  EXPECT_EQ(Describe(first[0]), Describe(row.sAfter));
  EXPECT_EQ(Describe(second[0]), Describe(row.tAfter));
  if (row.chained) {
    EXPECT_EQ(second[0].p2, first[0].p1);
  }
}

// With S = A to B and T = C to B, the two meet only at B, the p2 of S. kEither turns S into B to
// A, so T leads into it; kSecondOnly leaves S alone and refuses. Where turning either one would
// do, as with two equal copies, the second is turned.
constexpr CShapeFinder::CTurn kEither = CShapeFinder::CTurn::kEither;
constexpr CShapeFinder::CTurn kSecondOnly = CShapeFinder::CTurn::kSecondOnly;

// S runs from p2 = B to p1 = A in every row.
INSTANTIATE_TEST_SUITE_P(
    BothTurns, ChainSegmentsTest,
    ::testing::Values(ChainCase{"AlreadyChained", Between(A, B), Between(C, A), kSecondOnly, true,
                                Between(A, B), Between(C, A)},
                      ChainCase{"ReversedCopyChangesNothing", Between(A, B), Between(B, A),
                                kSecondOnly, true, Between(A, B), Between(B, A)},
                      ChainCase{"SameStartReversesSecond", Between(A, B), Between(A, C),
                                kSecondOnly, true, Between(A, B), Between(C, A)},
                      ChainCase{"SameOrientationCopyIsReversed", Between(A, B), Between(A, B),
                                kEither, true, Between(A, B), Between(B, A)},
                      ChainCase{"EitherReversesFirstAtItsOtherEnd", Between(A, B), Between(C, B),
                                kEither, true, Between(B, A), Between(C, B)},
                      ChainCase{"SecondOnlyNeverReversesFirst", Between(A, B), Between(C, B),
                                kSecondOnly, false, Between(A, B), Between(C, B)},
                      ChainCase{"EitherReversesBoth", Between(A, B), Between(B, C), kEither, true,
                                Between(B, A), Between(C, B)},
                      ChainCase{"SecondOnlyRefusesWhatNeedsBoth", Between(A, B), Between(B, C),
                                kSecondOnly, false, Between(A, B), Between(B, C)},
                      ChainCase{"NoToleranceAtAll", Between(A, B), Between(BNear, C), kEither,
                                false, Between(A, B), Between(BNear, C)}),
    [](const ::testing::TestParamInfo<ChainCase>& row) { return row.param.name; });

TEST(ChainSegments, OneListGivenTwiceIsChangedInPlace) {
  CSegmentList list{Between(A, B), Between(B, C)};
  // In the strings below a point's second coordinate comes first: B(0, 5) reads 5,0.
  EXPECT_TRUE(CShapeFinder::ChainSegments(list, 0, list, 1, CShapeFinder::CTurn::kEither));
  EXPECT_EQ(Describe(list), (std::vector<std::string>{"0,0-5,0", "5,0-5,3"}));
}

TEST(SameEnds, EitherOrderButBothEnds) {
  CShapeFinder finder;
  // Segment 3 shares only A with segment 0, and one common end is not enough.
  finder.segments = {Between(A, B), Between(B, A), Between(A, B), Between(A, C)};
  EXPECT_TRUE(finder.SameEnds(0, 1));
  EXPECT_TRUE(finder.SameEnds(0, 2));
  EXPECT_FALSE(finder.SameEnds(0, 3));
}

}  // namespace
}  // namespace qx::test
