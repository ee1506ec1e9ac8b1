#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "areas/area_row.h"
#include "exchange/output_lines.h"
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
  // Commands whose first line has been taken; later lines of "lg", "lc" and "cn" are not
  // header lines, and later "ly" and "lt" lines change only the current value.
  bool layerGroupTaken = false;
  bool layerTaken = false;
  bool lineColorTaken = false;
  bool lineTypeTaken = false;
  bool textKindTaken = false;

  // ---- output ---------------------------------------------------------------------------------
  // Writes the area output from the run's rows (`firstArgument` selects the labels) and
  // stores the label option and the side-length text kind in the settings table.  When the
  // file cannot be written both settings keep the values they had.
  FileResult WriteResult(CAreaRowList& areaRows, CQXDoc& document,
                         const std::string& firstArgument, IFileSystem& files);
  // Tells the user, then writes the error report that marks the layer's leftover solid segments.
  FileResult WriteErrorReport(int layerIndex, int count, const CShapeFinder& finder,
                              CQXDoc& document, IMessageBox& messages, IFileSystem& files);

  // The steps of WriteResult, in its order.
  void BuildFormulaTexts(const CQXDoc& document);
  void ReadLabelOption(const std::string& firstArgument, const CQXDoc& document);
  void ComputeLayout(const CQXDoc& document);
  FileResult WriteOutputFile(CQXDoc& document, IFileSystem& files);

  // The label of figure number `figureNumber` (1 for the run's first figure).
  std::string LabelText(std::int32_t figureNumber) const;

  // The lines of the output file, and its blocks.
  void AppendOutputLines(COutputLines& lines, CQXDoc& document) const;
  void AppendMarkerBlock(COutputLines& lines, std::int32_t figureNumber,
                         std::size_t rowIndex, CQXDoc& document) const;
  void AppendTableLine(COutputLines& lines, std::size_t rowIndex,
                       const CQXDoc& document) const;
  void AppendSubtotalBlock(COutputLines& lines, std::size_t rowIndex,
                           const CQXDoc& document) const;
  void AppendTableFrame(COutputLines& lines, const CQXDoc& document) const;
  void AppendSideLengthBlock(COutputLines& lines, const CAreaRow& row,
                             CQXDoc& document) const;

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
  double characterWidth = 0.0;  // how far the horizontal lines reach beyond their columns
  CSegmentList leftoverSegments;
  std::vector<CAreaRow> outputRows;
};

}  // namespace qx
