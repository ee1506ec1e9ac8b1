#pragma once

#include <cstddef>

#include "figures/segment.h"

namespace qx::bench {

// The planar arrangement of the lines, built by one sweep over all of them (inexact
// constructions, exact predicates; segment traits that cache their lines).  Returns the number
// of bounded faces.
std::size_t CgalFaceCount(const CSegmentList& segments);

}  // namespace qx::bench
