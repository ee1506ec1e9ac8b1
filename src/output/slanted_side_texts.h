#pragma once

#include <cstdint>
#include <string>

#include "areas/area_row.h"
#include "output/output_lines.h"

namespace qx {

// A figure row's two lengths as its side-length texts show them.
struct CSideLengthTexts {
  std::string x;
  std::string y;
};

// The side lengths of the figures whose sides need not be axis-parallel, each text set along its
// line and moved `inward` host units from it towards the figure's inside.  A general triangle
// shows its base and its height, the height drawn from the apex to its foot as a guide line; a
// turned rectangle shows its first two sides, and with `onlyNearSides` none that faces up and
// left.
void AppendBaseAndHeight(COutputLines& lines, const CAreaRow& row, const CSideLengthTexts& texts,
                         const CBaseAndHeightMarks& marks, std::int32_t inward);
void AppendTurnedSides(COutputLines& lines, const CAreaRow& row, const CSideLengthTexts& texts,
                       const CTurnedSideMarks& marks, std::int32_t inward, bool onlyNearSides);

}  // namespace qx
