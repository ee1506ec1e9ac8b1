#include <cmath>
#include <utility>

#include "areas/figure_table.h"
#include "areas/fitted_text.h"
#include "numbers/rounding.h"

namespace qx {

void CRectangleTable::AddRows(CShapeFinder& finder, CAreaRowList& areaRows, CQXDoc& document) {
  TakeEdges(finder.rectangleEdges);
  if (edges.empty()) return;
  const CFigureSettings settings = CFigureSettings::From(document);
  // Room for this layer's rows and its subtotal at once, so that no row is copied twice.
  areaRows.rows.reserve(areaRows.rows.size() + edges.size() / 4 + 1);
  for (std::size_t first = 0; first + 3 < edges.size(); first += 4) {
    CAreaRow row;
    MeasureRectangle(row, first);
    RoundAndFormat(row, settings.factorDigits, settings.factorRounding, settings.productDigits,
                   settings.productRounding);
    FormatLengths(row, settings.factorDigits, document);
    if (settings.showSideLengths) MarkSides(row, first);
    row.codes[0] = kRectangleRow;
    areaRows.rows.push_back(std::move(row));
  }
}

void CRectangleTable::MeasureRectangle(CAreaRow& row, std::size_t first) const {
  // e1's end and e2's start are opposite corners; the signed differences make the centre their
  // midpoint whichever way the edges run.
  const CSegment& e1 = edges[first];
  const CSegment& e2 = edges[first + 1];
  const double dx = e2.p1.x - e1.p2.x;
  const double dy = e2.p1.y - e1.p2.y;
  row.centreX = (dx * 0.5 + e1.p2.x) * 1000;
  row.centreY = (dy * 0.5 + e1.p2.y) * 1000;
  row.lengthX = std::fabs(dx);
  row.lengthY = std::fabs(dy);
}

void CRectangleTable::RoundAndFormat(CAreaRow& row, int factorDigits, int factorRounding,
                                     int productDigits, int productRounding) {
  row.lengthY = RoundValue(row.lengthY, factorDigits, factorRounding);
  row.lengthX = RoundValue(row.lengthX, factorDigits, factorRounding);
  row.rawProduct = row.lengthY * row.lengthX;
  row.product = RoundValue(row.rawProduct, productDigits, productRounding);
  row.productText = FittedText(row.product, productDigits);
  // A product of two numbers with fd decimals has 2 x fd of them, whatever the product digits.
  row.rawProductText = BracketedFittedText(row.rawProduct, 2 * std::int64_t{factorDigits});
}

void CRectangleTable::MarkSides(CAreaRow& row, std::size_t first) const {
  for (std::size_t k = 1; k <= 4; ++k) {
    const CSegment& e = edges[first + k - 1];
    row.markX[k] = (e.p1.x + e.p2.x) * 500;
    row.markY[k] = (e.p2.y + e.p1.y) * 500;
    row.codes[k] = static_cast<std::int32_t>(e.direction);
  }
}

}  // namespace qx
