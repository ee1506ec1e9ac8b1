#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/drawn_lines.h"
#include "figures/faces/planar_edges.h"
#include "figures/faces/point_merging.h"

namespace qx::faces {

// The edges that lie along one horizontal or vertical line, sorted along it.
struct CAxisLine {
  double key = 0.0;  // y of a horizontal line, x of a vertical one
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
};

// The drawing before any crossing is cut: every line of the layer laid over the others that
// share its line, so collinear and repeated segments become runs of constant coverage.
struct CLineRuns {
  CPlanarEdges edges;  // horizontals, then verticals, then obliques
  std::vector<CAxisLine> horizontals;
  std::vector<CAxisLine> verticals;
  std::uint32_t firstOblique = 0;
  // The line each oblique run lies on: the longest segment of it, by `line` less the number of
  // horizontal and vertical lines.
  CPlanarEdges obliqueLines;
  CPointJoins joins;  // run ends of one oblique line to be one point of the drawing

  const CPlanarEdge& LineOf(const CPlanarEdge& obliqueRun) const {
    return obliqueLines[obliqueRun.line - horizontals.size() - verticals.size()];
  }
};

CLineRuns LayLines(const CDrawnLines& lines);

}  // namespace qx::faces
