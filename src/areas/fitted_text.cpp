/*
 * Prints a number into a field sized from the number itself, bare or in parentheses, through one
 * shared helper.
 */
#include "areas/fitted_text.h"

#include <algorithm>

#include "numbers/printing.h"
#include "numbers/rounding.h"

namespace qx {

namespace {

void AppendFitted(std::string& text, double value, std::int64_t digits, bool leftJustify) {
  const int precision = static_cast<int>(std::clamp<std::int64_t>(digits, 0, kMaxDigits));
  // The extra 1 is room for the decimal point: with an integer width of 2 and two decimals, 12.5
  // gets 5 places, filled by 12.50.
  AppendFixed(text, value, precision, IntegerWidth(value) + precision + 1, leftJustify);
}

}  // namespace

std::string FittedText(double value, std::int64_t digits, bool leftJustify) {
  std::string text;
  AppendFitted(text, value, digits, leftJustify);
  return text;
}

std::string BracketedFittedText(double value, std::int64_t digits, bool leftJustify) {
  std::string text = "(";
  AppendFitted(text, value, digits, leftJustify);
  text += ')';
  return text;
}

}  // namespace qx
