#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/line_runs.h"

namespace qx::faces {

// The pairs of oblique runs of different direction bins (`bins`, one per oblique) that may meet,
// each once as (i << 32 | j), i < j, counted from the first oblique; sorted.  A square is
// divided only while lines crossing inside it or ends in it leave more pairs than lines, so the
// work grows with the meetings, not with the pairs of lines.  Where many lines cross in a square
// far smaller than the reach, the crossings of the pairs that cannot meet otherwise are one
// point: those lines are cut there at once (appended to `cuts`) and not paired.
std::vector<std::uint64_t> UnlikeObliquePairs(const CLineRuns& runs,
                                              const std::vector<long long>& bins,
                                              std::vector<CCut>& cuts);

}  // namespace qx::faces
