#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_system.h"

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

// Each line is built in place at the end of `lines`.
void AddHorizontalTextLine(CTextLines& lines, double x, double y, std::string_view text);
void AddVerticalTextLine(CTextLines& lines, double x, double y, std::string_view text);
void AddCircleLine(CTextLines& lines, double x, double y, double radius);
void AddSegmentLine(CTextLines& lines, double x1, double y1, double x2, double y2);

}  // namespace qx
