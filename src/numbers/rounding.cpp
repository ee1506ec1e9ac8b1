#include "numbers/rounding.h"

#include <charconv>
#include <cmath>

#include "numbers/decimal_digits.h"

namespace qx {
namespace {

// The decimal rounding of every rounding code: the value's 15 significant digits, cut by the
// code's rule at `digits` decimals, as the double nearest to the result.  The rule acts on the
// magnitude, so negative values round as their positive counterparts do (-2.5 to 0 decimals
// half up is -3), and a result of zero has no sign.
double RoundDecimal(double value, int digits, DigitCut cut) {
  if (!std::isfinite(value)) return value;
  digits = ClampDigits(digits);
  double magnitude = 0.0;
  if (ScaledCut(std::fabs(value), digits, cut, magnitude)) {
    magnitude /= ExactPowerOfTen(digits);
  } else {
    CDecimalDigits number = SignificantDigits(std::fabs(value));
    CutAtDecimals(number, digits, cut);
    magnitude = NearestDouble(number);
  }
  return std::signbit(value) && magnitude != 0.0 ? -magnitude : magnitude;
}

}  // namespace

double RoundValue(double value, int digits, int code) {
  switch (code) {
    case ROUND_UP: return RoundUp(value, digits);
    case ROUND_HALF_UP: return RoundHalfUp(value, digits);
    case ROUND_TRUNCATE: return RoundTruncate(value, digits);
    default: return value;
  }
}

double RoundUp(double value, int digits) { return RoundDecimal(value, digits, DigitCut::kUp); }

double RoundHalfUp(double value, int digits) {
  return RoundDecimal(value, digits, DigitCut::kHalfUp);
}

double RoundTruncate(double value, int digits) {
  return RoundDecimal(value, digits, DigitCut::kDown);
}

int IntegerWidth(double value) {
  if (!std::isfinite(value)) return 1;  // printed as 0
  const double integerPart = std::trunc(value);
  if (std::fabs(integerPart) < 2147483648.0) {
    // The length of the 32-bit integer's text: its digits and a minus sign.
    const auto whole = static_cast<std::int64_t>(integerPart);
    std::int64_t magnitude = whole < 0 ? -whole : whole;
    int width = whole < 0 ? 2 : 1;
    for (; magnitude >= 10; magnitude /= 10) ++width;
    return width;
  }
  // Beyond 32 bits the integer part is counted digit by digit; a double's integer part is exact
  // in fixed notation.
  char text[400];
  const auto written =
      std::to_chars(text, text + sizeof text, integerPart, std::chars_format::fixed, 0);
  return static_cast<int>(written.ptr - text);
}

}  // namespace qx
