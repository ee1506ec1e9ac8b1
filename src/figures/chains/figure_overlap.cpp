/*
 * Compares the corners of a newly closed chain with those of the recorded figures, triangles
 * first, and stops at the first that forbids it. The finder is only read, so recording an accepted
 * chain is left to the caller.
 */
#include "figures/chains/figure_overlap.h"

#include <algorithm>
#include <cstddef>

#include "figures/chains/shape_finder.h"
#include "figures/figure_corners.h"

namespace qx {
namespace {

bool AllDivisionLines(const CSegmentList& edges) {
  return std::all_of(edges.begin(), edges.end(),
                     [](const CSegment& edge) { return edge.kind == kDivision; });
}

bool RefusedBeside(const CCorners& corners, const CCorners& recorded, bool allDivision,
                   bool refuseOverlaps) {
  // Does not depend on refuseOverlaps: a repeated figure made of division lines alone is refused
  // even where overlaps are allowed.
  if (allDivision && SameCorners(corners, recorded)) return true;
  return refuseOverlaps && FiguresOverlap(corners, recorded);
}

bool RefusedAmong(const CCorners& corners, const CSegmentList& recorded, std::size_t edgeCount,
                  bool allDivision, bool refuseOverlaps) {
  // The edge list is flat, so figures start at multiples of edgeCount: eight rectangle edges give
  // figures at 0 and 4.
  for (std::size_t first = 0; first + edgeCount <= recorded.size(); first += edgeCount) {
    const CCorners other = FigureCorners(recorded, first, edgeCount);
    if (RefusedBeside(corners, other, allDivision, refuseOverlaps)) return true;
  }
  return false;
}

}  // namespace

bool FigureRefused(const CShapeFinder& finder, const CSegmentList& edges, bool refuseOverlaps) {
  const CCorners corners = FigureCorners(edges, 0, edges.size());
  const bool allDivision = AllDivisionLines(edges);
  return RefusedAmong(corners, finder.triangleEdges, 3, allDivision, refuseOverlaps) ||
         RefusedAmong(corners, finder.rectangleEdges, 4, allDivision, refuseOverlaps);
}

}  // namespace qx
