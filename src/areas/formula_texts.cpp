#include "areas/formula_texts.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/printing.h"
#include "numbers/rounding.h"

namespace qx {
namespace {

// Six bytes each, as the sheet's "×" sign is, so the signs stand in one column whichever is
// chosen.
const char kAsteriskSign[] = "  *   ";
const char kLetterSign[] = "  x   ";
const char kHalfSuffix[] = "  /  2";

std::string_view SignText(std::int32_t setting, const CSheetTexts& texts) {
  if (setting == 1) return texts.timesSign;
  if (setting == 2) return kAsteriskSign;
  return kLetterSign;
}

// The width that right-aligns every length of the run to the widest integer part.
int FittedWidth(std::int32_t maxDigits, int digits) {
  return static_cast<int>(static_cast<std::int64_t>(maxDigits) + digits + 1);
}

bool IsFigureRow(const CAreaRow& row) {
  return row.Kind() == kTriangleRow || row.Kind() == kRectangleRow;
}

void FindWidestIntegers(CAreaRowList& areaRows) {
  for (const CAreaRow& row : areaRows.rows) {
    if (!IsFigureRow(row)) continue;
    areaRows.widestX = std::max(areaRows.widestX, IntegerWidth(row.lengthX));
    areaRows.widestY = std::max(areaRows.widestY, IntegerWidth(row.lengthY));
  }
}

}  // namespace

void BuildFormulaTexts(CAreaRowList& areaRows, const CRunSettings& settings,
                       const CSheetTexts& texts) {
  FindWidestIntegers(areaRows);
  // The lengths were rounded and printed with at most this many decimals.
  const int digits = ClampDigits(settings.factor.digits);
  const int widthX = FittedWidth(areaRows.widestX, digits);
  const int widthY = FittedWidth(areaRows.widestY, digits);
  const std::string sign(SignText(settings.multiplicationSign, texts));
  for (CAreaRow& row : areaRows.rows) {
    if (!IsFigureRow(row)) continue;
    row.formulaText =
        FormatFixed(row.lengthX, digits, widthX) + sign + FormatFixed(row.lengthY, digits, widthY);
    if (row.Kind() == kTriangleRow) row.formulaText += kHalfSuffix;
  }
}

}  // namespace qx
