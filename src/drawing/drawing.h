#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "figures/segment.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

namespace qx {

constexpr char kInputFileName[] = "temp.txt";
constexpr std::size_t kWalkedLayers = 16;  // layers 0 to 15; the host's layer 16 is never walked

// A header value the host may set more than once: the value of its first line, which the output
// writes back, and the value of its latest line, which the segments after it take.
struct CStateText {
  std::string first;
  std::string current;
};

// What QX keeps of "temp.txt": the host's header values and each walked layer's segments.
struct CDrawing {
  double originX = 0.0;
  double originY = 0.0;
  std::string firstTextKind;  // "cn" and "lc": only their first line counts
  std::string firstLineColor;
  CStateText lineType;  // "lt"
  CStateText layer;     // "ly"
  std::int32_t layerGroup = 0;
  std::array<std::int32_t, 16> scales{};
  std::array<double, 11> textSpacing{};  // by text kind 1 to 10
  std::array<double, 11> textHeight{};
  std::array<double, 11> textWidth{};
  // Every segment of the layer in file order, solid and division; and the division ones again.
  std::array<CSegmentList, kWalkedLayers> layerSegments;
  std::array<CSegmentList, kWalkedLayers> layerDivisionLines;
  // Segments on layer 16: counted, since nothing reads them.
  std::size_t unwalkedSegmentCount = 0;
};

// Reads "temp.txt" into `drawing`.  False (after a message box) when it cannot be opened or read;
// what was read before a read error stays.
bool ReadDrawing(IFileSystem& files, IMessageBox& messages, CDrawing& drawing);

}  // namespace qx
