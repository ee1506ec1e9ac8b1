#include "numbers/printing.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// The product a * b as the exact sum high + low (Dekker's product with Veltkamp's split; exact
// in round-to-nearest double arithmetic while nothing overflows or underflows).  The split
// must not be fused into multiply-adds; the build targets plain x86-64 and ISO C++, where the
// compilers do not fuse, and the fast-path test would show it if one did.
struct ExactProduct {
  double high;
  double low;
};

void Split(double value, double& high, double& low) {
  const double scaled = 134217729.0 * value;  // 2^27 + 1
  high = scaled - (scaled - value);
  low = value - high;
}

ExactProduct TwoProduct(double a, double b) {
  double aHigh = 0.0;
  double aLow = 0.0;
  double bHigh = 0.0;
  double bLow = 0.0;
  Split(a, aHigh, aLow);
  Split(b, bHigh, bLow);
  const double high = a * b;
  const double low = ((aHigh * bHigh - high) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
  return {high, low};
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;
constexpr std::uint64_t kSeventeenDigitsLow = 10000000000000000u;    // 10^16
constexpr std::uint64_t kSeventeenDigitsHigh = 100000000000000000u;  // 10^17

// For a magnitude from about 1e-6 to 1e16 the 17-digit rounding comes from integers: with
// 10^k exact (k <= 22), y = magnitude * 10^k = high + low exactly, and high >= 10^16 > 2^53
// is an integer, so floor(y) = high + floor(low) and the half-up decision is
// low >= floor(low) + 0.5, all exact.  k is chosen so that floor(y) has 17 digits, which makes
// floor(y) the 17 leading digits and y - floor(y) the rest in units of the 17th digit.
// Returns false outside that range.
// floor(value) for |value| well below 2^63, without the library call.
double SmallFloor(double value) {
  const auto truncated = static_cast<double>(static_cast<std::int64_t>(value));
  return truncated > value ? truncated - 1.0 : truncated;
}

// The power of two of a positive normal double: magnitude lies in [2^e, 2^(e+1)).
int BinaryExponent(double magnitude) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  return static_cast<int>((bits >> 52) & 0x7ff) - 1023;
}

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

// The 17 digits of a number from 10^16 to 10^17 - 1.
void WriteSeventeenDigits(char* to, std::uint64_t value) {
  constexpr std::uint64_t kEightDigits = 100000000;
  to[0] = static_cast<char>('0' + value / (kEightDigits * kEightDigits));
  const std::uint64_t rest = value % (kEightDigits * kEightDigits);
  WriteEightDigits(to + 1, static_cast<std::uint32_t>(rest / kEightDigits));
  WriteEightDigits(to + 9, static_cast<std::uint32_t>(rest % kEightDigits));
}

bool SeventeenDigitsFromIntegers(double magnitude, DecimalDigits& number) {
  const int binaryExponent = BinaryExponent(magnitude);
  if (binaryExponent < -30 || binaryExponent > 60) return false;
  // floor(e * log10 2) (78913 / 2^18 is log10 2 closely enough for these e) is the decimal
  // exponent of the first digit or one less; the loop corrects the guess either way.
  const int scaled = binaryExponent * 78913;
  const int firstDigitGuess = scaled >= 0 ? scaled / 262144 : -((262143 - scaled) / 262144);
  int power = 16 - firstDigitGuess;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (power < 0 || power > kLargestExactPower) return false;
    const ExactProduct product = TwoProduct(magnitude, kPowersOfTen[power]);
    if (!(product.high >= 1e15 && product.high < 2e17)) return false;
    const double lowFloor = SmallFloor(product.low);
    const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(product.high) +
                                                  static_cast<std::int64_t>(lowFloor));
    if (whole < kSeventeenDigitsLow) {
      ++power;
      continue;
    }
    if (whole >= kSeventeenDigitsHigh) {
      --power;
      continue;
    }
    std::uint64_t rounded = whole + (product.low >= lowFloor + 0.5 ? 1u : 0u);
    number.pointPosition = 17 - power;
    if (rounded == kSeventeenDigitsHigh) {
      rounded = kSeventeenDigitsLow;
      ++number.pointPosition;
    }
    WriteSeventeenDigits(number.digits, rounded);
    number.count = kKeptDigits;
    return true;
  }
  return false;
}

