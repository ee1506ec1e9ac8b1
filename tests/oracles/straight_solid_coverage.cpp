#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "figures/chains/shape_finder.h"
#include "figures/line_distance.h"
#include "oracles/straight_solid_coverage.h"

namespace qx {
namespace {

using CStretch = std::pair<double, double>;  // from and to, along the segment

bool SameEnds(const CSegment& a, const CSegment& b) {
  return (a.p2 == b.p2 && a.p1 == b.p1) || (a.p2 == b.p1 && a.p1 == b.p2);
}

double Along(const CSegment& segment, const CDPoint& point, double length) {
  const double dx = segment.p2.x - segment.p1.x;
  const double dy = segment.p2.y - segment.p1.y;
  return (dx * (point.x - segment.p1.x) + dy * (point.y - segment.p1.y)) / length;
}

void AddStretches(const CSegment& segment, double length, const CSegmentList& sides,
                  std::vector<CStretch>& stretches) {
  for (const CSegment& side : sides) {
    if (DistanceToLine(side.p1, segment.p1, segment.p2) >= kLineTolerance) continue;
    if (DistanceToLine(side.p2, segment.p1, segment.p2) >= kLineTolerance) continue;
    const double a = Along(segment, side.p1, length);
    const double b = Along(segment, side.p2, length);
    stretches.emplace_back(std::min(a, b), std::max(a, b));
  }
}

bool LeavesNoGap(std::vector<CStretch> stretches, double length) {
  std::sort(stretches.begin(), stretches.end());
  double reached = 0.0;
  for (const CStretch& stretch : stretches) {
    // Sides further along the same line, beyond the segment's end, leave no gap in it.
    if (length - reached <= kLineTolerance) break;
    if (stretch.first - reached > kLineTolerance) return false;
    reached = std::max(reached, stretch.second);
  }
  return length - reached <= kLineTolerance;
}

// The segments as read left whole in the working list keep their file order there, so the
// next one still waiting is the only one a segment as read can be.
bool LeftWhole(const CSegment& asRead, const CSegmentList& left, std::size_t& next) {
  while (next < left.size() && !(left[next].kind == kSolid && left[next].mark == kAsRead)) ++next;
  if (next == left.size() || !SameEnds(asRead, left[next])) return false;
  ++next;
  return true;
}

// True when the sides lying on the segment's line (both ends within the line tolerance) cover
// its whole length, leaving no gap longer than the tolerance.
bool WhollyCovered(const CSegment& segment, const CSegmentList& triangleSides,
                   const CSegmentList& rectangleSides) {
  const double length = std::hypot(segment.p2.x - segment.p1.x, segment.p2.y - segment.p1.y);
  // Too short to leave a gap; also keeps the line of a zero-length segment out of the way.
  if (length <= kLineTolerance) return true;
  std::vector<CStretch> stretches;
  AddStretches(segment, length, triangleSides, stretches);
  AddStretches(segment, length, rectangleSides, stretches);
  return LeavesNoGap(stretches, length);
}

}  // namespace

CSegmentList StraightUncoveredSolidSegments(const CShapeFinder& finder) {
  CSegmentList uncovered;
  std::size_t next = 0;
  for (const CSegment& asRead : finder.segmentsAsRead) {
    if (asRead.kind != kSolid) continue;
    if (LeftWhole(asRead, finder.segments, next)) continue;
    if (!WhollyCovered(asRead, finder.triangleEdges, finder.rectangleEdges)) {
      uncovered.push_back(asRead);
    }
  }
  return uncovered;
}

}  // namespace qx
