#include "figures/chains/chain_recognition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/figure_drawing.h"

namespace qx::test {
namespace {

using Texts = std::vector<std::string>;

// The figures' sides, one text per figure: its shape, then its sides in order.
Texts DescribeFigures(const std::vector<CFigure>& figures) {
  Texts texts;
  for (const CFigure& figure : figures) {
    std::string text = figure.shape == FigureShape::kRectangle ? "rectangle" : "triangle";
    for (std::size_t k = 0; k < figure.SideCount(); ++k) text += " " + Describe(figure.sides[k]);
    texts.push_back(text);
  }
  return texts;
}

// The finder's edge lists, figure by figure, as the recognition must hand them on.
Texts FinderFigures(const CShapeFinder& finder) {
  Texts texts;
  for (std::size_t first = 0; first + 4 <= finder.rectangleEdges.size(); first += 4) {
    std::string text = "rectangle";
    for (std::size_t k = 0; k < 4; ++k) text += " " + Describe(finder.rectangleEdges[first + k]);
    texts.push_back(text);
  }
  for (std::size_t first = 0; first + 3 <= finder.triangleEdges.size(); first += 3) {
    std::string text = "triangle";
    for (std::size_t k = 0; k < 3; ++k) text += " " + Describe(finder.triangleEdges[first + k]);
    texts.push_back(text);
  }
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
