#include "numbers/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace qx {
namespace {

// The exact decimal expansion of a double has at most 767 significant digits.
constexpr int kMaxExactDigits = 767;

constexpr std::uint64_t kFifteenDigitsLow = 100000000000000u;        // 10^14
constexpr std::uint64_t kFifteenDigitsHigh = 1000000000000000u;      // 10^15
constexpr std::uint64_t kSeventeenDigitsLow = 10000000000000000u;    // 10^16
constexpr std::uint64_t kSeventeenDigitsHigh = 100000000000000000u;  // 10^17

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
void IncrementDigits(CDecimalDigits& number, int count) {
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

// The exponent of a to_chars scientific text, whose mark 'e' is at `mark`.
int ScientificExponent(const char* mark, const char* end) {
  int exponent = 0;
  std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, exponent);
  return exponent;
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

void WriteFifteenDigits(char* to, std::uint64_t value) {
  for (int index = kSignificantDigits - 1; index >= 0; --index) {
    to[index] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

// For a magnitude from about 1e-6 to 1e16 the rounding comes from integers: with 10^k exact
// (k <= 22), y = magnitude * 10^k = high + low exactly, and high >= 10^16 > 2^53 is an integer,
// so floor(y) = high + floor(low), exactly.  k is chosen so that floor(y) has 17 digits: the
// exact value is floor(y) + f units of its 17th digit with 0 <= f < 1, and since f cannot lift
// an integer over the next multiple of 100, half up at the 15th digit is (floor(y) + 50) / 100
// in integers.  Returns false outside that range.
bool FifteenDigitsFromIntegers(double magnitude, CDecimalDigits& number) {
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
    std::uint64_t rounded = (whole + 50) / 100;
    number.pointPosition = 17 - power;
    if (rounded == kFifteenDigitsHigh) {
      rounded = kFifteenDigitsLow;
      ++number.pointPosition;
    }
    WriteFifteenDigits(number.digits, rounded);
    number.count = kSignificantDigits;
    return true;
  }
  return false;
}

// The first 16 significant digits of the magnitude, correctly rounded, decide the rounding
// to 15 digits of the exact value whenever the 16th printed digit is not 5.  Write the exact
// value as D + r units of the 15th digit (D the 15 leading digits, 0 <= r < 1); the 16th
// digit printed is 10r rounded to nearest, whichever way a tie goes:
//   0..4 without a carry: 10r <= 4.5, so r < 0.5 and half up keeps D, as the printed digit says;
//   6..9: 10r >= 5.5, so r >= 0.5 and half up gives D + 1, as the printed digit says;
//   0 after a carry: 10r >= 9.5, the printed 15 digits already are D + 1 (a carry out of the
//   first digit moves the exponent, as it does in the exact path), and the 0 rounds down;
//   5: 10r lies in [4.5, 5.5], which cannot tell r < 0.5 from r >= 0.5.
// Returns false for the undecided case.
bool FifteenDigitsFromSixteen(double magnitude, CDecimalDigits& number) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, magnitude,
                                     std::chars_format::scientific, kSignificantDigits);
  // The text is "d.ddddddddddddddde+XX": the 16th significant digit is text[16].
  if (text[kSignificantDigits + 1] == '5') return false;
  number.digits[0] = text[0];
  for (int index = 1; index < kSignificantDigits; ++index) number.digits[index] = text[index + 1];
  number.count = kSignificantDigits;
  number.pointPosition = ScientificExponent(text + kSignificantDigits + 2, written.ptr) + 1;
  if (text[kSignificantDigits + 1] > '5') IncrementDigits(number, kSignificantDigits);
  return true;
}

}  // namespace

