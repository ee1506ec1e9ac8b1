// PLACEHOLDER until the conversions land.
#include "numbers/conversions.h"

#include <cstdlib>

#include "numbers/printing.h"

namespace qx {

std::string CodeToDigits(const std::string& text) { return text; }
std::string DigitsToCode(const std::string& text) { return text; }
double TextToDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
std::int32_t TextToInt(const std::string& text) {
  return static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10));
}
std::string IntToText(std::int32_t value) { return std::to_string(value); }
std::string IntToCodeText(std::int32_t value) { return std::to_string(value); }
std::string DoubleToText(double value) { return FormatFixed(value, 6); }
std::int32_t Wrap32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace qx
