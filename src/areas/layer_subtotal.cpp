#include "areas/layer_subtotal.h"

#include <utility>

#include "areas/fitted_text.h"
#include "numbers/rounding.h"
#include "numbers/running_sum.h"

namespace qx {

namespace {

// A total row over a sum of printed values: the sum rounded with the total settings, and the
// sum itself as its raw value.
CAreaRow TotalRow(std::int32_t kind, double sum, const CRunSettings& settings) {
  const int totalDigits = settings.total.digits;
  const double total = RoundValue(sum, totalDigits, settings.total.code);
  CAreaRow row;
  row.kind = kind;
  row.rawProductText = BracketedFittedText(sum, settings.product.digits, true);
  row.rawProduct = sum;
  row.productText = FittedText(total, totalDigits, true);
  row.product = total;
  return row;
}

}  // namespace

void AddLayerSubtotal(CAreaRowList& areaRows, const CRunSettings& settings, const CLayerKey& key) {
  // The rounded areas are summed, so the subtotal is the sum of the areas as printed.
  CRunningSum areas;
  for (std::size_t i = areaRows.subtotalStart; i < areaRows.rows.size(); ++i) {
    areas.Add(areaRows.rows[i].product);
  }
  CAreaRow row = TotalRow(kSubtotalRow, areas.Total(), settings);
  row.layerKey = key;
  areaRows.rows.push_back(std::move(row));
  areaRows.subtotalStart = areaRows.rows.size();
}

void AddGrandTotal(CAreaRowList& areaRows, const CRunSettings& settings) {
  if (!settings.grandTotal) return;
  std::size_t subtotals = 0;
  CRunningSum sum;
  for (const CAreaRow& row : areaRows.rows) {
    if (row.Kind() != kSubtotalRow) continue;
    ++subtotals;
    sum.Add(row.product);
  }
  if (subtotals < 2) return;
  areaRows.rows.push_back(TotalRow(kGrandTotalRow, sum.Total(), settings));
  areaRows.subtotalStart = areaRows.rows.size();
}

}  // namespace qx
