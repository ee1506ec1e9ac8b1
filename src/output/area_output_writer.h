#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "areas/area_row.h"
#include "areas/sheet_texts.h"
#include "drawing/drawing.h"
#include "output/area_output.h"
#include "output/labels.h"
#include "output/output_lines.h"
#include "output/table_layout.h"
#include "settings/run_settings.h"

namespace qx {

// The blocks of the area output, in the order the file holds them.  Lives for one write; the
// settings the output changes collect in `written`.  The blocks of the rows depend on the row,
// its index and its figure number alone, so ranges of them can be written on several threads.
class CAreaOutputWriter {
 public:
  CAreaOutputWriter(const CDrawing& drawing, const std::vector<CAreaRow>& rows,
                    const std::vector<CDivisionLine>& divisionLines, const CRunSettings& settings,
                    const CTableCaptions& captions, const CLabels& labels,
                    CWrittenSettings& written);

  void AppendOutputLines(COutputLines& lines, unsigned threads = 1);

  void AppendDivisionLines(COutputLines& lines) const;
  void AppendFigureBlocks(COutputLines& lines, std::int32_t figureNumber,
                          std::size_t rowIndex) const;
  void AppendMarkerBlock(COutputLines& lines, std::int32_t figureNumber,
                         std::size_t rowIndex) const;
  void AppendTableLine(COutputLines& lines, std::size_t rowIndex) const;
  void AppendSubtotalBlock(COutputLines& lines, std::size_t rowIndex) const;
  void AppendHeadingBlock(COutputLines& lines) const;
  void AppendTableFrame(COutputLines& lines) const;
  void AppendSideLengthBlock(COutputLines& lines, const CAreaRow& row) const;

 private:
  // The blocks of every row, on up to `threads` threads; the number of figures among them.
  std::int32_t AppendRowBlocks(COutputLines& lines, unsigned threads) const;
  // The blocks of rows [begin, end), whose figures are numbered on after `figureNumber`; the
  // number of the last one.
  std::int32_t AppendRows(COutputLines& lines, std::size_t begin, std::size_t end,
                          std::int32_t figureNumber) const;
  // The two settings the output names, decided once for all rows: the side-length text kind
  // before the first side length, the label option after the last figure.
  void DecideSideTextKind();
  void RememberNextLabel(std::int32_t figureNumber);

  // In a drawing of several layer groups whose output layer follows the input, what is drawn at
  // a figure goes to the figure's own group and layer, so hiding a storey hides its labels too.
  bool DrawsAtFiguresOwnLayer() const;
  bool IsTableLayer(const CLayerKey& key) const;
  void AppendTableLayerLines(COutputLines& lines) const;
  void AppendFigureLayerLines(COutputLines& lines, const CAreaRow& row) const;
  void AppendLayerLines(COutputLines& lines, const CLayerKey& key) const;
  void AppendLabelAtFigure(COutputLines& lines, const std::string& label,
                           const CAreaRow& row) const;
  void AppendLabelInTable(COutputLines& lines, const std::string& label,
                          std::size_t rowIndex) const;

  const CDrawing& drawing_;
  const std::vector<CAreaRow>& rows_;
  const std::vector<CDivisionLine>& divisionLines_;
  const CRunSettings& settings_;
  const CTableCaptions& captions_;
  const CLabels& labels_;
  const CTableLayout layout_;
  const bool ownLayers_;  // asked once, not at every figure
  CWrittenSettings& written_;
};

}  // namespace qx
