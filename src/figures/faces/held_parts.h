#pragma once

#include <cstdint>
#include <vector>

#include "figures/point.h"

namespace qx::faces {

// Per connected part (numbered by `partOf`, one per junction, the junctions in PointLess order):
// whether some other part's bounding box may hold it.  A part that lies in a bounded face of
// another lies strictly inside that part's bounding box in x and in y; a part no other part spans
// so on both axes lies in the unbounded face, whatever lies below it.
std::vector<char> MayBeHeld(const std::vector<CDPoint>& junctions,
                            const std::vector<std::uint32_t>& partOf, std::size_t partCount);

}  // namespace qx::faces
