#pragma once

#include "figures/segment.h"

namespace qx {

class CShapeFinder;

// Whether a newly closed chain may be recorded beside the figures `finder` already holds.
// A figure whose edges are all division lines is never recorded twice (nothing would use it
// up), and with `refuseOverlaps` no figure may overlap a recorded one.
bool FigureRefused(const CShapeFinder& finder, const CSegmentList& edges, bool refuseOverlaps);

}  // namespace qx
