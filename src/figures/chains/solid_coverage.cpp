#include "figures/chains/solid_coverage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "figures/chains/shape_finder.h"
#include "figures/line_distance.h"

namespace qx {
namespace {

using CStretch = std::pair<double, double>;  // from and to, along the segment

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

// A stretch that ends before the segment's start or begins beyond its end leaves the result
// as it is, so the sides offered may be any that include all the others.
bool LeavesNoGap(std::vector<CStretch>& stretches, double length) {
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

bool WhollyCovered(const CSegment& segment, const CSegmentList& sides,
                   const CSegmentList& moreSides, std::vector<CStretch>& stretches) {
  const double length = std::hypot(segment.p2.x - segment.p1.x, segment.p2.y - segment.p1.y);
  // Too short to leave a gap; also keeps the line of a zero-length segment out of the way.
  if (length <= kLineTolerance) return true;
  stretches.clear();
  AddStretches(segment, length, sides, stretches);
  AddStretches(segment, length, moreSides, stretches);
  return LeavesNoGap(stretches, length);
}

// The segments as read left whole in the working list keep their file order there, so the
// next one still waiting is the only one a segment as read can be.
bool LeftWhole(const CSegment& asRead, const CSegmentList& left, std::size_t& next) {
  while (next < left.size() && !(left[next].kind == kSolid && left[next].mark == kAsRead)) ++next;
  if (next == left.size() || !SameEnds(asRead, left[next])) return false;
  ++next;
  return true;
}

// A side filed under a line, with the extent of its ends along that line.
struct CFiledSide {
  double low = 0.0;
  double high = 0.0;
  CSegment side;
};

// The furthest end of the sides in each range of positions (sides sorted by start), so that
// the sides reaching past a point are found without visiting those that end before it: a long
// side early on the line hides no others.
class CReachTree {
 public:
  explicit CReachTree(const std::vector<CFiledSide>& sides) {
    while (leaves_ < sides.size()) leaves_ *= 2;
    reach_.assign(2 * leaves_, -std::numeric_limits<double>::infinity());
    for (std::size_t n = 0; n < sides.size(); ++n) reach_[leaves_ + n] = sides[n].high;
    for (std::size_t node = leaves_ - 1; node >= 1; --node) {
      reach_[node] = std::max(reach_[2 * node], reach_[2 * node + 1]);
    }
  }

  // Calls `visit` with every position below `end` whose side reaches beyond `from`, ascending.
  template <class Visit>
  void Each(std::size_t end, double from, Visit visit) const {
    Walk(1, 0, leaves_, end, from, visit);
  }

 private:
  template <class Visit>
  void Walk(std::size_t node, std::size_t first, std::size_t last, std::size_t end, double from,
            Visit& visit) const {
    if (first >= end || !(reach_[node] > from)) return;
    if (last - first == 1) {
      visit(first);
      return;
    }
    const std::size_t middle = first + (last - first) / 2;
    Walk(2 * node, first, middle, end, from, visit);
    Walk(2 * node + 1, middle, last, end, from, visit);
  }

  std::size_t leaves_ = 1;
  std::vector<double> reach_;  // a heap: node n holds the larger of nodes 2n and 2n + 1
};

// The figure sides that can lie on each of a few axis-parallel lines (both ends within the
// window of the line's coordinate), sorted by where they begin along the line, so that a
// segment is compared only with the sides that reach into its own stretch of the line.  A row
// of thousands of figures on one line then costs a few comparisons per segment, not one per
// side of the row.
class CSidesOnLines {
 public:
  // `across` reads a point's coordinate that names the line, `along` its position on it.
  template <class Across, class Along>
  CSidesOnLines(std::vector<double> lines, const CShapeFinder& finder, Across across, Along along,
                CWorkBudget& work)
      : lines_(std::move(lines)), work_(work) {
    std::sort(lines_.begin(), lines_.end());
    lines_.erase(std::unique(lines_.begin(), lines_.end()), lines_.end());
    filed_.resize(lines_.size());
    for (const CSegmentList* sides : {&finder.triangleEdges, &finder.rectangleEdges}) {
      for (const CSegment& side : *sides) File(side, across, along);
    }
    for (std::vector<CFiledSide>& onLine : filed_) SortByStart(onLine);
  }

  // The sides on `line` that reach into [from, to], and perhaps a few more, in `out`.
  void Near(double line, double from, double to, CSegmentList& out) const {
    out.clear();
    const auto at = static_cast<std::size_t>(std::lower_bound(lines_.begin(), lines_.end(), line) -
                                             lines_.begin());
    const std::vector<CFiledSide>& onLine = filed_[at];
    // Far from the origin the projections round by more than the window.
    const double margin = kWindow + 1e-12 * std::max(std::fabs(from), std::fabs(to));
    const auto end = static_cast<std::size_t>(
        std::lower_bound(onLine.begin(), onLine.end(), to + margin,
                         [](const CFiledSide& side, double point) { return side.low < point; }) -
        onLine.begin());
    reach_[at].Each(end, from - margin, [&](std::size_t n) { out.push_back(onLine[n].side); });
  }

 private:
  template <class Across, class Along>
  void File(const CSegment& side, Across across, Along along) {
    if (!Finite(side)) return;  // offered to every segment apart
    const double a = across(side.p1), b = across(side.p2);
    const double low = std::min(a, b), high = std::max(a, b);
    const CFiledSide filed{std::min(along(side.p1), along(side.p2)),
                           std::max(along(side.p1), along(side.p2)), side};
    for (auto at = std::lower_bound(lines_.begin(), lines_.end(), high - kWindow);
         at != lines_.end() && *at <= low + kWindow && work_.Spend(1); ++at) {
      filed_[static_cast<std::size_t>(at - lines_.begin())].push_back(filed);
    }
  }

  void SortByStart(std::vector<CFiledSide>& onLine) {
    std::stable_sort(onLine.begin(), onLine.end(),
                     [](const CFiledSide& a, const CFiledSide& b) { return a.low < b.low; });
    reach_.emplace_back(onLine);
  }

  std::vector<double> lines_;
  std::vector<std::vector<CFiledSide>> filed_;
  std::vector<CReachTree> reach_;
  CWorkBudget& work_;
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

std::vector<const CSegment*> CutOrJoined(const CShapeFinder& finder) {
  std::vector<const CSegment*> pending;
  std::size_t next = 0;
  for (const CSegment& asRead : finder.segmentsAsRead) {
    if (asRead.kind == kSolid && !LeftWhole(asRead, finder.segments, next)) {
      pending.push_back(&asRead);
    }
  }
  return pending;
}

double X(const CDPoint& p) { return p.x; }
double Y(const CDPoint& p) { return p.y; }

}  // namespace

CSegmentList UncoveredSolidSegments(const CShapeFinder& finder, CWorkBudget& work) {
  const std::vector<const CSegment*> pending = CutOrJoined(finder);
  if (pending.empty()) return {};
  std::vector<double> ys, xs;
  for (const CSegment* segment : pending) {
    if (Horizontal(*segment)) ys.push_back(segment->p1.y);
    if (Vertical(*segment)) xs.push_back(segment->p1.x);
  }
  const CSidesOnLines onY(ys, finder, Y, X, work);
  const CSidesOnLines onX(xs, finder, X, Y, work);
  const CSegmentList notFinite = NotFinite(finder);
  CSegmentList uncovered, near;
  std::vector<CStretch> stretches;
  const std::size_t allSides = finder.triangleEdges.size() + finder.rectangleEdges.size();
  for (const CSegment* segment : pending) {
    if (work.Exhausted()) break;
    const CSegment& s = *segment;
    bool covered = false;
    if (Horizontal(s)) {
      onY.Near(s.p1.y, std::min(s.p1.x, s.p2.x), std::max(s.p1.x, s.p2.x), near);
      work.Spend(near.size() + notFinite.size());
      covered = WhollyCovered(s, near, notFinite, stretches);
    } else if (Vertical(s)) {
      onX.Near(s.p1.x, std::min(s.p1.y, s.p2.y), std::max(s.p1.y, s.p2.y), near);
      work.Spend(near.size() + notFinite.size());
      covered = WhollyCovered(s, near, notFinite, stretches);
    } else {
      work.Spend(allSides);
      covered = WhollyCovered(s, finder.triangleEdges, finder.rectangleEdges, stretches);
    }
    if (!covered) uncovered.push_back(s);
  }
  return uncovered;
}

}  // namespace qx
