#include "exchange/output_lines.h"

#include <algorithm>

#include "numbers/conversions.h"
#include "numbers/printing.h"

namespace qx {
namespace {

constexpr int kCoordinateDecimals = 6;

// A line's numbers and words are written into one buffer on the stack and reach the output in
// one piece, line end included: the output has millions of them.
class CLineBuffer {
 public:
  CLineBuffer& Number(double value) {
    end_ = WriteFixed(end_, value, kCoordinateDecimals);
    return *this;
  }
  // The short words of this file: at most a few characters.
  CLineBuffer& Word(std::string_view word) {
    end_ = std::copy(word.begin(), word.end(), end_);
    return *this;
  }
  // Whether a text of `size` bytes and the line end still fit.
  bool Fits(std::size_t size) const {
    return static_cast<std::size_t>(end_ - text_) + size + kLineEnd.size() <= sizeof text_;
  }
  std::string_view Text() const { return {text_, static_cast<std::size_t>(end_ - text_)}; }

 private:
  // Room for four numbers (each may take its longest text while it is written), the words,
  // and a text of usual length.
  char text_[4 * kLongestFixedText + 288];
  char* end_ = text_;
};

void AddTextLine(CTextLines& lines, double x, double y, std::string_view direction,
                 std::string_view text) {
  CLineBuffer buffer;
  buffer.Word("ch ").Number(x).Word(" ").Number(y).Word(direction);
  if (buffer.Fits(text.size())) {
    lines.AddEnded(buffer.Word(text).Word(kLineEnd).Text());
    return;
  }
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
  buffer.Word("ci ").Number(x).Word(" ").Number(y).Word(" ").Number(radius).Word(kLineEnd);
  lines.AddEnded(buffer.Text());
}

void AddSegmentLine(CTextLines& lines, double x1, double y1, double x2, double y2) {
  CLineBuffer buffer;
  buffer.Number(x1).Word(" ").Number(y1).Word(" ").Number(x2).Word(" ").Number(y2).Word(kLineEnd);
  lines.AddEnded(buffer.Text());
}

}  // namespace qx
