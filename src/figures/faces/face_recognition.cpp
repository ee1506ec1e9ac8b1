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
#include "figures/faces/straightening.h"

namespace qx {
namespace {

using faces::CDrawnLines;
using faces::CPlanarGraph;

// The noded drawing goes before the marked lines are copied: with ten million stray lines it
// holds most of a gigabyte.
CLayerRecognition Problem(LayerProblem problem, const CSegmentList& layerSegments,
                          const CDrawnLines& lines, const std::vector<char>& flagged,
                          CPlanarGraph& graph) {
  graph = CPlanarGraph();
  CLayerRecognition result;
  result.problem = problem;
  result.markedLines = faces::AsRead(layerSegments, lines, flagged);
  return result;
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

std::vector<CDPoint> PointsOf(const CPlanarGraph& graph, const std::vector<std::uint32_t>& which) {
  std::vector<CDPoint> points;
  points.reserve(which.size());
  for (std::uint32_t j : which) points.push_back(graph.points[j]);
  return points;
}

}  // namespace

CLayerRecognition RecognizeFaces(const CSegmentList& layerSegments, const CFaceOptions& options) {
  CDrawnLines lines = faces::DrawnLines(layerSegments);
  faces::StraightenLeaningLines(lines);
  CPlanarGraph graph = faces::PlanarGraph(faces::NodeDrawing(lines));
  // Most plans have no end to move: the drawing is then noded once.
  if (options.gapTolerance > 0.0 && faces::HasLooseAxisEnd(graph)) {
    graph = CPlanarGraph();  // the first noding goes before the second is made
    faces::AdjustGaps(lines, options.gapTolerance);
    graph = faces::PlanarGraph(faces::NodeDrawing(lines));
  }
  const std::vector<std::uint32_t> free = faces::FreeSolidEdges(graph);
  if (!free.empty()) {
    return Problem(LayerProblem::kOpenOutline, layerSegments, lines,
                   faces::LinesUnderEdges(lines, graph.edges, free, true), graph);
  }
  faces::DropDangles(graph);
  faces::CCoverageParity parity = faces::CountCoverage(graph);
  if (!parity.unbalanced.empty()) {
    return Problem(LayerProblem::kAmbiguousOutline, layerSegments, lines,
                   faces::SolidLinesThrough(lines, PointsOf(graph, parity.unbalanced)), graph);
  }
  const faces::CPlanarFaces planar = faces::TraceFaces(graph);
  faces::CFaceSides sides = faces::SideFaces(graph, planar, parity.odd);
  std::vector<std::uint32_t> vanishing = SolidOutsideBothSides(graph, planar, sides);
  // No outline is lost: from the outside in, what borders the unbounded face counts once.
  const std::vector<std::uint32_t> outside = OnTheOutside(vanishing, planar, sides);
  if (!outside.empty()) {
    faces::CountOnce(outside, graph, parity);
    if (!parity.unbalanced.empty()) {
      return Problem(LayerProblem::kAmbiguousOutline, layerSegments, lines,
                     faces::SolidLinesThrough(lines, PointsOf(graph, parity.unbalanced)), graph);
    }
    sides = faces::SideFaces(graph, planar, parity.odd);
    vanishing = SolidOutsideBothSides(graph, planar, sides);
  }
  if (!vanishing.empty()) {
    return Problem(LayerProblem::kAmbiguousOutline, layerSegments, lines,
                   faces::LinesUnderEdges(lines, graph.edges, vanishing, true), graph);
  }
  faces::CFaceFigures found = faces::FiguresOfFaces(graph, planar, sides, options.autoDivision);
  if (!found.badEdges.empty()) {
    return Problem(LayerProblem::kBadFace, layerSegments, lines,
                   faces::LinesUnderEdges(lines, graph.edges, found.badEdges, false), graph);
  }
  faces::NumberFigures(found.figures);
  CLayerRecognition result;
  result.figures = std::move(found.figures);
  result.cuts = std::move(found.cuts);
  return result;
}

}  // namespace qx
