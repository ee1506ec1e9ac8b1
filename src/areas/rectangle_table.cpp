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
  row.centreX = (dx * 0.5 + e1.p2.x) * 1000;
  row.centreY = (dy * 0.5 + e1.p2.y) * 1000;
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
  for (std::size_t k = 1; k <= 4; ++k) {
    const CSegment& e = figure.sides[k - 1];
    row.markX[k] = (e.p1.x + e.p2.x) * 500;
    row.markY[k] = (e.p2.y + e.p1.y) * 500;
    row.codes[k] = static_cast<std::int32_t>(e.direction);
  }
}

// A turned rectangle's lengths are its first two sides; the centre is found as for any other.
void MeasureTurnedRectangle(CAreaRow& row, const CFigure& figure) {
  MeasureRectangle(row, figure);
  row.lengthX = ComputedLength(SideLength(figure.sides[0]));
  row.lengthY = ComputedLength(SideLength(figure.sides[1]));
}

void MarkCorner(CAreaRow& row, std::size_t mark, const CDPoint& corner) {
  row.markX[mark] = corner.x * 1000;
  row.markY[mark] = corner.y * 1000;
}

void MarkTurnedSides(CAreaRow& row, const CFigure& figure) {
  MarkCorner(row, kFirstCornerMark, figure.sides[0].p2);
  MarkCorner(row, kSecondCornerMark, figure.sides[0].p1);
  MarkCorner(row, kThirdCornerMark, figure.sides[1].p1);
  row.codes[kSideMarksCode] = kMarksOfTurnedSides;
}

}  // namespace

CAreaRow RectangleRow(const CFigure& figure, const CRunSettings& settings) {
  CAreaRow row;
  MeasureRectangle(row, figure);
  RoundAndFormat(row, settings);
  if (settings.showSideLengths) MarkSides(row, figure);
  row.codes[0] = kRectangleRow;
  return row;
}

CAreaRow TurnedRectangleRow(const CFigure& figure, const CRunSettings& settings) {
  CAreaRow row;
  MeasureTurnedRectangle(row, figure);
  RoundAndFormat(row, settings);
  if (settings.showSideLengths) MarkTurnedSides(row, figure);
  row.codes[0] = kRectangleRow;
  return row;
}

}  // namespace qx
