#include "numbers/rounding.h"

#include <charconv>
#include <cmath>

#include "numbers/conversions.h"

namespace qx {
namespace {

// Exact doubles, so no power function's error reaches a grid point.
constexpr double kPowersOfTen[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                   1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
static_assert(sizeof kPowersOfTen / sizeof kPowersOfTen[0] == kMaxDigits + 2,
              "one decimal more than the most digits is needed for rounding up");

double PowerOfTen(int exponent) { return kPowersOfTen[exponent]; }

}  // namespace

int ClampDigits(int digits) { return digits < 0 ? 0 : (digits > kMaxDigits ? kMaxDigits : digits); }

double RoundValue(double value, int digits, int code) {
  switch (code) {
    case ROUND_UP: return RoundUp(value, digits);
    case ROUND_HALF_UP: return RoundHalfUp(value, digits);
    case ROUND_TRUNCATE: return RoundTruncate(value, digits);
    default: return value;
  }
}

// The cut at one decimal more brings a double just below a grid point back onto it; 0.1 times
// an integer always lands on the right side of the next integer.
double RoundUp(double value, int digits) {
  digits = ClampDigits(digits);
  const double n = std::floor(value * PowerOfTen(digits + 1));
  const double q = std::ceil(n * 0.1);
  return q / PowerOfTen(digits);
}

double RoundHalfUp(double value, int digits) {
  const double x = PowerOfTen(ClampDigits(digits));
  return std::floor(value * x + 0.5) / x;
}

// The round trip through six printed decimals removes the binary noise below them before the cut.
double RoundTruncate(double value, int digits) {
  const double a = TextToDouble(DoubleToText(value));
  const double x = PowerOfTen(ClampDigits(digits));
  const double y = a * x;
  return std::trunc(y) / x;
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
