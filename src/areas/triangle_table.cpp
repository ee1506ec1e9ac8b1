#include <cmath>
#include <utility>

#include "areas/figure_table.h"
#include "areas/fitted_text.h"
#include "numbers/rounding.h"

namespace qx {

void CTriangleTable::AddRows(CShapeFinder& finder, CAreaRowList& areaRows, CQXDoc& document) {
  TakeEdges(finder.triangleEdges);
  if (edges.empty()) return;
  const CFigureSettings settings = CFigureSettings::From(document);
  // Room for this layer's rows and its subtotal at once, so that no row is copied twice.
  areaRows.rows.reserve(areaRows.rows.size() + edges.size() / 3 + 1);
  for (std::size_t first = 0; first + 2 < edges.size(); first += 3) {
    CAreaRow row;
    MeasureTriangle(row, first);
    RoundAndFormat(row, settings.factorDigits, settings.factorRounding, settings.productDigits,
                   settings.productRounding);
    FormatLengths(row, settings.factorDigits, document);
    if (settings.showSideLengths) MarkSides(row, first);
    row.codes[0] = kTriangleRow;
    areaRows.rows.push_back(std::move(row));
  }
}

void CTriangleTable::MeasureTriangle(CAreaRow& row, std::size_t first) const {
  // The legs are axis-parallel, so the oblique edge's extents are the two legs.  A group
  // without one (only zero-length lines could make it) measures nothing.
  row.lengthX = 0.0;
  row.lengthY = 0.0;
  row.centreX = 0.0;
  row.centreY = 0.0;
  for (std::size_t k = 0; k < 3; ++k) {
    const CSegment& e = edges[first + k];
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

void CTriangleTable::RoundAndFormat(CAreaRow& row, int factorDigits, int factorRounding,
                                    int productDigits, int productRounding) {
  row.lengthX = RoundValue(row.lengthX, factorDigits, factorRounding);
  row.lengthY = RoundValue(row.lengthY, factorDigits, factorRounding);
  row.rawProduct = (row.lengthY * row.lengthX) * 0.5;
  row.product = RoundValue(row.rawProduct, productDigits, productRounding);
  row.productText = FittedText(row.product, productDigits);
  // Halving may add a decimal beyond 2 x fd; the printing rule settles that last digit.
  row.rawProductText = BracketedFittedText(row.rawProduct, 2 * std::int64_t{factorDigits});
}

void CTriangleTable::MarkSides(CAreaRow& row, std::size_t first) const {
  // The oblique edge gets its code but no mark: its length is not written along it.
  for (std::size_t k = 1; k <= 3; ++k) {
    const CSegment& e = edges[first + k - 1];
    if (std::fabs(e.direction) == 1.0) {
      row.markX[k] = (e.p2.x + e.p1.x) * 500;
      row.markY[k] = (e.p2.y + e.p1.y) * 500;
    }
    row.codes[k] = static_cast<std::int32_t>(e.direction);
  }
}

}  // namespace qx
