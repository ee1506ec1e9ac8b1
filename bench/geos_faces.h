#pragma once

#include <cstddef>

#include "figures/segment.h"

namespace qx::bench {

// The general-purpose way to find the faces that lines enclose: node the lines (cut them at
// every crossing and touching) and polygonize the noded lines.  Returns the number of faces.
std::size_t GeosFaceCount(const CSegmentList& segments);

}  // namespace qx::bench
