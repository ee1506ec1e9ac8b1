#pragma once

#include "figures/segment.h"

namespace qx {

class CShapeFinder;

// What `UncoveredSolidSegments` returns, in the same order, with the figure sides sorted by
// the coordinate of their ends so that a horizontal or vertical segment is compared only with
// the sides that can lie on its line.
CSegmentList FastUncoveredSolidSegments(const CShapeFinder& finder);

}  // namespace qx
