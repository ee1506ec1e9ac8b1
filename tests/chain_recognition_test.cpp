#include "figures/chains/chain_recognition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/figure_drawing.h"

namespace qx::test {
namespace {

using Texts = std::vector<std::string>;

// A side as a figure holds it: the corner it starts at, "s" when solid and "d" when a division
// line.
std::string SideText(const CDPoint& start, bool solid) {
  return " (" + std::to_string(start.x) + "," + std::to_string(start.y) + (solid ? ")s" : ")d");
}

// One text per figure: its shape, then its sides in order.
Texts DescribeFigures(const std::vector<CFigure>& figures) {
  Texts texts;
  for (const CFigure& figure : figures) {
    std::string text = figure.shape == FigureShape::kRectangle ? "rectangle" : "triangle";
    for (std::size_t k = 0; k < figure.SideCount(); ++k) {
      text += SideText(figure.corners[k], figure.solid[k]);
    }
    texts.push_back(text);
  }
  return texts;
}

// The finder's edge lists, figure by figure, as the recognition must hand them on: each edge
// starts at its p2 end and ends at its p1 end, where the next edge starts.
void AddFinderFigures(const char* shape, const CSegmentList& edges, std::size_t n, Texts& texts) {
  for (std::size_t first = 0; first + n <= edges.size(); first += n) {
    std::string text = shape;
    for (std::size_t k = 0; k < n; ++k) {
      const CSegment& edge = edges[first + k];
      EXPECT_EQ(edge.p1, edges[first + (k + 1) % n].p2) << text;
      text += SideText(edge.p2, edge.kind == kSolid);
    }
    texts.push_back(text);
  }
}

Texts FinderFigures(const CShapeFinder& finder) {
  Texts texts;
  AddFinderFigures("rectangle", finder.rectangleEdges, 4, texts);
  AddFinderFigures("triangle", finder.triangleEdges, 3, texts);
  return texts;
}

// A triangle drawn before two rectangles, the second of them divided: the rows keep the
// finder's order, rectangles first, each figure's sides in chain order.
TEST(ChainRecognition, FiguresAreTheRectanglesThenTheTrianglesOfTheFinder) {
  CPlan drawing;
  drawing.Solid(10000, 0, 13000, 0).Solid(13000, 0, 13000, 3000).Solid(13000, 3000, 10000, 0);
  drawing.Solid(0, 0, 4000, 0)
      .Solid(4000, 0, 4000, 2000)
      .Solid(4000, 2000, 0, 2000)
      .Solid(0, 2000, 0, 0);
  drawing.Division(2000, 0, 2000, 2000);
  CShapeFinder finder = FinderFor(drawing, DefaultFigureSearch());
  ASSERT_EQ(finder.Run(), 0);

  CWorkBudget work = ChainWorkBudget();
  const CLayerRecognition recognition = RecognizeChains(PlanSegments(drawing, 0), work);
  EXPECT_TRUE(recognition.Ok());
  EXPECT_TRUE(recognition.markedLines.empty());
  ASSERT_EQ(recognition.figures.size(), 3u);
  EXPECT_EQ(DescribeFigures(recognition.figures), FinderFigures(finder));
  EXPECT_EQ(recognition.figures[2].shape, FigureShape::kTriangle);
}

// The error report marks exactly what it marked when it read the finder itself: the solid
// segments left as read, in list order, then those the figures do not wholly cover.
TEST(ChainRecognition, UnusedLinesAreTheLeftoversThenTheUncoveredSegments) {
  CPlan drawing;
  drawing.Solid(0, 0, 4000, 0)
      .Solid(4000, 0, 4000, 2000)
      .Solid(4000, 2000, 0, 2000)
      .Solid(0, 2000, 0, 0);
  drawing.Solid(0, 0, 5000, 0);        // overshoots the square's bottom
  drawing.Solid(0, 5000, 3000, 5000);  // belongs to nothing
  drawing.Division(-1000, 3000, 6000, 3000);
  CShapeFinder finder = FinderFor(drawing, DefaultFigureSearch());
  const int count = finder.Run();
  ASSERT_GT(count, 0);
  CSegmentList expected;
  for (const CSegment& segment : finder.segments) {
    if (segment.kind == kSolid && segment.mark == kAsRead) expected.push_back(segment);
  }
  expected.insert(expected.end(), finder.uncoveredSegments.begin(), finder.uncoveredSegments.end());

  CWorkBudget work = ChainWorkBudget();
  const CLayerRecognition recognition = RecognizeChains(PlanSegments(drawing, 0), work);
  EXPECT_EQ(recognition.problem, LayerProblem::kUnusedLines);
  EXPECT_TRUE(recognition.figures.empty());
  EXPECT_EQ(Describe(recognition.markedLines), Describe(expected));
  EXPECT_EQ(recognition.markedLines.size(), static_cast<std::size_t>(count));
}

}  // namespace
}  // namespace qx::test
