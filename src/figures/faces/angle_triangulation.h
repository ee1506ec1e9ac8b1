#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "figures/point.h"

namespace qx::faces {

using CTriangleCorners = std::array<std::uint32_t, 3>;

// The triangles, by corner, of the triangulation of a simple polygon (corners counter-
// clockwise) whose smallest angle is as large as possible: long thin triangles are hard to
// measure.  Over all triangulations by diagonals, found by dynamic programming over the
// polygon's chains in O(n^3); of equally good ones each chain takes its first third corner that is
// as good. Angles are compared by the square of their sine, from products and quotients alone.
// Nothing when no triangulation is found or the polygon has more than kMostTriangulatedCorners.
std::optional<std::vector<CTriangleCorners>> TriangulateForAngles(const std::vector<CDPoint>& ccw);

// Beyond this the cubic search would take seconds.
constexpr std::size_t kMostTriangulatedCorners = 1000;

}  // namespace qx::faces
