#include "figures/faces/face_recognition.h"

#include "figures/faces/coverage_parity.h"
#include "figures/faces/drawn_lines.h"
#include "figures/faces/face_figures.h"
#include "figures/faces/face_sides.h"
#include "figures/faces/figure_numbering.h"
#include "figures/faces/gap_adjustment.h"
#include "figures/faces/line_work_checks.h"
#include "figures/faces/marked_lines.h"
#include "figures/faces/noding.h"
#include "figures/faces/planar_faces.h"
#include "figures/faces/planar_graph.h"
#include "figures/faces/plane_geometry.h"
#include "figures/faces/straightening.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace qx {
namespace {

using faces::CDrawnLines;
using faces::CPlanarGraph;

// The lines as the noding took them when the gap rule moved no end.  They are made again for a
// problem instead of being held through the recognition: with a million rooms they are a tenth
// of its peak memory.
CDrawnLines PreparedLines(const CSegmentList& layerSegments) {
  CDrawnLines lines = faces::DrawnLines(layerSegments);
  faces::StraightenLeaningLines(lines);
  return lines;
}

// The lines go before the junctions are numbered, the peak of the recognition's memory.
CPlanarGraph NodedGraph(const CSegmentList& layerSegments, unsigned threads) {
  faces::CPlanarEdges edges = faces::NodeDrawing(PreparedLines(layerSegments));
  return faces::PlanarGraph(std::move(edges), threads);
}

// The noded drawing goes before the marked lines are copied: with ten million stray lines it
// holds most of a gigabyte.  `markLines` holds what it needs of it; the lines are those the
// gap rule adjusted, which are held, or else made again.
template <class MarkLines>
CLayerRecognition Problem(LayerProblem problem, const CSegmentList& layerSegments,
                          const std::optional<CDrawnLines>& adjusted, CPlanarGraph& graph,
                          MarkLines markLines) {
  graph = CPlanarGraph();
  CLayerRecognition result;
  result.problem = problem;
  if (adjusted) {
    result.markedLines = faces::AsRead(layerSegments, *adjusted, markLines(*adjusted));
  } else {
    const CDrawnLines lines = PreparedLines(layerSegments);
    result.markedLines = faces::AsRead(layerSegments, lines, markLines(lines));
  }
  return result;
}

// The lines under the edges `which`, marked from a copy of those edges alone, and of every
// oblique one where a piece of an axis line bent towards an oblique is among them.
auto LinesUnder(const CPlanarGraph& graph, const std::vector<std::uint32_t>& which,
                bool solidOnly) {
  faces::CPlanarEdges chosen;
  chosen.reserve(which.size());
  for (std::uint32_t e : which) chosen.push_back(graph.edges[e]);
  const bool bent = std::any_of(chosen.begin(), chosen.end(), [](const faces::CPlanarEdge& e) {
    return !e.oblique && faces::IsOblique(e.a, e.b);
  });
  std::vector<std::uint32_t> indices(chosen.size());
  std::iota(indices.begin(), indices.end(), 0u);
  if (bent) {
    for (const faces::CPlanarEdge& edge : graph.edges) {
      if (edge.oblique) chosen.push_back(edge);
    }
  }
  return [chosen = std::move(chosen), indices = std::move(indices),
          solidOnly](const CDrawnLines& lines) {
    return faces::LinesUnderEdges(lines, chosen, indices, solidOnly);
  };
}

// The solid lines through the junctions `which`.
auto LinesThrough(const CPlanarGraph& graph, const std::vector<std::uint32_t>& which) {
  std::vector<CDPoint> points;
  points.reserve(which.size());
  for (std::uint32_t j : which) points.push_back(graph.points[j]);
  return [points = std::move(points)](const CDrawnLines& lines) {
    return faces::SolidLinesThrough(lines, points);
  };
}

// Solid edges with the outside on both sides would vanish from the totals unseen.
std::vector<std::uint32_t> SolidOutsideBothSides(const CPlanarGraph& graph,
                                                 const faces::CPlanarFaces& planar,
                                                 const faces::CFaceSides& sides) {
  std::vector<std::uint32_t> found;
  for (std::uint32_t e = 0; e < graph.edges.size(); ++e) {
    if (graph.edges[e].solid == 0) continue;
    const std::uint32_t left = sides.face[planar.cycle[CPlanarGraph::FromA(e)]];
    const std::uint32_t right = sides.face[planar.cycle[CPlanarGraph::FromB(e)]];
    if (!sides.inside[left] && !sides.inside[right]) found.push_back(e);
  }
  return found;
}

// Of those, the ones that border the unbounded face: an outline traced twice, or drawn once
// more by the rooms on it.
std::vector<std::uint32_t> OnTheOutside(const std::vector<std::uint32_t>& vanishing,
                                        const faces::CPlanarFaces& planar,
                                        const faces::CFaceSides& sides) {
  std::vector<std::uint32_t> found;
  for (std::uint32_t e : vanishing) {
    if (sides.face[planar.cycle[CPlanarGraph::FromA(e)]] == sides.unbounded ||
        sides.face[planar.cycle[CPlanarGraph::FromB(e)]] == sides.unbounded) {
      found.push_back(e);
    }
  }
  return found;
}

}  // namespace

