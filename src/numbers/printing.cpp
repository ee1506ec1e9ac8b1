// PLACEHOLDER until the printing rule lands: the C library's rounding.
#include "numbers/printing.h"

#include <cstdio>

namespace qx {

std::string FormatFixed(double value, int precision, int width, bool leftJustify) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, leftJustify ? "%-*.*f" : "%*.*f", width, precision, value);
  return buffer;
}

}  // namespace qx
