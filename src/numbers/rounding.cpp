// PLACEHOLDER until rounding lands.
#include "numbers/rounding.h"

#include <cmath>

namespace qx {

int ClampDigits(int digits) { return digits < 0 ? 0 : (digits > kMaxDigits ? kMaxDigits : digits); }
double RoundValue(double value, int, int) { return value; }
double RoundUp(double value, int) { return value; }
double RoundHalfUp(double value, int) { return value; }
double RoundTruncate(double value, int) { return value; }
int IntegerWidth(double) { return 1; }

}  // namespace qx
