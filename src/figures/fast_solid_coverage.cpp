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

bool Horizontal(const CSegment& s) { return Finite(s) && s.p1.y == s.p2.y; }
bool Vertical(const CSegment& s) { return Finite(s) && s.p1.x == s.p2.x && !Horizontal(s); }

// The segments as read left whole in the working list keep their file order there, so the
// next one still waiting is the only one a segment as read can be.
bool LeftWhole(const CSegment& asRead, const CSegmentList& left, std::size_t& next) {
  while (next < left.size() && !(left[next].kind == kSolid && left[next].mark == kAsRead)) ++next;
  if (next == left.size() || !SameEnds(asRead, left[next])) return false;
  ++next;
  return true;
}

// The figure sides that can lie on each of a few axis-parallel lines: those whose two ends are
// both within the window of the line's coordinate.
class CSidesOnLines {
 public:
  // `lines`: the coordinates asked for, on the axis `ofSide` reads from a side's end.
  template <class Coordinate>
  CSidesOnLines(std::vector<double> lines, const CShapeFinder& finder, Coordinate ofEnd)
      : lines_(std::move(lines)) {
    std::sort(lines_.begin(), lines_.end());
    lines_.erase(std::unique(lines_.begin(), lines_.end()), lines_.end());
    sides_.resize(lines_.size());
    for (const CSegmentList* sides : {&finder.triangleEdges, &finder.rectangleEdges}) {
      for (const CSegment& side : *sides) File(side, ofEnd(side.p1), ofEnd(side.p2));
    }
  }

  const CSegmentList& On(double line) const {
    return sides_[static_cast<std::size_t>(
        std::lower_bound(lines_.begin(), lines_.end(), line) - lines_.begin())];
  }

 private:
  void File(const CSegment& side, double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return;  // offered to every line apart
    const double low = std::min(a, b), high = std::max(a, b);
    for (auto at = std::lower_bound(lines_.begin(), lines_.end(), high - kWindow);
         at != lines_.end() && *at <= low + kWindow; ++at) {
      sides_[static_cast<std::size_t>(at - lines_.begin())].push_back(side);
    }
  }

  std::vector<double> lines_;
  std::vector<CSegmentList> sides_;
};

CSegmentList NotFinite(const CShapeFinder& finder) {
  CSegmentList sides;
  for (const CSegmentList* list : {&finder.triangleEdges, &finder.rectangleEdges}) {
    for (const CSegment& side : *list) {
      if (!Finite(side)) sides.push_back(side);
    }
  }
  return sides;
}

}  // namespace

CSegmentList FastUncoveredSolidSegments(const CShapeFinder& finder) {
  std::vector<const CSegment*> pending;  // cut or joined: the figures' sides must cover them
  std::size_t next = 0;
  for (const CSegment& asRead : finder.segmentsAsRead) {
    if (asRead.kind == kSolid && !LeftWhole(asRead, finder.segments, next)) {
      pending.push_back(&asRead);
    }
  }
  if (pending.empty()) return {};
  std::vector<double> ys, xs;
  for (const CSegment* segment : pending) {
    if (Horizontal(*segment)) ys.push_back(segment->p1.y);
    if (Vertical(*segment)) xs.push_back(segment->p1.x);
  }
  const CSidesOnLines onY(ys, finder, [](const CDPoint& p) { return p.y; });
  const CSidesOnLines onX(xs, finder, [](const CDPoint& p) { return p.x; });
  const CSegmentList notFinite = NotFinite(finder);
  CSegmentList uncovered;
  for (const CSegment* segment : pending) {
    bool covered = false;
    if (Horizontal(*segment)) {
      covered = WhollyCovered(*segment, onY.On(segment->p1.y), notFinite);
    } else if (Vertical(*segment)) {
      covered = WhollyCovered(*segment, onX.On(segment->p1.x), notFinite);
    } else {
      covered = WhollyCovered(*segment, finder.triangleEdges, finder.rectangleEdges);
    }
    if (!covered) uncovered.push_back(*segment);
  }
  return uncovered;
}

}  // namespace qx
