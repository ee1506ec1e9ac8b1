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
// settings the blocks change collect in `written`.
class CAreaOutputWriter {
 public:
  CAreaOutputWriter(const CDrawing& drawing, const std::vector<CAreaRow>& rows,
                    const std::vector<CDivisionLine>& divisionLines, const CRunSettings& settings,
                    const CTableCaptions& captions, const CLabels& labels,
                    CWrittenSettings& written);

  void AppendOutputLines(COutputLines& lines);

  void AppendDivisionLines(COutputLines& lines) const;
  void AppendFigureBlocks(COutputLines& lines, std::int32_t figureNumber, std::size_t rowIndex);
  void AppendMarkerBlock(COutputLines& lines, std::int32_t figureNumber, std::size_t rowIndex);
  void AppendTableLine(COutputLines& lines, std::size_t rowIndex) const;
  void AppendSubtotalBlock(COutputLines& lines, std::size_t rowIndex) const;
  void AppendHeadingBlock(COutputLines& lines) const;
  void AppendTableFrame(COutputLines& lines) const;
  void AppendSideLengthBlock(COutputLines& lines, const CAreaRow& row);

 private:
  // In a drawing of several layer groups whose output layer follows the input, what is drawn at
  // a figure goes to the figure's own group and layer, so hiding a storey hides its labels too.
  bool DrawsAtFiguresOwnLayer() const;
  bool IsTableLayer(const CLayerKey& key) const;
  void AppendTableLayerLines(COutputLines& lines) const;
  void AppendFigureLayerLines(COutputLines& lines, const CAreaRow& row) const;
  void AppendLayerLines(COutputLines& lines, const CLayerKey& key) const;
  void AppendLabelAtFigure(COutputLines& lines, const std::string& label, const CAreaRow& row);
  void AppendLabelInTable(COutputLines& lines, const std::string& label, std::size_t rowIndex);
  void RememberNextLabel(std::int32_t figureNumber);

  const CDrawing& drawing_;
  const std::vector<CAreaRow>& rows_;
  const std::vector<CDivisionLine>& divisionLines_;
  const CRunSettings& settings_;
  const CTableCaptions& captions_;
  const CLabels& labels_;
  const CTableLayout layout_;
  CWrittenSettings& written_;
};

}  // namespace qx
