/*
 * Moves six digit and rounding settings between the document's table and a plain struct and
 * applies the rounding rule to the struct, which the document overload loads first and stores back
 * afterwards.
 */
#include "settings/rounding_codes.h"

namespace qx {

CDigitsAndRounding CDigitsAndRounding::Of(const CQXDoc& document) {
  CDigitsAndRounding values;
  values.factorDigits = document.Value(kFactorDigits);
  values.factorRounding = document.Value(kFactorRounding);
  values.productDigits = document.Value(kProductDigits);
  values.productRounding = document.Value(kProductRounding);
  values.totalDigits = document.Value(kTotalDigits);
  values.totalRounding = document.Value(kTotalRounding);
  return values;
}

void CDigitsAndRounding::StoreInto(CQXDoc& document) const {
  document.settingValues[kFactorDigits] = factorDigits;
  document.settingValues[kFactorRounding] = factorRounding;
  document.settingValues[kProductDigits] = productDigits;
  document.settingValues[kProductRounding] = productRounding;
  document.settingValues[kTotalDigits] = totalDigits;
  document.settingValues[kTotalRounding] = totalRounding;
}

// Compared in a wider type: twice a 32-bit value may not fit in one.
bool ProductFollowsFactors(const CDigitsAndRounding& values) {
  return values.productDigits == 2 * static_cast<std::int64_t>(values.factorDigits);
}

bool TotalFollowsProduct(const CDigitsAndRounding& values) {
  return values.totalDigits == values.productDigits;
}

void NormaliseRoundingCodes(CDigitsAndRounding& values) {
  // Factor digits 2 and product digits 4 pass the test and clear the code; product digits 3 keep
  // it. Zero and zero pass as well.
  if (ProductFollowsFactors(values)) values.productRounding = 0;
  // The tests read digits only, so clearing the product's code above cannot change this result.
  if (TotalFollowsProduct(values)) values.totalRounding = 0;
}

void NormaliseRoundingCodes(CQXDoc& document) {
  CDigitsAndRounding values = CDigitsAndRounding::Of(document);
  NormaliseRoundingCodes(values);
  values.StoreInto(document);
}

}  // namespace qx
