#include "exchange/output_lines.h"

#include <algorithm>

#include "numbers/conversions.h"
#include "numbers/printing.h"

namespace qx {
namespace {

constexpr int kCoordinateDecimals = 6;

// A line's numbers and fixed words are written into one buffer on the stack and reach the
// output in one piece: the output has millions of them.
class CLineBuffer {
 public:
  CLineBuffer& Number(double value) {
    end_ = WriteFixed(end_, value, kCoordinateDecimals);
    return *this;
  }
  // Only the short words of this file: at most a few characters.
  CLineBuffer& Word(std::string_view word) {
    end_ = std::copy(word.begin(), word.end(), end_);
    return *this;
  }
  std::string_view Text() const { return {text_, static_cast<std::size_t>(end_ - text_)}; }

 private:
  static constexpr std::size_t kWords = 32;
  char text_[4 * kLongestFixedText + kWords];
  char* end_ = text_;
};

void AddTextLine(CTextLines& lines, double x, double y, std::string_view direction,
                 std::string_view text) {
  CLineBuffer buffer;
  buffer.Word("ch ").Number(x).Word(" ").Number(y).Word(direction);
  std::string& line = lines.Open();
  line += buffer.Text();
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
  CLineBuffer buffer;
  buffer.Word("ci ").Number(x).Word(" ").Number(y).Word(" ").Number(radius);
  lines.Add(buffer.Text());
}

void AddSegmentLine(CTextLines& lines, double x1, double y1, double x2, double y2) {
  CLineBuffer buffer;
  buffer.Number(x1).Word(" ").Number(y1).Word(" ").Number(x2).Word(" ").Number(y2);
  lines.Add(buffer.Text());
}

}  // namespace qx
