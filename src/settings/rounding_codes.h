#pragma once

#include <cstdint>

#include "settings/qx_doc.h"

namespace qx {

// The digits and rounding codes of settings lines 1 to 6.
struct CDigitsAndRounding {
  std::int32_t factorDigits = 0;
  std::int32_t factorRounding = 0;
  std::int32_t productDigits = 0;
  std::int32_t productRounding = 0;
  std::int32_t totalDigits = 0;
  std::int32_t totalRounding = 0;

  static CDigitsAndRounding Of(const CQXDoc& document);
  void StoreInto(CQXDoc& document) const;
};

// Areas with twice the factor digits are exact and totals with the product digits are too, so
// their rounding is "none" (code 0).  True for each of the two that follows its source.
bool ProductFollowsFactors(const CDigitsAndRounding& values);
bool TotalFollowsProduct(const CDigitsAndRounding& values);

// Sets the rounding code of each that follows its source to 0.  The form does it on every
// refresh; a calculation run does it once before it computes.
void NormaliseRoundingCodes(CDigitsAndRounding& values);
void NormaliseRoundingCodes(CQXDoc& document);

}  // namespace qx
