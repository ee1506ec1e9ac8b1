#pragma once

#include <cstddef>
#include <vector>

#include "oracles/oracle_drawing.h"

namespace qx::oracle {

// Groups the edges into stretches and sets each edge's effective parity: its solid coverage's
// parity, except that a stretch of even coverage of at least 2 that ends at a junction met by
// an odd number of odd-covered edges counts once.  Returns the junctions still odd afterwards.
std::vector<std::size_t> ApplyDuplicateRule(COracleDrawing& drawing);

// The junctions met by an odd number of edges of odd effective parity.
std::vector<std::size_t> OddJunctions(const COracleDrawing& drawing);

// The even-odd rule over the edges of odd effective parity: a ray from `point` towards +x,
// each edge counted over the half-open span of its heights.
bool Inside(const COracleDrawing& drawing, const CDPoint& point);

// Solid edges whose both sides are outside: even effective parity, with outside at their middle.
std::vector<std::size_t> SolidEdgesOutside(const COracleDrawing& drawing);

}  // namespace qx::oracle
