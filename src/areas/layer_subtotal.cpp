#include "areas/layer_subtotal.h"

#include <utility>

#include "areas/fitted_text.h"
#include "numbers/rounding.h"
#include "numbers/running_sum.h"

namespace qx {

void AddLayerSubtotal(CAreaRowList& areaRows, const CQXDoc& document) {
  // The rounded areas are summed, so the subtotal is the sum of the areas as printed.
  CRunningSum areas;
  for (std::size_t i = areaRows.subtotalStart; i < areaRows.rows.size(); ++i) {
    areas.Add(areaRows.rows[i].product);
  }
  const double sum = areas.Total();
  const int totalDigits = document.Value(kTotalDigits);
  const double total = RoundValue(sum, totalDigits, document.Value(kTotalRounding));

  CAreaRow row;
  row.codes[0] = kSubtotalRow;
  row.rawProductText = BracketedFittedText(sum, document.Value(kProductDigits), true);
  row.rawProduct = sum;
  row.productText = FittedText(total, totalDigits, true);
  row.product = total;
  areaRows.rows.push_back(std::move(row));
  areaRows.subtotalStart = areaRows.rows.size();
}

}  // namespace qx
