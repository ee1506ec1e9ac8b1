#pragma once

#include <vector>

#include "figures/faces/line_runs.h"

namespace qx::faces {

// The cuts where horizontal and vertical runs cross or touch: exact, at the x of the vertical
// and the y of the horizontal.
void CutAxisCrossings(const CLineRuns& runs, std::vector<CCut>& cuts);

}  // namespace qx::faces
