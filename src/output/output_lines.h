#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "numbers/printing.h"
#include "output/text_lines.h"

namespace qx {

// The commands of the host's exchange format that QX writes.  Every number has six decimals.
constexpr char kSolidLineType[] = "lt1";
constexpr char kGuideLineType[] = "lt9";
constexpr char kFormulaColour[] = "cc0";
constexpr char kNearSideColour[] = "cc1";  // side lengths below or right of the figure's centre
constexpr char kAreaColour[] = "cc2";
constexpr char kLabelColour[] = "cc4";
constexpr char kFarSideColour[] = "cc7";

// The text runs from the double quote to the end of the line; the host wants no closing quote.
// A layer, colour or text kind setting as the host writes it; "Jww" stands for the value the
// input file was written with.
std::string SettingCode(std::int32_t setting, const std::string& inputValue);

// The lines of an output file, with the texts of the coordinates printed last: a table repeats
// its column positions, row positions and circle sizes on every row, and a repeated number is
// copied instead of printed again.
class COutputLines {
 public:
  COutputLines() = default;
  explicit COutputLines(ITextSink& sink) : lines_(sink) {}
  explicit COutputLines(std::string buffer) : lines_(std::move(buffer)) {}

  void Add(std::string_view line) { lines_.Add(line); }
  void AddEnded(std::string_view bytes) { lines_.AddEnded(bytes); }
  std::string& Open() { return lines_.Open(); }
  void End() { lines_.End(); }
  void AddLines(std::string_view bytes) { lines_.AddLines(bytes); }
  void Finish() { lines_.Finish(); }
  std::string TakeText() { return lines_.TakeContents(); }
  const CTextLines& Text() const { return lines_; }

  // The coordinate text of `value` written at `to` (room for kLongestFixedText); its end.
  char* WriteCoordinate(char* to, double value);

 private:
  struct CRemembered {
    std::uint64_t bits = 0;
    std::uint8_t length = 0;  // 0: nothing remembered here
    char text[31] = {};
  };
  static constexpr int kRememberedBits = 6;
  static constexpr std::size_t kRemembered = std::size_t{1} << kRememberedBits;

  CTextLines lines_;
  CRemembered remembered_[kRemembered];
};

// Each line is built in place at the end of `lines`.
void AddHorizontalTextLine(COutputLines& lines, double x, double y, std::string_view text);
void AddVerticalTextLine(COutputLines& lines, double x, double y, std::string_view text);
// A text running in direction (dx, dy); a direction along an axis is written as the horizontal
// or the vertical form writes it.
void AddDirectedTextLine(COutputLines& lines, double x, double y, double dx, double dy,
                         std::string_view text);
void AddCircleLine(COutputLines& lines, double x, double y, double radius);
void AddSegmentLine(COutputLines& lines, double x1, double y1, double x2, double y2);

}  // namespace qx
