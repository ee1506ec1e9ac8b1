#pragma once

#include <cstddef>

namespace qx {

constexpr std::size_t kLayerGroupCount = 16;  // the host's layer groups 0 to 15
constexpr std::size_t kWalkedLayers = 16;     // layers 0 to 15; the host's layer 16 is never walked

// Where a figure's lines were drawn: figures are found per layer of each layer group, and lines
// of different groups never meet (a storey per group may be drawn over another).
struct CLayerKey {
  std::size_t group = 0;
  std::size_t layer = 0;

  friend bool operator==(const CLayerKey& a, const CLayerKey& b) {
    return a.group == b.group && a.layer == b.layer;
  }
};

}  // namespace qx
