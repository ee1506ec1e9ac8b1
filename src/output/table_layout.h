#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "areas/area_row.h"
#include "drawing/drawing.h"
#include "settings/run_settings.h"

namespace qx {

// The captions of the heading row over the label, formula, area and subtotal columns, and of
// the grand total in the label column, in code page 932: 記号, 計算式, 面積(㎡), 小計(㎡); 合計.
struct CTableCaptions {
  std::string_view label;
  std::string_view formula;
  std::string_view area;
  std::string_view subtotal;
  std::string_view grandTotal;
};
inline constexpr CTableCaptions kTableCaptions = {"\x8b\x4c\x8d\x86", "\x8c\x76\x8e\x5a\x8e\xae",
                                                  "\x96\xca\x90\xcf(\x87\x75)",
                                                  "\x8f\xac\x8c\x76(\x87\x75)", "\x8d\x87\x8c\x76"};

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

// The columns are as wide as the longest text of the rows (formula texts included).
CTableLayout ComputeTableLayout(const CDrawing& drawing, const std::vector<CAreaRow>& rows,
                                const CRunSettings& settings);

// Heights in the area table, by row index (total rows count like figure rows), below the
// heading row when there is one.  A total row stands on the line of the row before it, so every
// layer ends with an empty line, and the grand total stands on the last layer's.
double FigureLineY(const CTableLayout& layout, std::size_t rowIndex);
double SubtotalLineY(const CTableLayout& layout, std::size_t rowIndex);
double RuleY(const CTableLayout& layout, std::size_t rowIndex);
double TableBottomY(const CTableLayout& layout);
double HeadingLineY(const CTableLayout& layout);

}  // namespace qx
