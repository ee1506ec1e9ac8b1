#include "exchange/output_lines.h"

#include "numbers/conversions.h"
#include "numbers/printing.h"

namespace qx {
namespace {

constexpr int kCoordinateDecimals = 6;

void AppendNumber(std::string& line, double value) {
  AppendFixed(line, value, kCoordinateDecimals);
}

void AddTextLine(CTextLines& lines, double x, double y, std::string_view direction,
                 std::string_view text) {
  std::string& line = lines.Open();
  line += "ch ";
  AppendNumber(line, x);
  line += ' ';
  AppendNumber(line, y);
  line += direction;
  line += text;
  lines.End();
}

}  // namespace

std::string SettingCode(std::int32_t setting, const std::string& inputValue) {
  const std::string code = IntToCodeText(setting);
  return code == "Jww" ? inputValue : code;
}

void AddHorizontalTextLine(CTextLines& lines, double x, double y, std::string_view text) {
  AddTextLine(lines, x, y, " 100 0 \"", text);
}

void AddVerticalTextLine(CTextLines& lines, double x, double y, std::string_view text) {
  AddTextLine(lines, x, y, " 0 100 \"", text);
}

void AddCircleLine(CTextLines& lines, double x, double y, double radius) {
  std::string& line = lines.Open();
  line += "ci ";
  AppendNumber(line, x);
  line += ' ';
  AppendNumber(line, y);
  line += ' ';
  AppendNumber(line, radius);
  lines.End();
}

void AddSegmentLine(CTextLines& lines, double x1, double y1, double x2, double y2) {
  std::string& line = lines.Open();
  AppendNumber(line, x1);
  line += ' ';
  AppendNumber(line, y1);
  line += ' ';
  AppendNumber(line, x2);
  line += ' ';
  AppendNumber(line, y2);
  lines.End();
}

}  // namespace qx
