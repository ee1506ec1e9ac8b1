#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "figures/faces/planar_edges.h"

namespace qx::faces {

// The lines of obliques found so far, longest first, so that the lines an oblique may lie on are
// found among few.  A line that an oblique overlaps in x and lies along, within the oblique
// reach, starts near it, turns from it by no more than twice the reach over the line's length,
// and has nearly its offset there.  So lines are kept by the scale of their length, then by a
// square of the plane of that scale, then by their direction in bins of that turn, then by
// their offset from the square's corner.
class CObliqueLineKeys {
 public:
  void Add(const CPlanarEdge& line, double length, std::uint32_t id);

  // Every line added, none shorter than `edge` (of length `length`), that `edge` may overlap
  // in x and lie along; some others too.
  void Near(const CPlanarEdge& edge, double length, std::vector<std::uint32_t>& found) const;

 private:
  struct CSquare {
    int scale;
    long long column;
    long long row;
    bool operator==(const CSquare& other) const {
      return scale == other.scale && column == other.column && row == other.row;
    }
  };
  struct CSquareHash {
    std::size_t operator()(const CSquare& s) const {
      const auto mix = static_cast<std::uint64_t>(s.column) * 0x9E3779B97F4A7C15ull ^
                       static_cast<std::uint64_t>(s.row) * 0xC2B2AE3D27D4EB4Full ^
                       static_cast<std::uint64_t>(s.scale);
      return static_cast<std::size_t>(mix ^ (mix >> 29));
    }
  };
  using CLines = std::multimap<std::pair<long long, double>, std::uint32_t>;  // bin, offset

  std::unordered_map<CSquare, CLines, CSquareHash> squares_;
  std::set<int> scales_;
};

}  // namespace qx::faces
