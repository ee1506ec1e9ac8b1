#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "areas/area_row.h"
#include "drawing/drawing.h"
#include "output/area_output.h"
#include "output/labels.h"
#include "output/output_lines.h"
#include "output/table_layout.h"
#include "settings/qx_doc.h"

namespace qx {

// The blocks of the area output, in the order the file holds them.  Lives for one write; the
// settings the blocks change collect in `written`.
class CAreaOutputWriter {
 public:
  CAreaOutputWriter(const CDrawing& drawing, const std::vector<CAreaRow>& rows,
                    const std::vector<CDivisionLine>& divisionLines, const CQXDoc& document,
                    const CLabels& labels, CWrittenSettings& written);

  void AppendOutputLines(COutputLines& lines);

  void AppendDivisionLines(COutputLines& lines) const;
  void AppendMarkerBlock(COutputLines& lines, std::int32_t figureNumber, std::size_t rowIndex);
  void AppendTableLine(COutputLines& lines, std::size_t rowIndex) const;
  void AppendSubtotalBlock(COutputLines& lines, std::size_t rowIndex) const;
  void AppendTableFrame(COutputLines& lines) const;
  void AppendSideLengthBlock(COutputLines& lines, const CAreaRow& row);

 private:
  const CDrawing& drawing_;
  const std::vector<CAreaRow>& rows_;
  const std::vector<CDivisionLine>& divisionLines_;
  const CQXDoc& document_;
  const CLabels& labels_;
  const CTableLayout layout_;
  CWrittenSettings& written_;
};

}  // namespace qx
