#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "areas/area_row.h"
#include "drawing/drawing.h"
#include "settings/qx_doc.h"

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
};

// The columns are as wide as the longest text of the rows (formula texts included).
CTableLayout ComputeTableLayout(const CDrawing& drawing, const std::vector<CAreaRow>& rows,
                                const CQXDoc& document);

// Heights in the area table, by row index (subtotal rows count like figure rows).  A subtotal
// row stands on the line of the row before it, so every layer ends with an empty line.
double FigureLineY(const CTableLayout& layout, std::size_t rowIndex);
double SubtotalLineY(const CTableLayout& layout, std::size_t rowIndex);
double RuleY(const CTableLayout& layout, std::size_t rowIndex);
double TableBottomY(const CTableLayout& layout);

}  // namespace qx
