#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/chains/shape_finder.h"
#include "oracles/search_rules.h"
#include "support/plan.h"

namespace qx::test {

// The five mending rules all off: the plain search, faults included.
CSearchRules LiteralRules();

// A finder holding layer 0 of the plan as the reader files it, ready for `Run` or for one step
// alone.
CShapeFinder FinderFor(const CPlan& plan, const IFigureSearch& search);

// Areas of the recorded figures from the corners of their edges, rectangles first.
std::vector<double> FigureAreas(const CShapeFinder& finder);
double TotalArea(const CShapeFinder& finder);

// What must hold after every `Run`: edges chain end to end in figure order, no area is
// negative, every solid segment as read lies under figure sides or is counted, and with
// `noOverlaps` no two figures share area.
::testing::AssertionResult RunInvariantsHold(const CShapeFinder& finder, int count,
                                             bool noOverlaps);

// Runs the finder and checks the invariants; returns the count.
int RunChecked(CShapeFinder& finder, bool noOverlaps);

// "x1,y1-x2,y2" per segment, for readable expectations on lists.
std::string Describe(const CSegment& segment);
std::vector<std::string> Describe(const CSegmentList& list);

}  // namespace qx::test
