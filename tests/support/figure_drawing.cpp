/*
 * Puts a plan's lines into a shape finder, runs the search and checks what it recorded. The finder
 * keeps its figures as flat edge lists, where four edges in a row make a rectangle and three a
 * triangle, so the helpers walk them in steps of that size. RunChecked calls Run first and hands
 * its count to RunInvariantsHold, which needs the lists as the run left them.
 */
#include "support/figure_drawing.h"

#include <cmath>
#include <sstream>

#include "figures/figure_corners.h"

namespace qx::test {
namespace {

// Shoelace sum over the p2 ends of one figure's edges, halved. The absolute value makes the result
// the same for either direction of travel: a 2 by 1 rectangle sums to 4 or -4 and gives 2.
double Area(const CSegmentList& edges, std::size_t first, std::size_t count) {
  double twice = 0.0;
  for (std::size_t i = first; i < first + count; ++i) {
    const CDPoint& p = edges[i].p2;
    // The remainder wraps the last corner to the first: with first 4 and count 4, edge 7 pairs
    // with edge 4.
    const CDPoint& q = edges[first + (i - first + 1) % count].p2;
    twice += p.x * q.y - q.x * p.y;
  }
  return std::fabs(twice) / 2.0;
}

// Each edge ends where the one before it begins, and the last closes on the first.
::testing::AssertionResult Chained(const CSegmentList& edges, std::size_t count) {
  // An empty list passes here and in the loop, so a run without figures counts as chained.
  if (edges.size() % count != 0) return ::testing::AssertionFailure() << "partial figure";
  for (std::size_t first = 0; first < edges.size(); first += count) {
    for (std::size_t i = 1; i <= count; ++i) {
      const CSegment& before = edges[first + i - 1];
      const CSegment& next = edges[first + i % count];
      // An edge runs from p2 to p1. At i equal to count the remainder is 0, which compares the
      // last edge with the first and so tests that the figure closes.
      if (next.p2 != before.p1) {
        return ::testing::AssertionFailure() << "figure at edge " << first << " breaks at "
                                             << Describe(before) << " / " << Describe(next);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

std::vector<CCorners> AllFigures(const CShapeFinder& finder) {
  std::vector<CCorners> figures;
  // Adding to i, not subtracting from the size, keeps the unsigned bound right for lists shorter
  // than one figure.
  for (std::size_t i = 0; i + 4 <= finder.rectangleEdges.size(); i += 4) {
    figures.push_back(FigureCorners(finder.rectangleEdges, i, 4));
  }
  for (std::size_t i = 0; i + 3 <= finder.triangleEdges.size(); i += 3) {
    figures.push_back(FigureCorners(finder.triangleEdges, i, 3));
  }
  return figures;
}

// Projects the point onto the side, with t 0 at p2 and 1 at p1, and clamps t so that beyond an end
// the distance is to that end. A side of no length keeps t at 0 and is measured as a point.
double DistanceToSide(const CDPoint& p, const CSegment& side) {
  const double dx = side.p1.x - side.p2.x, dy = side.p1.y - side.p2.y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared == 0.0
                 ? 0.0
                 : ((p.x - side.p2.x) * dx + (p.y - side.p2.y) * dy) / lengthSquared;
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(p.x - (side.p2.x + t * dx), p.y - (side.p2.y + t * dy));
}

// Checked by sampling, independently of how the search decides coverage.
bool UnderFigureSides(const CSegment& segment, const CShapeFinder& finder) {
  // Takes 65 points, both ends included. Each may lie near a different side, so a segment covered
  // piece by piece by several figures still passes.
  for (int step = 0; step <= 64; ++step) {
    const double t = step / 64.0;
    // CDPoint takes y before x.
    const CDPoint p(segment.p2.y + (segment.p1.y - segment.p2.y) * t,
                    segment.p2.x + (segment.p1.x - segment.p2.x) * t);
    bool near = false;
    for (const CSegmentList* sides : {&finder.rectangleEdges, &finder.triangleEdges}) {
      // The tolerance is in reader units, so 0.001 is one host unit.
      for (const CSegment& side : *sides) near = near || DistanceToSide(p, side) < 0.001;
    }
    if (!near) return false;
  }
  return true;
}

bool SameEnds(const CSegment& a, const CSegment& b) {
  return (a.p1 == b.p1 && a.p2 == b.p2) || (a.p1 == b.p2 && a.p2 == b.p1);
}

// True when the segment is still listed as solid and as read, or is among the uncovered ones. The
// ends must match exactly, in either order, so a shortened piece does not stand for the whole
// segment.
bool Reported(const CSegment& segment, const CShapeFinder& finder) {
  for (const CSegment& s : finder.segments) {
    if (s.kind == kSolid && s.mark == kAsRead && SameEnds(s, segment)) return true;
  }
  for (const CSegment& s : finder.uncoveredSegments) {
    if (SameEnds(s, segment)) return true;
  }
  return false;
}

}  // namespace

CSearchRules LiteralRules() {
  CSearchRules rules;
  rules.refuseOverlaps = false;
  rules.joinObliqueOnOneLine = false;
  rules.reportUncoveredSolid = false;
  rules.joinedTakesKind = false;
  rules.joinOnce = false;
  return rules;
}

// A division line goes into both lists, since PlanSegments keeps lines of every kind.
CShapeFinder FinderFor(const CPlan& plan, const IFigureSearch& search) {
  CShapeFinder finder(search);
  finder.segments = PlanSegments(plan, 0);
  finder.divisionLines = PlanDivisionLines(plan, 0);
  return finder;
}

std::vector<double> FigureAreas(const CShapeFinder& finder) {
  std::vector<double> areas;
  for (std::size_t i = 0; i + 4 <= finder.rectangleEdges.size(); i += 4) {
    areas.push_back(Area(finder.rectangleEdges, i, 4));
  }
  for (std::size_t i = 0; i + 3 <= finder.triangleEdges.size(); i += 3) {
    areas.push_back(Area(finder.triangleEdges, i, 3));
  }
  return areas;
}

double TotalArea(const CShapeFinder& finder) {
  double total = 0.0;
  for (double area : FigureAreas(finder)) total += area;
  return total;
}

::testing::AssertionResult RunInvariantsHold(const CShapeFinder& finder, int count,
                                             bool noOverlaps) {
  // Chaining comes first because the loops behind FigureAreas and AllFigures would silently drop
  // an incomplete figure at the end of a list.
  if (auto r = Chained(finder.rectangleEdges, 4); !r) return r;
  if (auto r = Chained(finder.triangleEdges, 3); !r) return r;
  for (double area : FigureAreas(finder)) {
    // Written as a negation so that NaN fails as well as zero.
    if (!(area > 0.0)) return ::testing::AssertionFailure() << "figure without area: " << area;
  }
  const std::vector<CCorners> figures = AllFigures(finder);
  // Figures are numbered rectangles first: after two rectangles, figure 2 is the first triangle.
  for (std::size_t a = 0; noOverlaps && a < figures.size(); ++a) {
    for (std::size_t b = a + 1; b < figures.size(); ++b) {
      if (FiguresOverlap(figures[a], figures[b])) {
        return ::testing::AssertionFailure() << "figures " << a << " and " << b << " overlap";
      }
    }
  }
  for (const CSegment& segment : finder.segmentsAsRead) {
    if (segment.kind != kSolid || UnderFigureSides(segment, finder)) continue;
    // A solid line outside the figure sides needs both a count other than zero and an entry in the
    // finder's lists.
    if (count == 0 || !Reported(segment, finder)) {
      return ::testing::AssertionFailure() << "solid " << Describe(segment) << " lost";
    }
  }
  return ::testing::AssertionSuccess();
}

int RunChecked(CShapeFinder& finder, bool noOverlaps) {
  const int count = finder.Run();
  // EXPECT_TRUE records a failure without ending the test, so the caller still gets the count.
  EXPECT_TRUE(RunInvariantsHold(finder, count, noOverlaps));
  return count;
}

std::string Describe(const CSegment& segment) {
  std::ostringstream text;
  text << segment.p2.x << "," << segment.p2.y << "-" << segment.p1.x << "," << segment.p1.y;
  return text.str();
}

std::vector<std::string> Describe(const CSegmentList& list) {
  std::vector<std::string> texts;
  for (const CSegment& segment : list) texts.push_back(Describe(segment));
  return texts;
}

}  // namespace qx::test
