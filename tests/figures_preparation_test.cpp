/*
 * Checks the preparation that joins and cuts segments along division lines before figures are
 * sought. Each test draws a small plan, lets FinderFor turn it into a finder's lists, and calls
 * PrepareSegments or SplitSegment directly, so no search uses the segments up first. Results are
 * read back as text in list order or picked out by mark, which tells segments as read from joined
 * ones, pieces and superseded ones. Plans are drawn in thousandths of the unit in the texts: 4000
 * reads as 4.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "oracles/straight_figure_search.h"
#include "support/figure_drawing.h"

namespace qx::test {
namespace {

using Texts = std::vector<std::string>;

// Copies the matches in list order, so tests may index the result while the finder's own list
// stays as it is.
CSegmentList WithMark(const CSegmentList& list, std::int32_t mark) {
  CSegmentList kept;
  for (const CSegment& segment : list) {
    if (segment.mark == mark) kept.push_back(segment);
  }
  return kept;
}

// In a text such as "3,1--1,1" the first dash separates the ends and the second is a minus sign:
// the segment has its ends at (3, 1) and (-1, 1).
struct PreparationCase {
  std::string name;
  CPlan drawing;
  // In list order, each as p2-p1; segments are reoriented by the chaining they went through.
  Texts segmentsAfter;
};
void PrintTo(const PreparationCase& row, std::ostream* out) { *out << row.name; }

class PrepareSegmentsTest : public ::testing::TestWithParam<PreparationCase> {};

TEST_P(PrepareSegmentsTest, JoinsAndCutsAsDrawn) {
  const CStraightFigureSearch search;
  CShapeFinder finder = FinderFor(GetParam().drawing, search);
  search.PrepareSegments(finder);
  // Compares order and direction as well as position, so a change in the order of visits fails
  // here even when the same pieces come out.
  EXPECT_EQ(Describe(finder.segments), GetParam().segmentsAfter);
}

// A level or upright solid is cut where a line crosses or ends inside it, but not at its own end.
// An oblique one is cut only near a line's end: 2.0005 lies 0.0005 above the diagonal at x = 2 and
// cuts, 2.002 lies 0.002 above and does not. The pieces then meet at the line's end, 2,2.0005, not
// on the diagonal. Two crossing division lines stay whole beside their four pieces.
INSTANTIATE_TEST_SUITE_P(
    Cutting, PrepareSegmentsTest,
    ::testing::Values(
        PreparationCase{"NoDivisionLinesChangesNothing",
                        CPlan().Solid(0, 0, 4000, 0).Solid(4000, 0, 4000, 2000),
                        {"0,0-4,0", "4,0-4,2"}},
        PreparationCase{"CrossingCutsTheSolidButNotTheLine",
                        CPlan().Solid(0, 0, 4000, 0).Division(2000, -1000, 2000, 1000),
                        {"2,1-2,-1", "2,0-4,0", "0,0-2,0"}},
        PreparationCase{"EndOnTheInteriorCuts",
                        CPlan().Solid(0, 0, 4000, 0).Division(2000, 0, 2000, 3000),
                        {"2,3-2,0", "2,0-4,0", "2,0-0,0"}},
        PreparationCase{"EndOnTheEndOnlyOrients",
                        CPlan().Solid(0, 0, 4000, 0).Division(4000, 0, 4000, 2000),
                        {"4,0-0,0", "4,2-4,0"}},
        PreparationCase{"PassingThroughTheEndDoesNotCut",
                        CPlan().Solid(0, 0, 4000, 0).Division(4000, -1000, 4000, 1000),
                        {"0,0-4,0", "4,1-4,-1"}},
        PreparationCase{"HorizontalLineCutsVertical",
                        CPlan().Solid(0, 0, 0, 4000).Division(-1000, 1000, 3000, 1000),
                        {"3,1--1,1", "0,1-0,4", "0,0-0,1"}},
        PreparationCase{"ObliqueCutWithinTolerance",
                        CPlan().Solid(0, 0, 4000, 4000).Division(2000, 2000.5, 2000, 5000),
                        {"2,5-2,2.0005", "2,2.0005-4,4", "2,2.0005-0,0"}},
        PreparationCase{"ObliqueUncutBeyondTolerance",
                        CPlan().Solid(0, 0, 4000, 4000).Division(2000, 2002, 2000, 5000),
                        {"0,0-4,4", "2,5-2,2.002"}},
        PreparationCase{"ObliqueCrossedAwayFromLineEndsUncut",
                        CPlan().Solid(0, 0, 4000, 4000).Division(2000, 0, 2000, 5000),
                        {"0,0-4,4", "2,5-2,0"}},
        PreparationCase{"CrossingDivisionLinesKeepOneCopyOfEachPiece",
                        CPlan().Division(2000, 0, 2000, 4000).Division(0, 2000, 4000, 2000),
                        {"2,4-2,0", "4,2-0,2", "4,2-2,2", "0,2-2,2", "2,2-2,0", "2,4-2,2"}}),
    [](const ::testing::TestParamInfo<PreparationCase>& row) { return row.param.name; });

TEST(Joining, SolidContinuedByDivisionLineGivesWayToTheJoinedSegment) {
  const CStraightFigureSearch search;
  CShapeFinder finder = FinderFor(CPlan().Solid(0, 0, 0, 5000).Division(0, 5000, 0, 8000), search);
  search.PrepareSegments(finder);
  const CSegmentList joined = WithMark(finder.segments, kJoined);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(Describe(joined[0]), "0,8-0,0");
  EXPECT_EQ(joined[0].kind, kSolid);
  // The division line from 5 to 8 is the one segment left as read; the solid from 0 to 5 is now
  // part of the joined one.
  EXPECT_EQ(Describe(WithMark(finder.segments, kAsRead)), Texts{"0,8-0,5"});
}

TEST(Joining, NoJoinWhenTheSegmentDoesNotReachBeyondTheLine) {
  const CStraightFigureSearch search;
  // The line turns back from the solid's end at 4 to its middle at 2. The count of two shows that
  // this end inside the solid does not cut it either, as both lie on one straight line.
  CShapeFinder finder = FinderFor(CPlan().Solid(0, 0, 0, 4000).Division(0, 4000, 0, 2000), search);
  search.PrepareSegments(finder);
  EXPECT_TRUE(WithMark(finder.segments, kJoined).empty());
  EXPECT_EQ(finder.segments.size(), 2u);
}

// The joined segment is visited as a division line in turn and joins the line's own copy.
TEST(Joining, OverlapBackwardsMakesASecondJoinedSegment) {
  // Both rule sets must give the same two joined segments in the same order; only the kind of the
  // second differs.
  for (const CSearchRules& rules : {CSearchRules(), LiteralRules()}) {
    const CStraightFigureSearch search(rules);
    CShapeFinder finder =
        FinderFor(CPlan().Solid(0, 0, 0, 5000).Division(0, 5000, 0, 3000), search);
    search.PrepareSegments(finder);
    const CSegmentList joined = WithMark(finder.segments, kJoined);
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(Describe(joined), (Texts{"0,3-0,0", "0,0-0,5"}));
    EXPECT_EQ(joined[0].kind, kSolid);
    // Continuing the division line's copy, the second one is a division line when mended.
    EXPECT_EQ(joined[1].kind, rules.joinedTakesKind ? kDivision : kSolid);
    EXPECT_TRUE(WithMark(finder.segments, kAsRead).size() == 1u);
  }
}

TEST(SplitSegment, PieceIsNotCutAgainByTheSameLine) {
  const CStraightFigureSearch search;
  CShapeFinder finder =
      FinderFor(CPlan().Solid(0, 0, 4000, 0).Division(2000, -1000, 2000, 1000), search);
  // The arguments are the index of the division line, then that of the segment. The solid at 0
  // stays in the list, marked as superseded, and its pieces go to the end, at 2 and 3, so earlier
  // indices still hold.
  search.SplitSegment(finder, 0, 0);
  ASSERT_EQ(finder.segments.size(), 4u);
  EXPECT_EQ(finder.segments[0].mark, kSuperseded);
  // Both pieces touch the line at 2,0. Cutting them there again would make the list grow with each
  // visit.
  search.SplitSegment(finder, 0, 2);
  search.SplitSegment(finder, 0, 3);
  EXPECT_EQ(finder.segments.size(), 4u);
  EXPECT_EQ(WithMark(finder.segments, kPiece).size(), 2u);
}

}  // namespace
}  // namespace qx::test
