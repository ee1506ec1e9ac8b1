#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "oracles/straight_figure_search.h"
#include "support/figure_drawing.h"

namespace qx::test {
namespace {

using Texts = std::vector<std::string>;

// Each figure as its kind and corners (the p2 ends in edge order), in the order found.
Texts Figures(const CShapeFinder& finder) {
  Texts figures;
  auto add = [&](const char* kind, const CSegmentList& edges, std::size_t size) {
    for (std::size_t first = 0; first + size <= edges.size(); first += size) {
      std::ostringstream text;
      text << kind;
      for (std::size_t i = first; i < first + size; ++i) {
        text << " " << edges[i].p2.x << "," << edges[i].p2.y;
      }
      figures.push_back(text.str());
    }
  };
  add("R", finder.rectangleEdges, 4);
  add("T", finder.triangleEdges, 3);
  return figures;
}

struct SearchCase {
  std::string name;
  CPlan drawing;
  Texts figures;
  int count;
  Texts left;  // `segments` after the run
};
void PrintTo(const SearchCase& row, std::ostream* out) { *out << row.name; }

class DiscoveryOrderTest : public ::testing::TestWithParam<SearchCase> {};

// Ordinary layers come out the same with and without the mending rules.
TEST_P(DiscoveryOrderTest, FindsFiguresInScanOrder) {
  const SearchCase& row = GetParam();
  for (const CSearchRules& rules : {CSearchRules(), LiteralRules()}) {
    const CStraightFigureSearch search(rules);
    CShapeFinder finder = FinderFor(row.drawing, search);
    EXPECT_EQ(RunChecked(finder, true), row.count);
    EXPECT_EQ(Figures(finder), row.figures);
    EXPECT_EQ(Describe(finder.segments), row.left);
  }
}

// A solid rectangle between corners given in metres.
CPlan Rectangle(double x0, double y0, double x1, double y1) {
  return CPlan().Box(kSolid, x0 * 1000.0, y0 * 1000.0, x1 * 1000.0, y1 * 1000.0);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, DiscoveryOrderTest,
    ::testing::Values(
        SearchCase{"SolidRectangle", Rectangle(0, 0, 3, 2), {"R 0,0 3,0 3,2 0,2"}, 0, {}},
        // The bottom and top sides are cut, so the right side is the first segment left.
        SearchCase{"RectangleWithOneVerticalDivision",
                   Rectangle(0, 0, 3, 2).Division(1000, 0, 1000, 2000),
                   {"R 3,0 3,2 1,2 1,0", "R 0,2 0,0 1,0 1,2"},
                   0,
                   {"1,2-1,0"}},
        SearchCase{"RightTriangle",
                   CPlan().Solid(0, 0, 4000, 0).Solid(4000, 0, 4000, 3000).Solid(4000, 3000, 0, 0),
                   {"T 0,0 4,0 4,3"},
                   0,
                   {}},
        SearchCase{"TriangleWithTwoObliqueSides",
                   CPlan().Solid(0, 0, 4000, 0).Solid(4000, 0, 2000, 3000).Solid(2000, 3000, 0, 0),
                   {},
                   3,
                   {"0,0-4,0", "4,0-2,3", "2,3-0,0"}},
        SearchCase{"RectangleAndOneApart",
                   Rectangle(0, 0, 3, 2).Solid(5000, 0, 6000, 1000),
                   {"R 0,0 3,0 3,2 0,2"},
                   1,
                   {"5,0-6,1"}},
        SearchCase{"SideDrawnTwice",
                   Rectangle(0, 0, 3, 2).Solid(0, 0, 3000, 0),
                   {"R 0,0 3,0 3,2 0,2"},
                   1,
                   {"0,0-3,0"}},
        // The whole division lines stand before their pieces, so the middle column is found
        // whole and the horizontal line divides nothing.
        SearchCase{"ThreeByTwoWithThreeDivisions",
                   Rectangle(0, 0, 3, 2)
                       .Division(1000, 0, 1000, 2000)
                       .Division(2000, 0, 2000, 2000)
                       .Division(1000, 1000, 2000, 1000),
                   {"R 3,0 3,2 2,2 2,0", "R 0,2 0,0 1,0 1,2", "R 1,2 1,0 2,0 2,2"},
                   0,
                   {"1,2-1,0", "2,2-2,0", "2,1-1,1", "1,1-1,0", "1,1-1,2", "2,1-2,0", "2,1-2,2"}}),
    [](const ::testing::TestParamInfo<SearchCase>& row) { return row.param.name; });

// Division lines are never used up, so only refusing a figure found again ends the search; a
// figure without area overlaps nothing, so its corners decide.
TEST(DivisionLinesOnly, SearchEndsOnFiguresWithoutArea) {
  const CPlan flat = CPlan()
                         .Division(0, 0, 3000, 0)
                         .Division(0, 0, 3000, 0)
                         .Division(0, 0, 0, 0)
                         .Division(3000, 0, 3000, 0);
  for (const CSearchRules& rules : {CSearchRules(), LiteralRules()}) {
    const CStraightFigureSearch search(rules);
    CShapeFinder finder = FinderFor(flat, search);
    EXPECT_EQ(finder.Run(), 0);
    EXPECT_EQ(Figures(finder), (Texts{"R 3,0 0,0 0,0 3,0", "T 3,0 0,0 0,0"}));
  }
}

}  // namespace
}  // namespace qx::test
