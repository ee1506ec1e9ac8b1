#pragma once

#include "figures/segment.h"

namespace qx {

class CShapeFinder;

// True when the sides lying on the segment's line (both ends within the line tolerance) cover
// its whole length, leaving no gap longer than the tolerance.
bool WhollyCovered(const CSegment& segment, const CSegmentList& triangleSides,
                   const CSegmentList& rectangleSides);

// The solid segments of `segmentsAsRead`, as read and in file order, that are no longer left
// whole in `segments` and whose length the figures' sides do not wholly cover: line work that
// was cut or joined and then not used by any figure.
CSegmentList UncoveredSolidSegments(const CShapeFinder& finder);

}  // namespace qx
