/*
 * Writes the area table as text and segment lines at the positions held in the layout, so the
 * layout must be computed before any of this runs. Figure rows, total rows, the heading and the
 * column lines each have their own method, and all share the layout's character width as overhang.
 * Every method that switches to the guide line type puts the solid one back before it returns,
 * which the heading's rule relies on since it sets no line type itself.
 */
#include <cstddef>
#include <vector>

#include "output/area_output_writer.h"
#include "output/output_lines.h"
#include "output/table_layout.h"

namespace qx {

void CAreaOutputWriter::AppendTableLine(COutputLines& lines, std::size_t rowIndex) const {
  const CAreaRow& row = rows_[rowIndex];
  const double y = FigureLineY(layout_, rowIndex);
  const bool raw = layout_.showRawValues;
  lines.Add(kFormulaColour);
  AddHorizontalTextLine(lines, layout_.formulaX, y, row.formulaText);
  AddHorizontalTextLine(lines, layout_.equalsX, y, "=");
  lines.Add(kAreaColour);
  AddHorizontalTextLine(lines, layout_.productX, y, row.productText);
  if (raw) AddHorizontalTextLine(lines, layout_.rawProductX, y, row.rawProductText);
  lines.Add(kGuideLineType);
  const double width = layout_.characterWidth;
  // With raw values a second segment starts exactly where this one ends, so the guide runs on
  // unbroken.
  AddSegmentLine(lines, layout_.originX - width, y, width + layout_.productX, y);
  if (raw) AddSegmentLine(lines, width + layout_.productX, y, width + layout_.rawProductX, y);
  lines.Add(kSolidLineType);
}

void CAreaOutputWriter::AppendSubtotalBlock(COutputLines& lines, std::size_t rowIndex) const {
  const CAreaRow& row = rows_[rowIndex];
  // This is the line of the row before: with origin 100, row step 10 and no heading, total row 3
  // stands at 70, as figure row 2 does, and its rule at 68.
  const double y = SubtotalLineY(layout_, rowIndex);
  const double rule = RuleY(layout_, rowIndex);
  const double width = layout_.characterWidth;
  const double subtotalEnd = width + layout_.subtotalX;
  lines.Add(kAreaColour);
  if (row.Kind() == kGrandTotalRow) {
    AddHorizontalTextLine(lines, layout_.labelX, y, captions_.grandTotal);
  }
  AddHorizontalTextLine(lines, layout_.subtotalX, y, row.productText);
  lines.Add(kGuideLineType);
  AddSegmentLine(lines, width + layout_.productX, y, subtotalEnd, y);
  lines.Add(kSolidLineType);
  AddSegmentLine(lines, layout_.originX - width, rule, subtotalEnd, rule);
  if (!layout_.showRawValues) return;
  const double rawEnd = width + layout_.rawSubtotalX;
  lines.Add(kGuideLineType);
  AddHorizontalTextLine(lines, layout_.rawSubtotalX, y, row.rawProductText);
  AddSegmentLine(lines, subtotalEnd, y, rawEnd, y);
  lines.Add(kSolidLineType);
  AddSegmentLine(lines, subtotalEnd, rule, rawEnd, rule);
}

// The captions stand where the texts of their columns start, above a rule across the table.
void CAreaOutputWriter::AppendHeadingBlock(COutputLines& lines) const {
  const double y = HeadingLineY(layout_);
  const double width = layout_.characterWidth;
  lines.Add(kFormulaColour);
  AddHorizontalTextLine(lines, layout_.labelX, y, captions_.label);
  AddHorizontalTextLine(lines, layout_.formulaX, y, captions_.formula);
  AddHorizontalTextLine(lines, layout_.productX, y, captions_.area);
  AddHorizontalTextLine(lines, layout_.subtotalX, y, captions_.subtotal);
  const double end = width + (layout_.showRawValues ? layout_.rawSubtotalX : layout_.subtotalX);
  // Equals RuleY for row 0 when the heading row is present: 1.2 row steps below the origin.
  const double rule = y - 0.2 * layout_.rowStep;
  AddSegmentLine(lines, layout_.originX - width, rule, end, rule);
}

void CAreaOutputWriter::AppendTableFrame(COutputLines& lines) const {
  std::vector<double> columns = {layout_.originX, layout_.formulaX, layout_.productX,
                                 layout_.subtotalX};
  if (layout_.showRawValues) {
    columns.push_back(layout_.rawProductX);
    columns.push_back(layout_.rawSubtotalX);
  }
  // One row step below the last total's text, so the column lines pass its rule.
  const double bottom = TableBottomY(layout_);
  lines.Add(kGuideLineType);
  for (const double x : columns) AddSegmentLine(lines, x, layout_.originY, x, bottom);
  lines.Add(kSolidLineType);
}

}  // namespace qx
