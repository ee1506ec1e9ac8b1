#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace qx::faces {

// The largest set of chords no two of which meet, where horizontal chords 0 .. left - 1 meet
// only vertical chords 0 .. right - 1 as `meetings` lists them (horizontal, vertical).  The
// meeting graph is bipartite, so the set is the complement of a smallest vertex cover, found
// from a largest matching (König); the matching grows in the order of the chords, so the
// choice is the same on every run.  Returns, per chord, whether it is taken: the horizontal
// chords first, then the vertical ones.
std::vector<char> LargestApartSet(
    std::uint32_t left, std::uint32_t right,
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& meetings);

}  // namespace qx::faces
