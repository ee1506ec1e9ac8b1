#pragma once

#include "figures/chains/work_budget.h"
#include "figures/segment.h"

namespace qx {

class CShapeFinder;

// The solid segments of `segmentsAsRead`, as read and in file order, that are no longer left
// whole in `segments` and whose length the figures' sides do not wholly cover (no gap longer
// than the line tolerance): line work that was cut or joined and then not used by any figure.
// Counts its comparisons in `work` and stops early, with a partial list, once it is spent.
CSegmentList UncoveredSolidSegments(const CShapeFinder& finder, CWorkBudget& work);

}  // namespace qx
