#include "figures/fast_solid_coverage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "figures/line_distance.h"
#include "figures/shape_finder.h"
#include "figures/solid_coverage.h"

namespace qx {
namespace {

// Wider than the line tolerance, so that every side the distance test accepts is offered.
constexpr double kWindow = 2 * kLineTolerance;

bool SameEnds(const CSegment& a, const CSegment& b) {
  return (a.p2 == b.p2 && a.p1 == b.p1) || (a.p2 == b.p1 && a.p1 == b.p2);
}

bool Finite(const CSegment& s) {
  return std::isfinite(s.p1.x) && std::isfinite(s.p1.y) && std::isfinite(s.p2.x) &&
         std::isfinite(s.p2.y);
}

// A side by the lower and the higher of its two ends' coordinates on one axis.
struct CSideSpan {
  double low;
  double high;
  const CSegment* side;
};

class CSideIndex {
 public:
  explicit CSideIndex(const CShapeFinder& finder) {
    for (const CSegmentList* sides : {&finder.triangleEdges, &finder.rectangleEdges}) {
      for (const CSegment& side : *sides) File(side);
    }
    auto byLow = [](const CSideSpan& a, const CSideSpan& b) { return a.low < b.low; };
    std::sort(byY_.begin(), byY_.end(), byLow);
    std::sort(byX_.begin(), byX_.end(), byLow);
  }

  // The sides that may lie on the segment's line; the distance test then decides.
  const CSegmentList& Near(const CSegment& segment) {
    near_.assign(unsorted_.begin(), unsorted_.end());
    if (Finite(segment) && segment.p1.y == segment.p2.y) {
      AddAround(byY_, segment.p1.y);
    } else if (Finite(segment) && segment.p1.x == segment.p2.x) {
      AddAround(byX_, segment.p1.x);
    } else {
      near_ = all_;
    }
    return near_;
  }

 private:
  void File(const CSegment& side) {
    all_.push_back(side);
    if (!Finite(side)) {
      unsorted_.push_back(side);
      return;
    }
    byY_.push_back(CSideSpan{std::min(side.p1.y, side.p2.y), std::max(side.p1.y, side.p2.y), &side});
    byX_.push_back(CSideSpan{std::min(side.p1.x, side.p2.x), std::max(side.p1.x, side.p2.x), &side});
  }

  void AddAround(const std::vector<CSideSpan>& spans, double line) {
    const double low = line - kWindow, high = line + kWindow;
    auto at = std::lower_bound(spans.begin(), spans.end(), low,
                               [](const CSideSpan& span, double value) { return span.low < value; });
    for (; at != spans.end() && at->low <= high; ++at) {
      if (at->high <= high) near_.push_back(*at->side);
    }
  }

  std::vector<CSideSpan> byY_, byX_;
  CSegmentList all_;
  CSegmentList unsorted_;  // sides with a coordinate that is not finite
  CSegmentList near_;
};

// The segments as read left whole in the working list keep their file order there, so the
// next one still waiting is the only one a segment as read can be.
bool LeftWhole(const CSegment& asRead, const CSegmentList& left, std::size_t& next) {
  while (next < left.size() && !(left[next].kind == kSolid && left[next].mark == kAsRead)) ++next;
  if (next == left.size() || !SameEnds(asRead, left[next])) return false;
  ++next;
  return true;
}

}  // namespace

CSegmentList FastUncoveredSolidSegments(const CShapeFinder& finder) {
  CSideIndex sides(finder);
  const CSegmentList none;
  CSegmentList uncovered;
  std::size_t next = 0;
  for (const CSegment& asRead : finder.segmentsAsRead) {
    if (asRead.kind != kSolid) continue;
    if (LeftWhole(asRead, finder.segments, next)) continue;
    if (!WhollyCovered(asRead, sides.Near(asRead), none)) uncovered.push_back(asRead);
  }
  return uncovered;
}

}  // namespace qx
