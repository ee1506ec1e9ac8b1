#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "areas/area_row.h"
#include "areas/sheet_texts.h"
#include "drawing/drawing.h"
#include "settings/run_settings.h"

namespace qx {

// Where the area table stands: its origin, its row pitch and the left end of each column, all
// in host units, and the sizes of its texts.
struct CTableLayout {
  double originX = 0.0;
  double originY = 0.0;
  std::size_t rowCount = 0;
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
  std::int32_t scale = 0;
  bool showRawValues = false;
  std::size_t headingRows = 0;  // 1 when a row of column captions stands above the first row
};

// The columns are as wide as the longest text of the rows (formula texts included), and of the
// captions where the heading row stands.
CTableLayout ComputeTableLayout(const CDrawing& drawing, const std::vector<CAreaRow>& rows,
                                const CRunSettings& settings, const CTableCaptions& captions);

// Heights in the area table, by row index (total rows count like figure rows), below the
// heading row when there is one.  A total row stands on the line of the row before it, so every
// layer ends with an empty line, and the grand total stands on the last layer's.
double FigureLineY(const CTableLayout& layout, std::size_t rowIndex);
double SubtotalLineY(const CTableLayout& layout, std::size_t rowIndex);
double RuleY(const CTableLayout& layout, std::size_t rowIndex);
double TableBottomY(const CTableLayout& layout);
double HeadingLineY(const CTableLayout& layout);

}  // namespace qx
