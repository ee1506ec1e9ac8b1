#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "figures/faces/planar_edges.h"

namespace qx::faces {

// The lines of obliques found so far, by a key of their direction and their offset, so that the
// lines an oblique may lie on are found among few: a line within the oblique reach of both of
// its ends has nearly its direction and, near it, nearly its offset.
class CObliqueLineKeys {
 public:
  explicit CObliqueLineKeys(const CDPoint& origin) : origin_(origin) {}

  void Add(const CPlanarEdge& line, std::uint32_t id);

  // Every line added whose key is near enough to the key of `edge` (of length `length`) for
  // both of its ends to lie within the reach of it; some others too.
  void Near(const CPlanarEdge& edge, double length, std::vector<std::uint32_t>& found) const;

 private:
  struct CKey {
    double angle;   // of the direction, in [-pi/2, pi/2)
    double offset;  // of the line from the origin, across that direction
  };
  CKey KeyOf(const CPlanarEdge& edge) const;
  void Search(double angle0, double angle1, double offset0, double offset1,
              std::vector<std::uint32_t>& found) const;

  CDPoint origin_;
  std::multimap<std::pair<long long, double>, std::uint32_t> lines_;  // by angle bin, offset
};

}  // namespace qx::faces
