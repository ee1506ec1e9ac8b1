#pragma once

#include "figures/segment.h"

namespace qx {

class CShapeFinder;

// The solid segments of `segmentsAsRead`, as read and in file order, that are no longer left
// whole in `segments` and whose length the figures' sides do not wholly cover: line work that
// was cut or joined and then not used by any figure.  Every such segment is compared with
// every side, with arithmetic of its own, so that a fault in the product's can show.
CSegmentList StraightUncoveredSolidSegments(const CShapeFinder& finder);

}  // namespace qx
