#pragma once

#include <vector>

#include "figures/faces/line_runs.h"

namespace qx::faces {

// The cuts where oblique runs meet the drawing.  An end within the oblique reach of an
// oblique's interior cuts the oblique at the end itself and makes no crossing with it; other
// crossings cut both lines at the computed point, and lines crossing in a square far smaller
// than the reach are cut at one crossing of two of them.
void CutObliqueMeetings(const CLineRuns& runs, std::vector<CCut>& cuts);

}  // namespace qx::faces
