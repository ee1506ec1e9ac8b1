#include <cstdint>
#include <string>
#include <vector>

#include "numbers/conversions.h"
#include "output/area_output_writer.h"
#include "output/output_lines.h"
#include "output/slanted_side_texts.h"

namespace qx {
namespace {

constexpr std::int32_t kHorizontalSide = 1;
constexpr std::int32_t kVerticalSide = -1;
constexpr std::size_t kRectangleSides = 4;
constexpr std::size_t kTriangleSides = 3;

// The host counts the offset in whole drawing units with 32-bit arithmetic: the division
// truncates toward zero, and an overflowing product wraps instead of being undefined.
std::int32_t SideOffset(std::int32_t scale, std::int32_t offsetSetting, std::int32_t sign) {
  return Wrap32(static_cast<std::int64_t>(scale) * offsetSetting * sign) / 10;
}

// A positive offset pushes a text towards the figure's inside: up or left for the sides below
// or right of the centre (sign +1), down or right for the others.
void AppendSideText(COutputLines& lines, const CAreaRow& row, std::size_t side,
                    std::int32_t offset) {
  if (row.codes[side] == kHorizontalSide) {
    AddHorizontalTextLine(lines, row.markX[side], row.markY[side] + offset, row.lengthXText);
  } else {
    AddVerticalTextLine(lines, row.markX[side] - offset, row.markY[side], row.lengthYText);
  }
}

struct CSideSettings {
  std::int32_t scale = 0;
  std::int32_t offset = 0;
  bool onlyNearSides = false;
};

void AppendRectangleSides(COutputLines& lines, const CAreaRow& row, const CSideSettings& settings) {
  for (std::size_t side = 1; side <= kRectangleSides; ++side) {
    const bool near = row.markX[side] >= row.centreX && row.markY[side] <= row.centreY;
    if (!near && settings.onlyNearSides) continue;
    lines.Add(near ? kNearSideColour : kFarSideColour);
    AppendSideText(lines, row, side, SideOffset(settings.scale, settings.offset, near ? 1 : -1));
  }
}

// Only the legs are labelled; the setting that leaves out far sides is for rectangles.
void AppendTriangleSides(COutputLines& lines, const CAreaRow& row, const CSideSettings& settings) {
  for (std::size_t side = 1; side <= kTriangleSides; ++side) {
    bool near = false;
    if (row.codes[side] == kHorizontalSide) {
      near = row.markY[side] <= row.centreY;
    } else if (row.codes[side] == kVerticalSide) {
      near = row.markX[side] >= row.centreX;
    } else {
      continue;
    }
    lines.Add(near ? kNearSideColour : kFarSideColour);
    AppendSideText(lines, row, side, SideOffset(settings.scale, settings.offset, near ? 1 : -1));
  }
}

void AppendSides(COutputLines& lines, const CAreaRow& row, const CSideSettings& settings) {
  const std::int32_t inward = SideOffset(settings.scale, settings.offset, 1);
  switch (row.codes[kSideMarksCode]) {
    case kMarksOfBaseAndHeight: return AppendBaseAndHeight(lines, row, inward);
    case kMarksOfTurnedSides: return AppendTurnedSides(lines, row, inward, settings.onlyNearSides);
    default: break;
  }
  if (row.Kind() == kRectangleRow) AppendRectangleSides(lines, row, settings);
  if (row.Kind() == kTriangleRow) AppendTriangleSides(lines, row, settings);
}

}  // namespace

// A side-length text kind of 0 follows the text kind, and from the first side length on the
// settings file names that kind.
void CAreaOutputWriter::AppendSideLengthBlock(COutputLines& lines, const CAreaRow& row) {
  std::int32_t& sideTextKind = written_.sideLengthTextKind;
  if (sideTextKind == 0) sideTextKind = settings_.textKind;
  lines.Add("cn" + IntToText(sideTextKind));

  CSideSettings settings;
  settings.scale = layout_.scale;
  settings.offset = settings_.sideLengthOffset;
  settings.onlyNearSides = settings_.onlyNearSideLengths;
  AppendSides(lines, row, settings);

  lines.Add("cn" + SettingCode(settings_.textKind, drawing_.firstTextKind));
}

}  // namespace qx
