#include "numbers/conversions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "numbers/printing.h"

namespace qx {
namespace {

struct CodeEntry {
  const char* code;
  const char* digits;
};

constexpr CodeEntry kCodeTable[] = {
    {"a", "10"}, {"b", "11"}, {"c", "12"}, {"d", "13"}, {"e", "14"}, {"f", "15"}, {"Jww", "99999"},
};

// White space as the C locale knows it; the conversions must not depend on the user's locale.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number at `begin`, as far as it goes.
struct ScannedNumber {
  const char* begin = nullptr;  // after the sign
  const char* end = nullptr;    // empty when there is no number
  bool negative = false;
  // The decimal exponent of the first significant digit, saturated; tells an overflow from an
  // underflow when the value does not fit a double.
  long long leadingExponent = 0;
};

const char* SkipDigits(const char* cursor, const char* end) {
  while (cursor != end && IsDigit(*cursor)) ++cursor;
  return cursor;
}

// Adds the exponent's digits without overflow; anything beyond a billion is as good as infinite.
long long ReadExponent(const char* begin, const char* end) {
  constexpr long long kSaturation = 1000000000;
  long long exponent = 0;
  for (const char* cursor = begin; cursor != end; ++cursor) {
    exponent = exponent * 10 + (*cursor - '0');
    if (exponent > kSaturation) return kSaturation;
  }
  return exponent;
}

ScannedNumber ScanDecimal(std::string_view text) {
  const char* cursor = text.data();
  const char* const end = cursor + text.size();
  while (cursor != end && IsSpace(*cursor)) ++cursor;
  ScannedNumber number;
  if (cursor != end && (*cursor == '+' || *cursor == '-')) {
    number.negative = *cursor == '-';
    ++cursor;
  }
  number.begin = number.end = cursor;

  const char* integerEnd = SkipDigits(cursor, end);
  const char* fractionBegin = integerEnd;
  const char* fractionEnd = integerEnd;
  if (integerEnd != end && *integerEnd == '.') {
    fractionBegin = integerEnd + 1;
    fractionEnd = SkipDigits(fractionBegin, end);
  }
  if (integerEnd == cursor && fractionEnd == fractionBegin) return number;  // no digit at all
  number.end = fractionEnd;

  const char* significant = cursor;
  while (significant != integerEnd && *significant == '0') ++significant;
  if (significant != integerEnd) {
    number.leadingExponent = integerEnd - significant - 1;
  } else {
    const char* firstNonZero = fractionBegin;
    while (firstNonZero != fractionEnd && *firstNonZero == '0') ++firstNonZero;
    number.leadingExponent = -(firstNonZero - fractionBegin) - 1;
  }

  if (fractionEnd != end && (*fractionEnd == 'e' || *fractionEnd == 'E')) {
    const char* exponentCursor = fractionEnd + 1;
    bool exponentNegative = false;
    if (exponentCursor != end && (*exponentCursor == '+' || *exponentCursor == '-')) {
      exponentNegative = *exponentCursor == '-';
      ++exponentCursor;
    }
    const char* exponentEnd = SkipDigits(exponentCursor, end);
    if (exponentEnd != exponentCursor) {  // "1e" and "1e+" stop before the e
      const long long exponent = ReadExponent(exponentCursor, exponentEnd);
      number.leadingExponent += exponentNegative ? -exponent : exponent;
      number.end = exponentEnd;
    }
  }
  return number;
}

}  // namespace

std::string CodeToDigits(const std::string& text) {
  for (const CodeEntry& entry : kCodeTable) {
    if (text == entry.code) return entry.digits;
  }
  return text;
}

std::string DigitsToCode(const std::string& text) {
  for (const CodeEntry& entry : kCodeTable) {
    if (text == entry.digits) return entry.code;
  }
  return text;
}

// Most coordinates the host writes are whole numbers of a few digits, which are exact doubles.
bool ShortInteger(std::string_view text, double& value) {
  const char* cursor = text.data();
  const char* const end = cursor + text.size();
  const bool negative = cursor != end && *cursor == '-';
  if (negative) ++cursor;
  if (cursor == end || end - cursor > 15) return false;
  std::int64_t magnitude = 0;
  for (; cursor != end; ++cursor) {
    if (!IsDigit(*cursor)) return false;
    magnitude = magnitude * 10 + (*cursor - '0');
  }
  value = negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
  return true;
}

double TextToDouble(std::string_view text) {
  double whole = 0.0;
  if (ShortInteger(text, whole)) return whole;
  const ScannedNumber number = ScanDecimal(text);
  if (number.begin == number.end) return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(number.begin, number.end, value);
  if (result.ec == std::errc::result_out_of_range) {
    value = number.leadingExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return number.negative ? -value : value;
}

std::int32_t TextToInt(const std::string& text) {
  const std::string digits = CodeToDigits(text);
  const char* cursor = digits.data();
  const char* const end = cursor + digits.size();
  while (cursor != end && IsSpace(*cursor)) ++cursor;
  bool negative = false;
  if (cursor != end && (*cursor == '+' || *cursor == '-')) {
    negative = *cursor == '-';
    ++cursor;
  }
  // The magnitude stops growing once it is beyond every 32-bit value, so no digit count overflows.
  constexpr std::int64_t kLimit =
      -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
  std::int64_t magnitude = 0;
  for (; cursor != end && IsDigit(*cursor); ++cursor) {
    if (magnitude <= kLimit) magnitude = magnitude * 10 + (*cursor - '0');
  }
  if (negative) {
    return magnitude >= kLimit ? std::numeric_limits<std::int32_t>::min()
                               : static_cast<std::int32_t>(-magnitude);
  }
  return magnitude > std::numeric_limits<std::int32_t>::max()
             ? std::numeric_limits<std::int32_t>::max()
             : static_cast<std::int32_t>(magnitude);
}

std::string IntToText(std::int32_t value) {
  char text[16];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

std::string IntToCodeText(std::int32_t value) {
  const std::string text = IntToText(value);
  return value > 9 ? DigitsToCode(text) : text;
}

std::string DoubleToText(double value) { return FormatFixed(value, 6); }

std::int32_t Wrap32(std::int64_t value) {
  const auto low = static_cast<std::uint32_t>(value);
  if (low <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
    return static_cast<std::int32_t>(low);
  }
  return static_cast<std::int32_t>(static_cast<std::int64_t>(low) - (std::int64_t{1} << 32));
}

}  // namespace qx
