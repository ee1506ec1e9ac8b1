#include "numbers/printing.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "numbers/decimal_digits.h"
#include "numbers/rounding.h"

namespace qx {
namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void WriteTwoDigits(char* to, std::uint32_t value) { std::memcpy(to, kDigitPairs + 2 * value, 2); }

void WriteEightDigits(char* to, std::uint32_t value) {
  WriteTwoDigits(to, value / 1000000);
  WriteTwoDigits(to + 2, value / 10000 % 100);
  WriteTwoDigits(to + 4, value / 100 % 100);
  WriteTwoDigits(to + 6, value % 100);
}

// The largest double has 309 integer digits; a sign, the point and 15 decimals come on top.
static_assert(kLongestFixedText == 1 + 309 + 1 + 15, "room for the longest text");

void AppendPadded(std::string& out, const char* text, std::size_t length, int width,
                  bool leftJustify) {
  const std::size_t padding = width > 0 && static_cast<std::size_t>(width) > length
                                  ? static_cast<std::size_t>(width) - length
                                  : 0;
  if (!leftJustify && padding > 0) out.append(padding, ' ');
  out.append(text, length);
  if (leftJustify && padding > 0) out.append(padding, ' ');
}

// The digits of `value` (below 10^16, at least one digit) right-aligned before `end`, eight
// at a time in 32-bit arithmetic; returns where they begin.
char* WriteIntegerBefore(char* end, std::uint64_t value) {
  constexpr std::uint64_t kEightDigits = 100000000;
  if (value >= kEightDigits) {
    end -= 8;
    WriteEightDigits(end, static_cast<std::uint32_t>(value % kEightDigits));
    value /= kEightDigits;
  }
  auto rest = static_cast<std::uint32_t>(value);
  while (rest >= 100) {
    end -= 2;
    WriteTwoDigits(end, rest % 100);
    rest /= 100;
  }
  if (rest >= 10) {
    end -= 2;
    WriteTwoDigits(end, rest);
  } else {
    *--end = static_cast<char>('0' + rest);
  }
  return end;
}

// `scaled` / 10^precision with `precision` decimals, written at `to`: the integer's digits with
// the point put in, and zeros in front where the number is below one.  The pieces are moved
// sixteen bytes at a time, which the caller's room for the longest text allows (this text has
// at most 33 characters); bytes beyond the text are left as scratch.
char* WriteScaled(char* to, std::uint64_t scaled, bool negative, int precision) {
  constexpr std::size_t kMove = 16;
  char digits[24 + kMove];
  char* const digitsEnd = digits + 24;
  const char* const first = WriteIntegerBefore(digitsEnd, scaled);
  const auto count = static_cast<int>(digitsEnd - first);
  if (negative) *to++ = '-';
  const int integerDigits = count > precision ? count - precision : 0;
  if (integerDigits == 0) {
    *to++ = '0';
  } else {
    std::memcpy(to, first, kMove);
    to += integerDigits;
  }
  if (precision == 0) return to;
  *to++ = '.';
  std::memset(to, '0', kMove);
  to += precision - (count - integerDigits);
  std::memcpy(to, first + integerDigits, kMove);
  return to + (count - integerDigits);
}

// Digits from..end-1 of the number (zeros outside the kept digits) written at `to`.
char* WriteDigitRange(char* to, const CDecimalDigits& number, int from, int end) {
  for (int index = from; index < end; ++index) {
    *to++ = index >= 0 && index < number.count ? number.digits[index] : '0';
  }
  return to;
}

// The text of the rounded digits, with its sign, written at `to`.
char* WriteDigits(char* to, const CDecimalDigits& number, bool negative, int precision) {
  const int integerDigits = number.pointPosition > 0 ? number.pointPosition : 1;
  if (negative) *to++ = '-';
  to = WriteDigitRange(to, number, number.pointPosition - integerDigits, number.pointPosition);
  if (precision > 0) {
    *to++ = '.';
    to = WriteDigitRange(to, number, number.pointPosition, number.pointPosition + precision);
  }
  return to;
}

char* WriteFixedWith(bool exactOnly, char* to, double value, int precision) {
  if (!std::isfinite(value)) value = 0.0;
  precision = ClampDigits(precision);
  const double magnitude = std::fabs(value);
  // Most numbers QX prints are decided by one multiplication; the text is then the digits of
  // that integer with the point put in.
  double scaled = 0.0;
  if (!exactOnly && ScaledCut(magnitude, precision, DigitCut::kHalfUp, scaled)) {
    return WriteScaled(to, static_cast<std::uint64_t>(scaled), std::signbit(value), precision);
  }
  CDecimalDigits number =
      exactOnly ? SignificantDigitsExact(magnitude) : SignificantDigits(magnitude);
  CutAtDecimals(number, precision, DigitCut::kHalfUp);
  return WriteDigits(to, number, std::signbit(value), precision);
}

void AppendFixedWith(bool exactOnly, std::string& out, double value, int precision, int width,
                     bool leftJustify) {
  char text[kLongestFixedText];
  const char* const end = WriteFixedWith(exactOnly, text, value, precision);
  AppendPadded(out, text, static_cast<std::size_t>(end - text), width, leftJustify);
}

}  // namespace

// The value's 15 significant digits are rounded half up, so 2.675 prints "2.68" although the
// double is 2.67499999999999982: the digits the drawing stands for decide, not the binary
// noise below them.  A value that is not finite can only come from a
// fault upstream; it prints as 0 rather than as a word the host cannot read.
void AppendFixed(std::string& out, double value, int precision, int width, bool leftJustify) {
  AppendFixedWith(false, out, value, precision, width, leftJustify);
}

char* WriteFixed(char* to, double value, int precision) {
  return WriteFixedWith(false, to, value, precision);
}

std::string FormatFixed(double value, int precision, int width, bool leftJustify) {
  std::string text;
  AppendFixed(text, value, precision, width, leftJustify);
  return text;
}

std::string FormatFixedExact(double value, int precision, int width, bool leftJustify) {
  std::string text;
  AppendFixedWith(true, text, value, precision, width, leftJustify);
  return text;
}

}  // namespace qx
