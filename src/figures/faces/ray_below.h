#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/planar_faces.h"

namespace qx::faces {

constexpr std::uint32_t kNoCycle = UINT32_MAX;

// For each query junction, the boundary cycle met first straight below it: the cycle of the
// face just above the edge or junction the downward ray hits, kNoCycle when it hits nothing.
// A query must be the lowest junction of its connected part, so what it meets is another part.
std::vector<std::uint32_t> CyclesBelow(const CPlanarGraph& graph, const CPlanarFaces& faces,
                                       const std::vector<std::uint32_t>& queries);

}  // namespace qx::faces
