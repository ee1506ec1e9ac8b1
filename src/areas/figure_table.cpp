#include "areas/figure_table.h"

#include <utility>

namespace qx {

CFigureSettings CFigureSettings::From(const CQXDoc& document) {
  CFigureSettings settings;
  settings.factorDigits = document.Value(kFactorDigits);
  settings.factorRounding = document.Value(kFactorRounding);
  settings.productDigits = document.Value(kProductDigits);
  settings.productRounding = document.Value(kProductRounding);
  settings.showSideLengths = document.Value(kShowSideLengths) == 1;
  return settings;
}

void AddFigureRows(const std::vector<CFigure>& figures, CAreaRowList& areaRows,
                   const CQXDoc& document) {
  if (figures.empty()) return;
  const CFigureSettings settings = CFigureSettings::From(document);
  // Room for this layer's rows and its subtotal at once, so that no row is copied twice.
  areaRows.rows.reserve(areaRows.rows.size() + figures.size() + 1);
  for (const CFigure& figure : figures) {
    areaRows.rows.push_back(figure.shape == FigureShape::kRectangle
                                ? RectangleRow(figure, settings)
                                : TriangleRow(figure, settings));
  }
}

}  // namespace qx
