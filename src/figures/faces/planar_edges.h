#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "figures/point.h"

namespace qx::faces {

// One stretch of the noded drawing between two junctions, with how many solid and division
// segments cover it.  `a` comes before `b` in PointLess order.  40 bytes: the edges are the
// largest array at the recognition's peak of memory.
struct CPlanarEdge {
  // Solid covers are held exactly below 2^29: a layer of that many segments would need over
  // 100 GB for its recognition.  A stretch covered more often counts as this many.
  static constexpr std::uint32_t kMostSolid = (std::uint32_t{1} << 29) - 1;
  // Division covers are told apart only as none, one and more (2), all that any stage asks.
  static constexpr std::uint32_t kMostDivision = 2;

  CPlanarEdge() : solid(0), division(0), oblique(0) {}

  CDPoint a;
  CDPoint b;
  std::uint32_t line = 0;  // the line of the drawing it lies on: collinear edges share it
  std::uint32_t solid : 29;
  std::uint32_t division : 2;
  // On an oblique line, even where an end cutting it just off its line left a piece that is
  // horizontal or vertical.
  std::uint32_t oblique : 1;

  void SetCover(std::int64_t solidCount, std::int64_t divisionCount) {
    solid = static_cast<std::uint32_t>(std::clamp<std::int64_t>(solidCount, 0, kMostSolid)) &
            kMostSolid;
    division =
        static_cast<std::uint32_t>(std::clamp<std::int64_t>(divisionCount, 0, kMostDivision)) & 3u;
  }
  void AddCover(const CPlanarEdge& other) {
    SetCover(std::int64_t{solid} + other.solid, std::int64_t{division} + other.division);
  }
};

using CPlanarEdges = std::vector<CPlanarEdge>;

// A point where an edge of the drawing is to be cut.
struct CCut {
  std::uint32_t edge = 0;
  CDPoint at;
};

}  // namespace qx::faces
