#pragma once

#include <cstdint>

namespace qx {

enum RoundingCode : std::int32_t {
  ROUND_NONE = 0,
  ROUND_UP = 1,
  ROUND_HALF_UP = 2,
  ROUND_TRUNCATE = 3,
};

// Digits beyond what a double carries would overflow powers of ten and build enormous texts.
constexpr int kMaxDigits = 15;
int ClampDigits(int digits);

double RoundValue(double value, int digits, int code);
double RoundUp(double value, int digits);
double RoundHalfUp(double value, int digits);
double RoundTruncate(double value, int digits);

// The number of characters of the value's integer part as "%d" prints it, sign included,
// however large the value is.
int IntegerWidth(double value);

}  // namespace qx
