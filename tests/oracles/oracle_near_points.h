#pragma once

#include <cstddef>
#include <vector>

#include "figures/segment.h"
#include "oracles/oracle_drawing.h"

namespace qx::oracle {

// The drawing with the vertices of each oblique segment that lie closer than 0.001 along it made
// one vertex, chosen as the rules say: one on a horizontal or vertical segment first, then an end
// of an oblique segment, then a crossing; then the one nearest that oblique; then the smallest
// x, then y.  Edges that shrink to a point go; edges that become one are one, covered by all.
COracleDrawing JoinNearPointsOnObliques(const COracleDrawing& drawing,
                                        const CSegmentList& segments);

}  // namespace qx::oracle
