#pragma once

#include <cmath>
#include <cstdint>

#include "numbers/decimal_digits.h"

namespace qx {

enum RoundingCode : std::int32_t {
  ROUND_NONE = 0,
  ROUND_UP = 1,
  ROUND_HALF_UP = 2,
  ROUND_TRUNCATE = 3,
};

// Digits beyond what a double carries would overflow powers of ten and build enormous texts.
constexpr int kMaxDigits = 15;
constexpr int ClampDigits(int digits) {
  return digits < 0 ? 0 : (digits > kMaxDigits ? kMaxDigits : digits);
}

// Rounding acts on the decimal number a value stands for, as a spreadsheet's rounding
// functions do: the value is taken to 15 significant digits, and those digits are rounded at
// `digits` decimals (clamped to 0..15) by the code's rule, on the magnitude, the sign put back.
// Half up: 0.455 gives 0.46 and 1.005 gives 1.01 at 2 decimals, -2.5 gives -3 at none.  Up: any
// digit beyond the kept ones raises the last, away from zero (2.51 gives 2.6 and -2.341 gives
// -2.4 at 1 decimal, 2.3401 gives 2.35 at 2).  Truncate: the digits beyond are dropped (4.35
// stays 4.35 at 2 decimals, -2.349 gives -2.34).  The result is the double nearest the rounded
// decimal; code 0 and unknown codes return the value unchanged, as do all codes for values that
// are not finite.
double RoundValue(double value, int digits, int code);
double RoundUp(double value, int digits);
double RoundHalfUp(double value, int digits);
double RoundTruncate(double value, int digits);

// floor(value * 10^digits + 0.5) / 10^digits in double arithmetic: the grid the exchange reader
// puts coordinates on, which stays binary so that every drawing's points meet as they always
// have (see drawing_reader.cpp).  Inline: the reader puts four coordinates a line on it.
inline double SnapHalfUp(double value, int digits) {
  const double x = ExactPowerOfTen(ClampDigits(digits));
  return std::floor(value * x + 0.5) / x;
}

// The number of characters of the value's integer part as "%d" prints it, sign included,
// however large the value is.
int IntegerWidth(double value);

}  // namespace qx