// The first 18 significant digits of the magnitude, correctly rounded, decide the rounding
// to 17 digits of the exact value whenever the 18th printed digit is not 5.  Write the exact
// value as D + r units of the 17th digit (D the 17 leading digits, 0 <= r < 1); the 18th
// digit printed is 10r rounded to nearest, whichever way a tie goes:
//   0..4 without a carry: 10r <= 4.5, so r < 0.5 and half up keeps D, as the printed digit says;
//   6..9: 10r >= 5.5, so r >= 0.5 and half up gives D + 1, as the printed digit says;
//   0 after a carry: 10r >= 9.5, the printed 17 digits already are D + 1 (a carry out of the
//   first digit moves the exponent, as it does in the exact path), and the 0 rounds down;
//   5: 10r lies in [4.5, 5.5], which cannot tell r < 0.5 from r >= 0.5.
// The 17-digit result is the same digit string either way, and the rounding at the printed
// decimal only ever sees that string.  Returns false for the undecided case.
bool SeventeenDigitsFromEighteen(double magnitude, DecimalDigits& number) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, magnitude,
                                     std::chars_format::scientific, kKeptDigits);
  // The text is "d.ddddddddddddddddde+XX": the 18th significant digit is text[18].
  if (text[kKeptDigits + 1] == '5') return false;
  int exponent = 0;
  const char* exponentStart = text + kKeptDigits + 3;
  std::from_chars(exponentStart + (*exponentStart == '+' ? 1 : 0), written.ptr, exponent);
  number.digits[0] = text[0];
  for (int index = 1; index < kKeptDigits; ++index) number.digits[index] = text[index + 1];
  number.count = kKeptDigits;
  number.pointPosition = exponent + 1;
  if (text[kKeptDigits + 1] > '5') IncrementDigits(number, kKeptDigits);
  return true;
}

// Most numbers QX prints are decided by one multiplication.  y = magnitude * 10^precision is
// rounded once, by at most half a unit in its last place (below 1.12e-16 * y); the first
// rounding to 17 significant digits moves the exact product by at most half a unit of its 17th
// digit (below 0.5e-16 * y).  Below 2^53 the fraction t of the rounded y is exact, and when t
// is farther than both together from one half, rounding the 17-digit string at the printed
// decimal gives the integer nearest y, just as t says.  The text is then the digits of that
// integer with the point put in.  Returns false, leaving the number to the digit-string paths,
// wherever that margin does not hold.
bool ScaledInteger(double magnitude, int precision, std::uint64_t& scaled) {
  const double y = magnitude * kPowersOfTen[precision];
  if (!(y < 9e15)) return false;
  const double whole = SmallFloor(y);
  const double fraction = y - whole;
  const double margin = y * 2.5e-16;
  if (!(std::fabs(fraction - 0.5) > margin)) return false;
  scaled = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1u : 0u);
  return true;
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

// Digits from..end-1 of the number (zeros outside the kept digits) written at `to`.
char* WriteDigitRange(char* to, const DecimalDigits& number, int from, int end) {
  for (int index = from; index < end; ++index) {
    *to++ = index >= 0 && index < number.count ? number.digits[index] : '0';
  }
  return to;
}

// The text of the rounded digits, with its sign, written at `to`.
char* WriteDigits(char* to, const DecimalDigits& number, bool negative, int precision) {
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
  std::uint64_t scaled = 0;
  if (!exactOnly && ScaledInteger(magnitude, precision, scaled)) {
    return WriteScaled(to, scaled, std::signbit(value), precision);
  }
  DecimalDigits number;
  if (magnitude != 0.0 && (exactOnly || (!SeventeenDigitsFromIntegers(magnitude, number) &&
                                         !SeventeenDigitsFromEighteen(magnitude, number)))) {
    number = SeventeenDigits(magnitude);
  }
  RoundAtDecimals(number, precision);
  return WriteDigits(to, number, std::signbit(value), precision);
}

void AppendFixedWith(bool exactOnly, std::string& out, double value, int precision, int width,
                     bool leftJustify) {
  char text[kLongestFixedText];
  const char* const end = WriteFixedWith(exactOnly, text, value, precision);
  AppendPadded(out, text, static_cast<std::size_t>(end - text), width, leftJustify);
}

}  // namespace

// Exact binary halves go away from zero: 1.125 prints "1.13", while 2.675 prints "2.67"
// because the double is 2.67499999999999982.  A value that is not finite can only come from a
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
