#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "figures/layer_key.h"
#include "figures/segment.h"

namespace qx {

constexpr char kInputFileName[] = "temp.txt";

// A header value the host may set more than once: the value of its first line, which the output
// writes back, and the value of its latest line, which the segments after it take.
struct CStateText {
  std::string first;
  std::string current;
};

// One (group, layer) entry per walked layer of each layer group.
template <typename T>
using ByLayerOfGroup = std::array<std::array<T, kWalkedLayers>, kLayerGroupCount>;

// What QX keeps of "temp.txt": the host's header values and each walked layer's segments.
struct CDrawing {
  double originX = 0.0;
  double originY = 0.0;
  std::string firstTextKind;  // "cn" and "lc": only their first line counts
  std::string firstLineColor;
  CStateText lineType;          // "lt"
  CStateText layer;             // "ly"
  std::int32_t layerGroup = 0;  // of the first "lg" line: the writer sizes its texts by its scale
  std::array<std::int32_t, 16> scales{};
  std::array<double, 11> textSpacing{};  // by text kind 1 to 10
  std::array<double, 11> textHeight{};
  std::array<double, 11> textWidth{};
  // Every segment of a group's layer in file order, solid and division.  Each "lg" line
  // switches the group of the segments after it.
  ByLayerOfGroup<CSegmentList> layerSegments;
  // Segments on layer 16: counted, since nothing reads them.
  std::size_t unwalkedSegmentCount = 0;

  // Whether segments of the walked layers lie in more than one group: only then do the output
  // and the messages name groups, so a drawing of one group reads as it always has.
  bool severalGroups = false;

  const CSegmentList& SegmentsOf(const CLayerKey& key) const {
    return layerSegments[key.group][key.layer];
  }
};

}  // namespace qx
