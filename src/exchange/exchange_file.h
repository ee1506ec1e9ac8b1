#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "areas/area_row.h"
#include "figures/segment.h"
#include "figures/shape_finder.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "settings/qx_doc.h"

namespace qx {

constexpr char kInputFileName[] = "temp.txt";
constexpr char kOutputFileName[] = "jwc_temp.txt";
constexpr std::size_t kLayerEntries = 17;  // layers 0 to 15, and 16 which is never walked

// The host's exchange file: what the reader keeps of "temp.txt", and the writer of
// "jwc_temp.txt" (the area output or the error report).
class CExchangeFile {
 public:
  // ---- input: header values and per-layer segment lists -------------------------------------
  // Reads "temp.txt".  False (after a message box) when it cannot be opened or read; what was
  // read before a read error stays.
  bool Read(IFileSystem& files, IMessageBox& messages);

  double originX = 0.0;
  double originY = 0.0;
  std::array<std::string, 2> textKind;
  std::array<std::string, 2> lineType;
  std::array<std::string, 2> lineColor;
  std::array<std::string, 2> layer;
  std::int32_t layerGroup = 0;
  std::array<std::int32_t, 16> scales{};
  std::array<double, 11> textSpacing{};  // by text kind 1 to 10
  std::array<double, 11> textHeight{};
  std::array<double, 11> textWidth{};
  std::vector<CSegmentList> layerSegments;
  std::vector<CSegmentList> layerDivisionLines;

  // ---- output ---------------------------------------------------------------------------------
  // Writes the area output from the run's rows (`firstArgument` selects the labels) and
  // stores the label option and the side-length text kind in the settings table.
  FileResult WriteResult(CAreaRowList& areaRows, CQXDoc& document,
                         const std::string& firstArgument, IFileSystem& files);
  // Tells the user, then writes the error report that marks the layer's leftover solid segments.
  FileResult WriteErrorReport(int layerIndex, int count, const CShapeFinder& finder,
                              CQXDoc& document, IMessageBox& messages, IFileSystem& files);

  std::int32_t labelStart = -2;
  std::string optionText;
  double rowStep = 0.0;
  double labelX = 0.0;
  double formulaX = 0.0;
  double equalsX = 0.0;
  double productX = 0.0;
  double rawProductX = 0.0;
  double subtotalX = 0.0;
  double rawSubtotalX = 0.0;
  double halfTextHeight = 0.0;
  CSegmentList leftoverSegments;
  std::vector<CAreaRow> outputRows;
};

}  // namespace qx
