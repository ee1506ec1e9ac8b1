#include "output/output_lines.h"

#include <algorithm>
#include <cstring>

#include "numbers/conversions.h"
#include "numbers/printing.h"

namespace qx {
namespace {

constexpr int kCoordinateDecimals = 6;

// A line's numbers and words are written into one buffer on the stack and reach the output in
// one piece, line end included: the output has millions of them.
class CLineBuffer {
 public:
  explicit CLineBuffer(COutputLines& lines) : lines_(lines) {}
  CLineBuffer& Number(double value) {
    end_ = lines_.WriteCoordinate(end_, value);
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
  COutputLines& lines_;
};

void AddTextLine(COutputLines& lines, double x, double y, std::string_view direction,
                 std::string_view text) {
  CLineBuffer buffer(lines);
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

char* COutputLines::WriteCoordinate(char* to, double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  CRemembered& slot =
      remembered_[((bits ^ (bits >> 31)) * 0x9E3779B97F4A7C15ull) >> (64 - kRememberedBits)];
  if (slot.length != 0 && slot.bits == bits) {
    std::memcpy(to, slot.text, sizeof slot.text);
    return to + slot.length;
  }
  char* const end = WriteFixed(to, value, kCoordinateDecimals);
  const auto length = static_cast<std::size_t>(end - to);
  if (length <= sizeof slot.text) {
    slot.bits = bits;
    slot.length = static_cast<std::uint8_t>(length);
    std::memcpy(slot.text, to, length);
  }
  return end;
}

std::string SettingCode(std::int32_t setting, const std::string& inputValue) {
  const std::string code = IntToCodeText(setting);
  return code == "Jww" ? inputValue : code;
}

void AddHorizontalTextLine(COutputLines& lines, double x, double y, std::string_view text) {
  AddTextLine(lines, x, y, " 100 0 \"", text);
}

void AddVerticalTextLine(COutputLines& lines, double x, double y, std::string_view text) {
  AddTextLine(lines, x, y, " 0 100 \"", text);
}

void AddDirectedTextLine(COutputLines& lines, double x, double y, double dx, double dy,
                         std::string_view text) {
  if (dy == 0.0 && dx > 0.0) return AddHorizontalTextLine(lines, x, y, text);
  if (dx == 0.0 && dy > 0.0) return AddVerticalTextLine(lines, x, y, text);
  CLineBuffer buffer(lines);
  buffer.Word(" ").Number(dx).Word(" ").Number(dy).Word(" \"");
  const std::string direction(buffer.Text());
  AddTextLine(lines, x, y, direction, text);
}

void AddCircleLine(COutputLines& lines, double x, double y, double radius) {
  CLineBuffer buffer(lines);
  buffer.Word("ci ").Number(x).Word(" ").Number(y).Word(" ").Number(radius).Word(kLineEnd);
  lines.AddEnded(buffer.Text());
}

void AddSegmentLine(COutputLines& lines, double x1, double y1, double x2, double y2) {
  CLineBuffer buffer(lines);
  buffer.Number(x1).Word(" ").Number(y1).Word(" ").Number(x2).Word(" ").Number(y2).Word(kLineEnd);
  lines.AddEnded(buffer.Text());
}

}  // namespace qx
