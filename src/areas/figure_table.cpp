#include "areas/figure_table.h"

#include <algorithm>
#include <utility>

#include "areas/fitted_text.h"
#include "numbers/rounding.h"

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

void CFigureTable::TakeEdges(CSegmentList& finderEdges) {
  edges = std::move(finderEdges);
  finderEdges.clear();
}

void CFigureTable::FormatLengths(CAreaRow& row, int factorDigits, CQXDoc& document) {
  document.maxDigitsX = std::max(document.maxDigitsX, IntegerWidth(row.lengthX));
  row.lengthXText = FittedText(row.lengthX, factorDigits);
  document.maxDigitsY = std::max(document.maxDigitsY, IntegerWidth(row.lengthY));
  row.lengthYText = FittedText(row.lengthY, factorDigits);
}

}  // namespace qx
