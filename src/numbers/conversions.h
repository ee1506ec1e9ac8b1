#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qx {

// The code table: "a" to "f" stand for 10 to 15 and "Jww" for 99999, on whole texts only.
std::string CodeToDigits(const std::string& text);
std::string DigitsToCode(const std::string& text);

// The decimal number at the start of the text (leading white space, sign, digits, point,
// exponent); 0.0 when none.  "inf", "nan" and hexadecimal texts are no numbers.  A decimal
// text whose value overflows gives an infinity, so callers can refuse it.
double TextToDouble(std::string_view text);

// The code table, then the decimal integer at the start of the text; 0 when there is none.
// Values beyond 32 bits are clamped to the nearest 32-bit value.
std::int32_t TextToInt(const std::string& text);

// "%d".
std::string IntToText(std::int32_t value);
// "%d", then the code table for values above 9.
std::string IntToCodeText(std::int32_t value);
// "%f": six decimals, by the printing rule.
std::string DoubleToText(double value);

// The 32-bit integer arithmetic that labels and offsets use wraps around as two's complement
// does; it is computed in a wider type so it never overflows.
std::int32_t Wrap32(std::int64_t value);

}  // namespace qx