CDecimalDigits SignificantDigitsExact(double magnitude) {
  CDecimalDigits number;
  if (magnitude == 0.0) return number;
  char text[kMaxExactDigits + 16];
  const auto written = std::to_chars(text, text + sizeof text, magnitude,
                                     std::chars_format::scientific, ExactPrecision(magnitude));
  // The text is "d.ddd...e+XX" (no point when there is only one digit).
  const char* exponentMark = text;
  while (*exponentMark != 'e') ++exponentMark;
  number.pointPosition = ScientificExponent(exponentMark, written.ptr) + 1;

  bool roundUp = false;
  for (const char* cursor = text; cursor != exponentMark; ++cursor) {
    if (*cursor == '.') continue;
    if (number.count == kSignificantDigits) {
      roundUp = *cursor >= '5';
      break;
    }
    number.digits[number.count++] = *cursor;
  }
  if (roundUp) IncrementDigits(number, kSignificantDigits);
  return number;
}

CDecimalDigits SignificantDigits(double magnitude) {
  CDecimalDigits number;
  if (magnitude == 0.0) return number;
  if (FifteenDigitsFromIntegers(magnitude, number)) return number;
  if (FifteenDigitsFromSixteen(magnitude, number)) return number;
  return SignificantDigitsExact(magnitude);
}

void CutAtDecimals(CDecimalDigits& number, int decimals, DigitCut cut) {
  const int first = number.pointPosition + decimals;  // index of the first digit dropped
  if (first >= number.count) return;
  bool raise = false;
  if (cut == DigitCut::kHalfUp) {
    raise = first >= 0 && number.digits[first] >= '5';
  } else if (cut == DigitCut::kUp) {
    for (int index = first < 0 ? 0 : first; index < number.count && !raise; ++index) {
      raise = number.digits[index] != '0';
    }
  }
  number.count = first < 0 ? 0 : first;
  if (!raise) return;
  if (first <= 0) {
    // Every kept digit is zero or there is none: the raise is one unit of the last decimal.
    number.digits[0] = '1';
    number.count = 1;
    number.pointPosition = 1 - decimals;
    return;
  }
  IncrementDigits(number, first);
}

double NearestDouble(const CDecimalDigits& number) {
  if (number.count == 0) return 0.0;
  // At most 15 digits: an exact double, as is a power of ten up to 10^22, and one correctly
  // rounded multiplication or division gives the nearest double.
  std::uint64_t whole = 0;
  for (int index = 0; index < number.count; ++index) {
    whole = whole * 10 + static_cast<std::uint64_t>(number.digits[index] - '0');
  }
  const int exponent = number.pointPosition - number.count;
  const auto value = static_cast<double>(whole);
  if (exponent >= 0 && exponent <= kLargestExactPower) return value * kPowersOfTen[exponent];
  if (exponent < 0 && -exponent <= kLargestExactPower) return value / kPowersOfTen[-exponent];
  char text[kSignificantDigits + 16];
  char* end = std::copy(number.digits, number.digits + number.count, text);
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, exponent).ptr;
  double result = 0.0;
  if (std::from_chars(text, end, result).ec == std::errc::result_out_of_range) {
    return exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
  }
  return result;
}

// y = magnitude * 10^decimals is rounded once, by less than 1.12e-16 * y, and the 15 significant
// digits differ from the exact value by at most half a unit of the 15th digit, 5e-15 * y after
// scaling.  Where the fraction of y is farther than both together from the point where the cut
// changes its mind (one half for half up, the integers for up and down), the 15-digit decimal
// lies on the same side of it, so the cut applied to y gives the same integer.  Below 2^53 the
// fraction is exact, and a margin below one half keeps y below 10^14.  (Where the printed digits
// go beyond the 15th, y is 10^15 or more and the margin is too wide.)
bool ScaledCut(double magnitude, int decimals, DigitCut cut, double& kept) {
  const double y = magnitude * kPowersOfTen[decimals];
  const double margin = y * 5.2e-15;
  if (!(margin < 0.5)) return false;
  kept = SmallFloor(y);
  const double fraction = y - kept;
  if (cut == DigitCut::kHalfUp) {
    if (!(std::fabs(fraction - 0.5) > margin)) return false;
    if (fraction > 0.5) kept += 1.0;
  } else {
    if (!(fraction > margin && fraction < 1.0 - margin)) return false;
    if (cut == DigitCut::kUp) kept += 1.0;
  }
  return true;
}

}  // namespace qx
