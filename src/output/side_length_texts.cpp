#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "areas/fitted_text.h"
#include "numbers/conversions.h"
#include "output/area_output_writer.h"
#include "output/output_lines.h"
#include "output/slanted_side_texts.h"

namespace qx {
namespace {

constexpr std::size_t kRectangleSides = 4;
constexpr std::size_t kTriangleSides = 3;

// The host counts the offset in whole drawing units with 32-bit arithmetic: the division
// truncates toward zero, and an overflowing product wraps instead of being undefined.
std::int32_t SideOffset(std::int32_t scale, std::int32_t offsetSetting, std::int32_t sign) {
  return Wrap32(static_cast<std::int64_t>(scale) * offsetSetting * sign) / 10;
}

// A positive offset pushes a text towards the figure's inside: up or left for the sides below
// or right of the centre (sign +1), down or right for the others.
void AppendSideText(COutputLines& lines, const CSideLengthTexts& texts, const CSideMark& side,
                    std::int32_t offset) {
  const CHostPoint& at = side.midpoint;
  if (side.run == SideRun::kHorizontalSide) {
    AddHorizontalTextLine(lines, at.x, at.y + offset, texts.x);
  } else {
    AddVerticalTextLine(lines, at.x - offset, at.y, texts.y);
  }
}

// What the side-length texts of one row are written with.
struct CSideSettings {
  std::int32_t scale = 0;
  std::int32_t offset = 0;
  bool onlyNearSides = false;
  CSideLengthTexts texts;
};

void AppendRectangleSides(COutputLines& lines, const CAreaRow& row, const CAxisSideMarks& marks,
                          const CSideSettings& settings) {
  for (std::size_t k = 0; k < kRectangleSides; ++k) {
    const CSideMark& side = marks.sides[k];
    const bool near = side.midpoint.x >= row.centreX && side.midpoint.y <= row.centreY;
    if (!near && settings.onlyNearSides) continue;
    lines.Add(near ? kNearSideColour : kFarSideColour);
    AppendSideText(lines, settings.texts, side,
                   SideOffset(settings.scale, settings.offset, near ? 1 : -1));
  }
}

// Only the legs are labelled; the setting that leaves out far sides is for rectangles.
void AppendTriangleSides(COutputLines& lines, const CAreaRow& row, const CAxisSideMarks& marks,
                         const CSideSettings& settings) {
  for (std::size_t k = 0; k < kTriangleSides; ++k) {
    const CSideMark& side = marks.sides[k];
    bool near = false;
    if (side.run == SideRun::kHorizontalSide) {
      near = side.midpoint.y <= row.centreY;
    } else if (side.run == SideRun::kVerticalSide) {
      near = side.midpoint.x >= row.centreX;
    } else {
      continue;
    }
    lines.Add(near ? kNearSideColour : kFarSideColour);
    AppendSideText(lines, settings.texts, side,
                   SideOffset(settings.scale, settings.offset, near ? 1 : -1));
  }
}

void AppendSides(COutputLines& lines, const CAreaRow& row, const CSideSettings& settings) {
  const std::int32_t inward = SideOffset(settings.scale, settings.offset, 1);
  if (const auto* marks = std::get_if<CBaseAndHeightMarks>(&row.sideMarks)) {
    return AppendBaseAndHeight(lines, row, settings.texts, *marks, inward);
  }
  if (const auto* marks = std::get_if<CTurnedSideMarks>(&row.sideMarks)) {
    return AppendTurnedSides(lines, row, settings.texts, *marks, inward, settings.onlyNearSides);
  }
  const auto* marks = std::get_if<CAxisSideMarks>(&row.sideMarks);
  if (marks == nullptr) return;
  if (row.Kind() == kRectangleRow) AppendRectangleSides(lines, row, *marks, settings);
  if (row.Kind() == kTriangleRow) AppendTriangleSides(lines, row, *marks, settings);
}

}  // namespace

// A side-length text kind of 0 follows the text kind, and once side lengths are written the
// settings file names that kind.
void CAreaOutputWriter::DecideSideTextKind() {
  if (!settings_.showSideLengths || written_.sideLengthTextKind != 0) return;
  const bool anyFigure =
      std::any_of(rows_.begin(), rows_.end(), [](const CAreaRow& row) { return !row.IsTotal(); });
  if (anyFigure) written_.sideLengthTextKind = settings_.textKind;
}

void CAreaOutputWriter::AppendSideLengthBlock(COutputLines& lines, const CAreaRow& row) const {
  lines.Add("cn" + IntToText(written_.sideLengthTextKind));

  CSideSettings settings;
  settings.scale = layout_.scale;
  settings.offset = settings_.sideLengthOffset;
  settings.onlyNearSides = settings_.onlyNearSideLengths;
  settings.texts = {FittedText(row.lengthX, settings_.factor.digits),
                    FittedText(row.lengthY, settings_.factor.digits)};
  AppendSides(lines, row, settings);

  lines.Add("cn" + SettingCode(settings_.textKind, drawing_.firstTextKind));
}

}  // namespace qx
