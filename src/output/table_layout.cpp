#include "output/table_layout.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "output/output_metrics.h"

namespace qx {
namespace {

// The longest texts of each column, in bytes: the host's texts advance one step per byte.
struct CColumnLengths {
  std::size_t formula = 0;
  std::size_t product = 0;
  std::size_t rawProduct = 0;
  std::size_t subtotal = 0;
  std::size_t rawSubtotal = 0;
};

CColumnLengths MeasureColumns(const std::vector<CAreaRow>& rows) {
  CColumnLengths lengths;
  for (const CAreaRow& row : rows) {
    if (row.IsTotal()) {
      lengths.subtotal = std::max(lengths.subtotal, row.productText.size());
      lengths.rawSubtotal = std::max(lengths.rawSubtotal, row.rawProductText.size());
    } else {
      lengths.formula = std::max(lengths.formula, row.formulaText.size());
      lengths.product = std::max(lengths.product, row.productText.size());
      lengths.rawProduct = std::max(lengths.rawProduct, row.rawProductText.size());
    }
  }
  return lengths;
}

// A length that makes a gap of itself and `steps` steps, widened where a caption at the gap's
// start needs its bytes and one step more (never narrowed, whatever the caption's length).
std::size_t WithRoomFor(const std::string& caption, std::size_t length, std::size_t steps) {
  return std::max(length + steps, caption.size() + 1) - steps;
}

// A caption needs its bytes and one step before the next column's line; the column before the
// subtotals ends where the captions of the area and of the subtotal need it to.
void MakeRoomForCaptions(CColumnLengths& lengths, const CTableCaptions& captions,
                         bool showRawValues) {
  if (showRawValues) {
    lengths.rawProduct = WithRoomFor(captions.area, lengths.rawProduct, 3);
  } else {
    lengths.subtotal = WithRoomFor(captions.area, lengths.subtotal, 6);
  }
  lengths.rawSubtotal = WithRoomFor(captions.subtotal, lengths.rawSubtotal, 3);
}

double Steps(std::size_t characters, double step) { return static_cast<double>(characters) * step; }

// Each position builds on the one before, so the order matters. With originX 0, step 10 and a
// longest formula of 8 bytes, labelX is 5, formulaX 55 and equalsX 55 + 11 * 10 = 165.
void PlaceColumns(CTableLayout& layout, const CColumnLengths& lengths, double step) {
  layout.labelX = layout.originX + step * 0.5;
  layout.formulaX = layout.labelX + step * 5;
  layout.equalsX = layout.formulaX + Steps(lengths.formula + 3, step);
  layout.productX = layout.equalsX + Steps(lengths.product + 5, step);
  layout.rawProductX = layout.productX + Steps(lengths.rawProduct + 3, step);
  // Without raw values the subtotal column follows the product column directly, leaving no gap for
  // the hidden one.
  const double beforeSubtotal = layout.showRawValues ? layout.rawProductX : layout.productX;
  layout.subtotalX = beforeSubtotal + Steps(lengths.subtotal + 6, step);
  layout.rawSubtotalX = layout.subtotalX + Steps(lengths.rawSubtotal + 3, step);
}

}  // namespace

double FigureLineY(const CTableLayout& layout, std::size_t rowIndex) {
  return layout.originY - static_cast<double>(rowIndex + layout.headingRows + 1) * layout.rowStep;
}

double SubtotalLineY(const CTableLayout& layout, std::size_t rowIndex) {
  return layout.originY - static_cast<double>(rowIndex + layout.headingRows) * layout.rowStep;
}

double RuleY(const CTableLayout& layout, std::size_t rowIndex) {
  const auto line = static_cast<double>(rowIndex + layout.headingRows);
  return layout.originY - (line + 0.2) * layout.rowStep;
}

double TableBottomY(const CTableLayout& layout) {
  const auto lines = static_cast<double>(layout.rowCount + layout.headingRows);
  return layout.originY - lines * layout.rowStep;
}

double HeadingLineY(const CTableLayout& layout) { return layout.originY - layout.rowStep; }

CTableLayout ComputeTableLayout(const CDrawing& drawing, const std::vector<CAreaRow>& rows,
                                const CRunSettings& settings, const CTableCaptions& captions) {
  const COutputMetrics metrics = OutputMetrics(drawing, settings);
  const double scale = metrics.scale;
  const double height = scale * metrics.textHeight;
  const double step = (scale * metrics.textWidth + scale * metrics.textSpacing) * 0.5;
  CTableLayout layout;
  layout.originX = drawing.originX;
  layout.originY = drawing.originY;
  layout.rowCount = rows.size();
  layout.scale = metrics.scale;
  layout.showRawValues = settings.showRawValues;
  layout.characterWidth = scale * metrics.textWidth;
  layout.rowStep = settings.rowPitch * height * 0.01;
  layout.halfTextHeight = height * 0.5;
  layout.headingRows = settings.tableHeadings ? 1 : 0;
  CColumnLengths lengths = MeasureColumns(rows);
  if (layout.headingRows != 0) MakeRoomForCaptions(lengths, captions, layout.showRawValues);
  PlaceColumns(layout, lengths, step);
  return layout;
}

}  // namespace qx
