#include "areas/formula_texts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/printing.h"
#include "numbers/rounding.h"
#include "parallel/ordered_ranges.h"

namespace qx {
namespace {

// Six bytes each, as the sheet's "×" sign is, so the signs stand in one column whichever is
// chosen.
const char kAsteriskSign[] = "  *   ";
const char kLetterSign[] = "  x   ";
const char kHalfSuffix[] = "  /  2";

// A table of fewer rows makes its texts on the calling thread.
constexpr std::size_t kRowsOnSeveralThreads = 4096;
constexpr std::size_t kRowsPerRange = 2048;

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

// One pass on the calling thread: it reads little of each row, so the memory is its cost, not
// the cores.
void FindWidestIntegers(CAreaRowList& areaRows) {
  for (const CAreaRow& row : areaRows.rows) {
    if (!IsFigureRow(row)) continue;
    areaRows.widestX = std::max(areaRows.widestX, IntegerWidth(row.lengthX));
    areaRows.widestY = std::max(areaRows.widestY, IntegerWidth(row.lengthY));
  }
}

}  // namespace

void BuildFormulaTexts(CAreaRowList& areaRows, const CRunSettings& settings,
                       const CSheetTexts& texts, unsigned threads) {
  if (areaRows.rows.size() < kRowsOnSeveralThreads) threads = 1;
  FindWidestIntegers(areaRows);
  // The lengths were rounded and printed with at most this many decimals.
  const int digits = ClampDigits(settings.factor.digits);
  const int widthX = FittedWidth(areaRows.widestX, digits);
  const int widthY = FittedWidth(areaRows.widestY, digits);
  const std::string sign(SignText(settings.multiplicationSign, texts));
  ForRanges(areaRows.rows.size(), kRowsPerRange, threads, [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      CAreaRow& row = areaRows.rows[k];
      if (!IsFigureRow(row)) continue;
      row.formulaText = FormatFixed(row.lengthX, digits, widthX) + sign +
                        FormatFixed(row.lengthY, digits, widthY);
      if (row.Kind() == kTriangleRow) row.formulaText += kHalfSuffix;
    }
  });
}

}  // namespace qx
