#pragma once

#include "figures/faces/drawn_lines.h"
#include "figures/faces/line_runs.h"

namespace qx::faces {

// Appends the obliques to `runs`: segments that lie along one line and overlap become one line
// of runs of constant coverage, as horizontals and verticals do, so that a line crossing them
// is cut once and cuts them once.  Run ends closer than the oblique reach along the line are
// listed in `runs.joins`.
void LayObliqueRuns(const CDrawnLines& lines, CLineRuns& runs);

}  // namespace qx::faces
