#include <cmath>

#include "areas/figure_table.h"
#include "areas/fitted_text.h"
#include "numbers/rounding.h"

namespace qx {
namespace {

// The mean of the corners, in host units: the double nearest 1000 / 3 scales their sum.
void SetCentroid(CAreaRow& row, const CFigure& figure) {
  row.centreX = 0.0;
  row.centreY = 0.0;
  for (std::size_t k = 0; k < 3; ++k) {
    row.centreX = figure.sides[k].p2.x + row.centreX;
    row.centreY = figure.sides[k].p2.y + row.centreY;
  }
  row.centreX = HostUnitsOfMean(row.centreX, 3.0);
  row.centreY = HostUnitsOfMean(row.centreY, 3.0);
}

void MeasureTriangle(CAreaRow& row, const CFigure& figure) {
  // The legs are axis-parallel, so the oblique side's extents are the two legs.  A triangle
  // without one (only zero-length lines could make it) measures nothing.
  row.lengthX = 0.0;
  row.lengthY = 0.0;
  for (std::size_t k = 0; k < 3; ++k) {
    const CSegment& e = figure.sides[k];
    if (e.direction == kOblique) {
      row.lengthX = e.p1.x - e.p2.x;
      row.lengthY = e.p1.y - e.p2.y;
    }
  }
  SetCentroid(row, figure);
  row.lengthY = GridLength(row.lengthY);
  row.lengthX = GridLength(row.lengthX);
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
    if (SideLength(figure.sides[k]) > SideLength(figure.sides[base])) base = k;
  }
  return {figure.sides[base].p2, figure.sides[base].p1, figure.sides[(base + 1) % 3].p1,
          SideLength(figure.sides[base])};
}

// The height is the apex's distance from the base's line: twice the area over the base.
void MeasureByBase(CAreaRow& row, const CFigure& figure) {
  const CBaseCorners c = BaseCorners(figure);
  const double twiceArea =
      std::fabs((c.b.x - c.a.x) * (c.apex.y - c.a.y) - (c.b.y - c.a.y) * (c.apex.x - c.a.x));
  row.lengthX = ComputedLength(c.length);
  row.lengthY = ComputedLength(c.length > 0.0 ? twiceArea / c.length : 0.0);
  SetCentroid(row, figure);
}

void RoundAndFormat(CAreaRow& row, const CRunSettings& settings) {
  row.lengthX = RoundValue(row.lengthX, settings.factor.digits, settings.factor.code);
  row.lengthY = RoundValue(row.lengthY, settings.factor.digits, settings.factor.code);
  row.rawProduct = (row.lengthY * row.lengthX) * 0.5;
  row.product = RoundValue(row.rawProduct, settings.product.digits, settings.product.code);
  row.productText = FittedText(row.product, settings.product.digits);
  // Halving may add a decimal beyond 2 x fd; the printing rule settles that last digit.
  row.rawProductText =
      BracketedFittedText(row.rawProduct, 2 * std::int64_t{settings.factor.digits});
  row.lengthXText = FittedText(row.lengthX, settings.factor.digits);
  row.lengthYText = FittedText(row.lengthY, settings.factor.digits);
}

void MarkSides(CAreaRow& row, const CFigure& figure) {
  // The oblique side gets its run but no mark: its length is not written along it.
  CAxisSideMarks marks;
  for (std::size_t k = 0; k < 3; ++k) {
    const CSegment& e = figure.sides[k];
    marks.sides[k].run = RunOf(e);
    if (std::fabs(e.direction) == 1.0) marks.sides[k].midpoint = HostMidpoint(e.p2, e.p1);
  }
  row.sideMarks = marks;
}

// The base's ends, the apex and the foot of the height, where the height meets the base's line.
void MarkBaseAndHeight(CAreaRow& row, const CFigure& figure) {
  const CBaseCorners c = BaseCorners(figure);
  const double bx = c.b.x - c.a.x;
  const double by = c.b.y - c.a.y;
  const double squared = bx * bx + by * by;
  // Where the foot lies along the base: 0 at its start, 1 at its end.
  const double along =
      squared > 0.0 ? ((c.apex.x - c.a.x) * bx + (c.apex.y - c.a.y) * by) / squared : 0.0;
  const CDPoint foot(along * by + c.a.y, along * bx + c.a.x);
  row.sideMarks =
      CBaseAndHeightMarks{HostPoint(c.a), HostPoint(c.b), HostPoint(c.apex), HostPoint(foot)};
}

}  // namespace

CAreaRow TriangleRow(const CFigure& figure, const CRunSettings& settings) {
  CAreaRow row;
  MeasureTriangle(row, figure);
  RoundAndFormat(row, settings);
  if (settings.showSideLengths) MarkSides(row, figure);
  row.kind = kTriangleRow;
  return row;
}

CAreaRow GeneralTriangleRow(const CFigure& figure, const CRunSettings& settings) {
  CAreaRow row;
  MeasureByBase(row, figure);
  RoundAndFormat(row, settings);
  if (settings.showSideLengths) MarkBaseAndHeight(row, figure);
  row.kind = kTriangleRow;
  return row;
}

}  // namespace qx
