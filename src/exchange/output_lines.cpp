#include "exchange/output_lines.h"

#include "numbers/conversions.h"
#include "numbers/printing.h"

namespace qx {
namespace {

constexpr int kCoordinateDecimals = 6;

std::string Number(double value) { return FormatFixed(value, kCoordinateDecimals); }

}  // namespace

std::string SettingCode(std::int32_t setting, const std::string& inputValue) {
  const std::string code = IntToCodeText(setting);
  return code == "Jww" ? inputValue : code;
}

std::string HorizontalTextLine(double x, double y, const std::string& text) {
  return "ch " + Number(x) + " " + Number(y) + " 100 0 \"" + text;
}

std::string VerticalTextLine(double x, double y, const std::string& text) {
  return "ch " + Number(x) + " " + Number(y) + " 0 100 \"" + text;
}

std::string CircleLine(double x, double y, double radius) {
  return "ci " + Number(x) + " " + Number(y) + " " + Number(radius);
}

std::string SegmentLine(double x1, double y1, double x2, double y2) {
  return Number(x1) + " " + Number(y1) + " " + Number(x2) + " " + Number(y2);
}

}  // namespace qx
