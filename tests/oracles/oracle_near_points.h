#pragma once

#include <cstddef>
#include <vector>

#include "figures/segment.h"
#include "oracles/oracle_drawing.h"

namespace qx::oracle {

// The drawing with the vertices of each oblique segment that lie closer than 0.001 along it
// joined into groups (through one another too), and with them the vertices closer than that
// along a horizontal or vertical segment to a vertex so joined; within a group, the best vertex
// takes every other nearer than 0.001 to it, then the best of those left, and so on.  Best as
// the rules say: an end of a solid segment first, then one on a horizontal and a vertical
// segment, then one on either, then an end of an oblique segment, then a crossing; then the one
// nearest that oblique; then the smallest x, then y.  Edges that shrink to a point go; edges
// that become one are one, covered by all.
COracleDrawing JoinNearPointsOnObliques(const COracleDrawing& drawing,
                                        const CSegmentList& segments);

}  // namespace qx::oracle
