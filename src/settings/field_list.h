#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx {

// A line cut into at most 20 fields; fields the line does not fill read "Dummy".
class CFieldList {
 public:
  static constexpr int kFieldCount = 20;

  CFieldList();  // all fields "0"

  void Split(const std::string& text, char separator);

  // The number conversions, kept here for the readers that use them with a field list at hand.
  static double TextToDouble(const std::string& text);
  static std::int32_t TextToInt(const std::string& text);
  static std::string CodeToDigits(const std::string& text);
  static std::string DigitsToCode(const std::string& text);
  static std::string IntToCodeText(std::int32_t value);
  static std::string DoubleToText(double value);
  static std::string IntToText(std::int32_t value);

  std::array<std::string, kFieldCount> fields;
};

}  // namespace qx
