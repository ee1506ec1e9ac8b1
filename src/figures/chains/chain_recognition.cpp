#include "figures/chains/chain_recognition.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "figures/chains/shape_finder.h"

namespace qx {
namespace {

// The finder lists a figure's sides one after another in chain order, each ending where the
// one before it begins: an edge runs from its p2 end, the figure's corner, to its p1 end, the
// next edge's p2.  An incomplete group at the end is no figure.
void AddFigures(const CSegmentList& edges, FigureShape shape, std::vector<CFigure>& figures) {
  CFigure figure;
  figure.shape = shape;
  const std::size_t sides = figure.SideCount();
  for (std::size_t first = 0; first + sides <= edges.size(); first += sides) {
    for (std::size_t k = 0; k < sides; ++k) {
      figure.corners[k] = edges[first + k].p2;
      figure.solid[k] = edges[first + k].kind == kSolid;
    }
    figures.push_back(figure);
  }
}

// Gathers the two groups that CFastSearch::Finish counts; leftover division lines, pieces and
// joined segments are not reported.
CSegmentList UnusedLines(const CShapeFinder& finder) {
  CSegmentList marked;
  for (const CSegment& segment : finder.segments) {
    if (segment.kind == kSolid && segment.mark == kAsRead) marked.push_back(segment);
  }
  marked.insert(marked.end(), finder.uncoveredSegments.begin(), finder.uncoveredSegments.end());
  return marked;
}

}  // namespace

CSegmentList DivisionLinesOf(const CSegmentList& segments) {
  CSegmentList divisionLines;
  for (const CSegment& segment : segments) {
    if (segment.kind == kDivision) divisionLines.push_back(segment);
  }
  return divisionLines;
}

CLayerRecognition RecognizeChains(CSegmentList segments, CWorkBudget& work) {
  CShapeFinder finder;
  finder.divisionLines = DivisionLinesOf(segments);
  finder.segments = std::move(segments);
  finder.work = work;
  const int count = finder.Run();
  work = finder.work;
  CLayerRecognition recognition;
  if (finder.Stopped()) {
    recognition.problem = LayerProblem::kTooManyPieces;
    return recognition;
  }
  if (count != 0) {
    recognition.problem = LayerProblem::kUnusedLines;
    recognition.markedLines = UnusedLines(finder);
    return recognition;
  }
  recognition.figures.reserve(finder.rectangleEdges.size() / 4 + finder.triangleEdges.size() / 3);
  AddFigures(finder.rectangleEdges, FigureShape::kRectangle, recognition.figures);
  AddFigures(finder.triangleEdges, FigureShape::kTriangle, recognition.figures);
  return recognition;
}

CWorkBudget ChainWorkBudget() { return CWorkBudget(CShapeFinder::kWorkLimit); }

}  // namespace qx
