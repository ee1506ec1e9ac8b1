#include "areas/fitted_text.h"

#include <algorithm>

#include "numbers/printing.h"
#include "numbers/rounding.h"

namespace qx {

std::string FittedText(double value, std::int64_t digits, bool leftJustify) {
  const int precision = static_cast<int>(std::clamp<std::int64_t>(digits, 0, kMaxDigits));
  return FormatFixed(value, precision, IntegerWidth(value) + precision + 1, leftJustify);
}

std::string BracketedFittedText(double value, std::int64_t digits, bool leftJustify) {
  return "(" + FittedText(value, digits, leftJustify) + ")";
}

}  // namespace qx