CLayerRecognition RecognizeFaces(const CSegmentList& layerSegments, const CFaceOptions& options) {
  CPlanarGraph graph = NodedGraph(layerSegments, options.threads);
  // Most plans have no end to move: the drawing is then noded once.  A drawing with ends to move
  // keeps its adjusted lines, since it is most often one with problems to mark.
  std::optional<CDrawnLines> adjusted;
  if (options.gapTolerance > 0.0 && faces::HasLooseAxisEnd(graph)) {
    graph = CPlanarGraph();  // the first noding goes before the second is made
    adjusted = PreparedLines(layerSegments);
    faces::AdjustGaps(*adjusted, options.gapTolerance);
    graph = faces::PlanarGraph(faces::NodeDrawing(*adjusted), options.threads);
  }
  const std::vector<std::uint32_t> free = faces::FreeSolidEdges(graph);
  if (!free.empty()) {
    return Problem(LayerProblem::kOpenOutline, layerSegments, adjusted, graph,
                   LinesUnder(graph, free, true));
  }
  faces::DropDangles(graph);
  faces::CCoverageParity parity = faces::CountCoverage(graph);
  if (!parity.unbalanced.empty()) {
    return Problem(LayerProblem::kAmbiguousOutline, layerSegments, adjusted, graph,
                   LinesThrough(graph, parity.unbalanced));
  }
  faces::CFaceFigures found;
  {
    faces::CPlanarFaces planar = faces::TraceFaces(graph);
    faces::CFaceSides sides = faces::SideFaces(graph, planar, parity.odd);
    std::vector<std::uint32_t> vanishing = SolidOutsideBothSides(graph, planar, sides);
    // No outline is lost: from the outside in, what borders the unbounded face counts once.
    const std::vector<std::uint32_t> outside = OnTheOutside(vanishing, planar, sides);
    if (!outside.empty()) {
      faces::CountOnce(outside, graph, parity);
      if (!parity.unbalanced.empty()) {
        return Problem(LayerProblem::kAmbiguousOutline, layerSegments, adjusted, graph,
                       LinesThrough(graph, parity.unbalanced));
      }
      sides = faces::SideFaces(graph, planar, parity.odd);
      vanishing = SolidOutsideBothSides(graph, planar, sides);
    }
    if (!vanishing.empty()) {
      return Problem(LayerProblem::kAmbiguousOutline, layerSegments, adjusted, graph,
                     LinesUnder(graph, vanishing, true));
    }
    // The order around the junctions and the cycle of every half-edge have told the sides; they
    // go before the figures are made, the recognition's peak of memory.
    graph.around = faces::CCompressedRows();
    planar.cycle = std::vector<std::uint32_t>();
    found = faces::FiguresOfFaces(graph, planar, sides, options.autoDivision);
  }
  if (!found.badEdges.empty()) {
    return Problem(LayerProblem::kBadFace, layerSegments, adjusted, graph,
                   LinesUnder(graph, found.badEdges, false));
  }
  // The drawing goes before the figures are put in order, which takes memory of its own.
  graph = CPlanarGraph();
  faces::NumberFigures(found.figures);
  CLayerRecognition result;
  result.figures = std::move(found.figures);
  result.cuts = std::move(found.cuts);
  return result;
}

}  // namespace qx
