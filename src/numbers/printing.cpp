#include "numbers/printing.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "numbers/rounding.h"

namespace qx {
namespace {

// The exact decimal expansion of a double has at most 767 significant digits; the first
// rounding keeps 17 of them.
constexpr int kMaxExactDigits = 767;
constexpr int kKeptDigits = 17;

// A decimal number 0.d1 d2 d3 ... times 10^(pointPosition): `digits[0]` is the digit just
// after the decimal point when pointPosition is 0, the units digit when it is 1.
struct DecimalDigits {
  char digits[kKeptDigits + 1];
  int count = 0;
  int pointPosition = 0;
};

// Enough digits after the first for to_chars to write the double's expansion exactly:
// the expansion of m * 2^e (m odd) ends at the decimal place 10^min(e, 0).
int ExactPrecision(double magnitude) {
  int binaryExponent = 0;
  const double fraction = std::frexp(magnitude, &binaryExponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int lowestBit = binaryExponent - 53;
  while (mantissa != 0 && (mantissa & 1u) == 0) {
    mantissa >>= 1;
    ++lowestBit;
  }
  // An upper bound of the decimal exponent of the first digit (log10 2 < 0.30103).
  const int firstDigitExponent = static_cast<int>(std::floor(binaryExponent * 0.30103)) + 1;
  const int lastDigitExponent = lowestBit < 0 ? lowestBit : 0;
  const int precision = firstDigitExponent - lastDigitExponent;
  if (precision < 0) return 0;
  return precision < kMaxExactDigits - 1 ? precision : kMaxExactDigits - 1;
}

// Adds one at the last of the first `count` digits; a carry out of the first digit makes the
// number one digit longer in front.
void IncrementDigits(DecimalDigits& number, int count) {
  int index = count - 1;
  while (index >= 0 && number.digits[index] == '9') {
    number.digits[index] = '0';
    --index;
  }
  if (index >= 0) {
    ++number.digits[index];
    number.count = count;
    return;
  }
  number.digits[0] = '1';
  number.count = 1;
  ++number.pointPosition;
}

// The magnitude's exact expansion rounded half up to 17 significant digits.
DecimalDigits SeventeenDigits(double magnitude) {
  DecimalDigits number;
  if (magnitude == 0.0) return number;
  char text[kMaxExactDigits + 16];
  const auto written = std::to_chars(text, text + sizeof text, magnitude,
                                     std::chars_format::scientific, ExactPrecision(magnitude));
  // The text is "d.ddd...e+XX" (no point when there is only one digit).
  const char* exponentMark = text;
  while (*exponentMark != 'e') ++exponentMark;
  int exponent = 0;
  std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), written.ptr, exponent);
  number.pointPosition = exponent + 1;

  bool roundUp = false;
  for (const char* cursor = text; cursor != exponentMark; ++cursor) {
    if (*cursor == '.') continue;
    if (number.count == kKeptDigits) {
      roundUp = *cursor >= '5';
      break;
    }
    number.digits[number.count++] = *cursor;
  }
  if (roundUp) IncrementDigits(number, kKeptDigits);
  return number;
}

// Rounds half up at `precision` decimals, on the digits as they are.
void RoundAtDecimals(DecimalDigits& number, int precision) {
  const int cut = number.pointPosition + precision;  // index of the first digit dropped
  if (cut >= number.count) return;
  if (cut < 0) {
    number.count = 0;
    return;
  }
  const bool roundUp = number.digits[cut] >= '5';
  number.count = cut;
  if (!roundUp) return;
  if (cut == 0) {
    // Every kept digit is dropped; the half lifts the number to one unit of the last decimal.
    number.digits[0] = '1';
    number.count = 1;
    number.pointPosition = -precision + 1;
    return;
  }
  IncrementDigits(number, cut);
}

char DigitAt(const DecimalDigits& number, int index) {
  return index >= 0 && index < number.count ? number.digits[index] : '0';
}

}  // namespace

// Exact binary halves go away from zero: 1.125 prints "1.13", while 2.675 prints "2.67"
// because the double is 2.67499999999999982.  A value that is not finite can only come from a
// fault upstream; it prints as 0 rather than as a word the host cannot read.
std::string FormatFixed(double value, int precision, int width, bool leftJustify) {
  if (!std::isfinite(value)) value = 0.0;
  precision = ClampDigits(precision);
  DecimalDigits number = SeventeenDigits(std::fabs(value));
  RoundAtDecimals(number, precision);

  const int integerDigits = number.pointPosition > 0 ? number.pointPosition : 1;
  const bool negative = std::signbit(value);
  const int length = (negative ? 1 : 0) + integerDigits + (precision > 0 ? precision + 1 : 0);
  const int padding = width > length ? width - length : 0;

  std::string text;
  text.reserve(static_cast<std::size_t>(length + padding));
  if (!leftJustify) text.append(static_cast<std::size_t>(padding), ' ');
  if (negative) text += '-';
  const int firstIndex = number.pointPosition - integerDigits;
  for (int index = firstIndex; index < number.pointPosition; ++index) {
    text += DigitAt(number, index);
  }
  if (precision > 0) {
    text += '.';
    for (int decimal = 0; decimal < precision; ++decimal) {
      text += DigitAt(number, number.pointPosition + decimal);
    }
  }
  if (leftJustify) text.append(static_cast<std::size_t>(padding), ' ');
  return text;
}

}  // namespace qx
