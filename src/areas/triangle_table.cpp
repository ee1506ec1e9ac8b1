#include <cmath>

#include "areas/figure_table.h"
#include "areas/fitted_text.h"
#include "numbers/rounding.h"

namespace qx {
namespace {

void MeasureTriangle(CAreaRow& row, const CFigure& figure) {
  // The legs are axis-parallel, so the oblique side's extents are the two legs.  A triangle
  // without one (only zero-length lines could make it) measures nothing.
  row.lengthX = 0.0;
  row.lengthY = 0.0;
  row.centreX = 0.0;
  row.centreY = 0.0;
  for (std::size_t k = 0; k < 3; ++k) {
    const CSegment& e = figure.sides[k];
    if (e.direction == kOblique) {
      row.lengthX = e.p1.x - e.p2.x;
      row.lengthY = e.p1.y - e.p2.y;
    }
    row.centreX = e.p2.x + row.centreX;
    row.centreY = e.p2.y + row.centreY;
  }
  // The double nearest 1000 / 3: the mean of the corners, in host units.
  row.centreX = row.centreX * 333.3333333333333;
  row.centreY = row.centreY * 333.3333333333333;
  row.lengthY = std::fabs(row.lengthY);
  row.lengthX = std::fabs(row.lengthX);
}

void RoundAndFormat(CAreaRow& row, const CFigureSettings& settings) {
  row.lengthX = RoundValue(row.lengthX, settings.factorDigits, settings.factorRounding);
  row.lengthY = RoundValue(row.lengthY, settings.factorDigits, settings.factorRounding);
  row.rawProduct = (row.lengthY * row.lengthX) * 0.5;
  row.product = RoundValue(row.rawProduct, settings.productDigits, settings.productRounding);
  row.productText = FittedText(row.product, settings.productDigits);
  // Halving may add a decimal beyond 2 x fd; the printing rule settles that last digit.
  row.rawProductText = BracketedFittedText(row.rawProduct, 2 * std::int64_t{settings.factorDigits});
  row.lengthXText = FittedText(row.lengthX, settings.factorDigits);
  row.lengthYText = FittedText(row.lengthY, settings.factorDigits);
}

void MarkSides(CAreaRow& row, const CFigure& figure) {
  // The oblique side gets its code but no mark: its length is not written along it.
  for (std::size_t k = 1; k <= 3; ++k) {
    const CSegment& e = figure.sides[k - 1];
    if (std::fabs(e.direction) == 1.0) {
      row.markX[k] = (e.p2.x + e.p1.x) * 500;
      row.markY[k] = (e.p2.y + e.p1.y) * 500;
    }
    row.codes[k] = static_cast<std::int32_t>(e.direction);
  }
}

}  // namespace

CAreaRow TriangleRow(const CFigure& figure, const CFigureSettings& settings) {
  CAreaRow row;
  MeasureTriangle(row, figure);
  RoundAndFormat(row, settings);
  if (settings.showSideLengths) MarkSides(row, figure);
  row.codes[0] = kTriangleRow;
  return row;
}

}  // namespace qx
