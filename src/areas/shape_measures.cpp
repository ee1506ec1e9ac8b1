#include "areas/shape_measures.h"

#include <cmath>
#include <cstddef>

#include "areas/figure_table.h"

namespace qx {
namespace {

// The mean of the corners, in host units, from their sum.
void SetCentroid(CAreaRow& row, const CFigure& figure) {
  double sumX = 0.0;
  double sumY = 0.0;
  for (std::size_t k = 0; k < 3; ++k) {
    sumX = figure.corners[k].x + sumX;
    sumY = figure.corners[k].y + sumY;
  }
  row.centreX = HostUnitsOfMean(sumX, 3.0);
  row.centreY = HostUnitsOfMean(sumY, 3.0);
}

// The base runs from `a` to `b`; the apex is the corner opposite it.
struct CBaseCorners {
  CDPoint a;
  CDPoint b;
  CDPoint apex;
  double length = 0.0;
};

// The base is the longest side, the first of equal ones in side order (from the top-left corner
// clockwise); the side after it ends at the apex.
CBaseCorners BaseCorners(const CFigure& figure) {
  std::size_t base = 0;
  for (std::size_t k = 1; k < 3; ++k) {
    if (SideLength(figure, k) > SideLength(figure, base)) base = k;
  }
  return {figure.SideStart(base), figure.SideEnd(base), figure.SideEnd((base + 1) % 3),
          SideLength(figure, base)};
}

SideRun RunOf(const CFigure& figure, std::size_t k) {
  return static_cast<SideRun>(static_cast<std::int32_t>(SideDirection(figure, k)));
}

}  // namespace

void MeasureRightTriangle(CAreaRow& row, const CFigure& figure) {
  // The legs are axis-parallel, so the oblique side's extents are the two legs.  A triangle
  // without one (only zero-length lines could make it) measures nothing.
  double dx = 0.0;
  double dy = 0.0;
  for (std::size_t k = 0; k < 3; ++k) {
    if (SideDirection(figure, k) != kOblique) continue;
    dx = figure.SideEnd(k).x - figure.SideStart(k).x;
    dy = figure.SideEnd(k).y - figure.SideStart(k).y;
  }
  SetCentroid(row, figure);
  row.lengthY = GridLength(dy);
  row.lengthX = GridLength(dx);
}

void MeasureRectangle(CAreaRow& row, const CFigure& figure) {
  // The first and the third corner are opposite; the signed differences make the centre their
  // midpoint whichever way the sides run.
  const CDPoint& first = figure.corners[0];
  const CDPoint& third = figure.corners[2];
  const double dx = third.x - first.x;
  const double dy = third.y - first.y;
  row.centreX = HostUnits(dx * 0.5 + first.x);
  row.centreY = HostUnits(dy * 0.5 + first.y);
  row.lengthX = GridLength(dx);
  row.lengthY = GridLength(dy);
}

// The height is the apex's distance from the base's line: twice the area over the base.
void MeasureGeneralTriangle(CAreaRow& row, const CFigure& figure) {
  const CBaseCorners c = BaseCorners(figure);
  const double twiceArea =
      std::fabs((c.b.x - c.a.x) * (c.apex.y - c.a.y) - (c.b.y - c.a.y) * (c.apex.x - c.a.x));
  row.lengthX = ComputedLength(c.length);
  row.lengthY = ComputedLength(c.length > 0.0 ? twiceArea / c.length : 0.0);
  SetCentroid(row, figure);
}

// A turned rectangle's lengths are its first two sides; the centre is found as for any other.
void MeasureTurnedRectangle(CAreaRow& row, const CFigure& figure) {
  MeasureRectangle(row, figure);
  row.lengthX = ComputedLength(SideLength(figure, 0));
  row.lengthY = ComputedLength(SideLength(figure, 1));
}

// An oblique side gets its run but no midpoint: its length is not written along it.
CSideMarks MarkAxisSides(const CFigure& figure) {
  CAxisSideMarks marks;
  for (std::size_t k = 0; k < figure.SideCount(); ++k) {
    CSideMark& mark = marks.sides[k];
    mark.run = RunOf(figure, k);
    if (mark.run != SideRun::kObliqueSide) {
      mark.midpoint = HostMidpoint(figure.SideStart(k), figure.SideEnd(k));
    }
  }
  return marks;
}

// The base's ends, the apex and the foot of the height, where the height meets the base's line.
CSideMarks MarkBaseAndHeight(const CFigure& figure) {
  const CBaseCorners c = BaseCorners(figure);
  const double bx = c.b.x - c.a.x;
  const double by = c.b.y - c.a.y;
  const double squared = bx * bx + by * by;
  // Where the foot lies along the base: 0 at its start, 1 at its end.
  const double along =
      squared > 0.0 ? ((c.apex.x - c.a.x) * bx + (c.apex.y - c.a.y) * by) / squared : 0.0;
  const CDPoint foot(along * by + c.a.y, along * bx + c.a.x);
  return CBaseAndHeightMarks{HostPoint(c.a), HostPoint(c.b), HostPoint(c.apex), HostPoint(foot)};
}

CSideMarks MarkTurnedSides(const CFigure& figure) {
  return CTurnedSideMarks{HostPoint(figure.corners[0]), HostPoint(figure.corners[1]),
                          HostPoint(figure.corners[2])};
}

}  // namespace qx
