#include <cmath>

#include "areas/figure_table.h"
#include "areas/fitted_text.h"
#include "numbers/rounding.h"

namespace qx {
namespace {

void MeasureRectangle(CAreaRow& row, const CFigure& figure) {
  // e1's end and e2's start are opposite corners; the signed differences make the centre their
  // midpoint whichever way the sides run.
  const CSegment& e1 = figure.sides[0];
  const CSegment& e2 = figure.sides[1];
  const double dx = e2.p1.x - e1.p2.x;
  const double dy = e2.p1.y - e1.p2.y;
  row.centreX = HostUnits(dx * 0.5 + e1.p2.x);
  row.centreY = HostUnits(dy * 0.5 + e1.p2.y);
  row.lengthX = GridLength(dx);
  row.lengthY = GridLength(dy);
}

void RoundAndFormat(CAreaRow& row, const CRunSettings& settings) {
  row.lengthY = RoundValue(row.lengthY, settings.factor.digits, settings.factor.code);
  row.lengthX = RoundValue(row.lengthX, settings.factor.digits, settings.factor.code);
  row.rawProduct = row.lengthY * row.lengthX;
  row.product = RoundValue(row.rawProduct, settings.product.digits, settings.product.code);
  row.productText = FittedText(row.product, settings.product.digits);
  // A product of two numbers with fd decimals has 2 x fd of them, whatever the product digits.
  row.rawProductText =
      BracketedFittedText(row.rawProduct, 2 * std::int64_t{settings.factor.digits});
  row.lengthXText = FittedText(row.lengthX, settings.factor.digits);
  row.lengthYText = FittedText(row.lengthY, settings.factor.digits);
}

void MarkSides(CAreaRow& row, const CFigure& figure) {
  CAxisSideMarks marks;
  for (std::size_t k = 0; k < 4; ++k) {
    const CSegment& e = figure.sides[k];
    marks.sides[k] = {HostMidpoint(e.p1, e.p2), RunOf(e)};
  }
  row.sideMarks = marks;
}

// A turned rectangle's lengths are its first two sides; the centre is found as for any other.
void MeasureTurnedRectangle(CAreaRow& row, const CFigure& figure) {
  MeasureRectangle(row, figure);
  row.lengthX = ComputedLength(SideLength(figure.sides[0]));
  row.lengthY = ComputedLength(SideLength(figure.sides[1]));
}

void MarkTurnedSides(CAreaRow& row, const CFigure& figure) {
  row.sideMarks = CTurnedSideMarks{HostPoint(figure.sides[0].p2), HostPoint(figure.sides[0].p1),
                                   HostPoint(figure.sides[1].p1)};
}

}  // namespace

CAreaRow RectangleRow(const CFigure& figure, const CRunSettings& settings) {
  CAreaRow row;
  MeasureRectangle(row, figure);
  RoundAndFormat(row, settings);
  if (settings.showSideLengths) MarkSides(row, figure);
  row.kind = kRectangleRow;
  return row;
}

CAreaRow TurnedRectangleRow(const CFigure& figure, const CRunSettings& settings) {
  CAreaRow row;
  MeasureTurnedRectangle(row, figure);
  RoundAndFormat(row, settings);
  if (settings.showSideLengths) MarkTurnedSides(row, figure);
  row.kind = kRectangleRow;
  return row;
}

}  // namespace qx
