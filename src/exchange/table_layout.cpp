/*
 * Places the area table and writes its rows, subtotals and column lines. ComputeLayout turns the
 * text metrics and the longest texts in outputRows into the column positions and the row step,
 * which the Append methods and the height functions then read. It therefore has to run after the
 * row texts are built and before anything is written. Heights are counted downwards from originY
 * in row steps, columns rightwards from originX.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "exchange/exchange_file.h"
#include "exchange/output_lines.h"
#include "exchange/output_metrics.h"
#include "exchange/table_positions.h"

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

// Subtotal rows are measured apart because their texts stand in columns of their own. A column
// without texts keeps length 0 and gets only the fixed padding ComputeLayout adds.
CColumnLengths MeasureColumns(const std::vector<CAreaRow>& rows) {
  CColumnLengths lengths;
  for (const CAreaRow& row : rows) {
    if (row.Kind() == kSubtotalRow) {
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

double Steps(std::size_t characters, double step) { return static_cast<double>(characters) * step; }

bool ShowsRawValues(const CQXDoc& document) { return document.Value(kShowRawValues) == 1; }

}  // namespace

// With originY 100 and rowStep 10, row 0 stands at 90 and row 3 at 60.
double FigureLineY(const CExchangeFile& exchange, std::size_t rowIndex) {
  return exchange.originY - static_cast<double>(rowIndex + 1) * exchange.rowStep;
}

// One step higher than FigureLineY for the same index: row 3 gives 70 in that example, the line of
// figure row 2.
double SubtotalLineY(const CExchangeFile& exchange, std::size_t rowIndex) {
  return exchange.originY - static_cast<double>(rowIndex) * exchange.rowStep;
}

// A fifth of a step below the subtotal's own line, so the rule stays clear of the line at the
// text: 68 for row 3 in the same example.
double RuleY(const CExchangeFile& exchange, std::size_t rowIndex) {
  return exchange.originY - (static_cast<double>(rowIndex) + 0.2) * exchange.rowStep;
}

// Equals FigureLineY of the last row, so four rows end at 60; without rows it is originY itself.
double TableBottomY(const CExchangeFile& exchange) {
  return exchange.originY - static_cast<double>(exchange.outputRows.size()) * exchange.rowStep;
}

void CExchangeFile::ComputeLayout(const CQXDoc& document) {
  const COutputMetrics metrics = OutputMetrics(*this, document);
  const double scale = metrics.scale;
  const double height = scale * metrics.textHeight;
  // Half a character's width and spacing, since lengths are counted in bytes: a two-byte character
  // takes two steps, one full advance.
  const double step = (scale * metrics.textWidth + scale * metrics.textSpacing) * 0.5;
  characterWidth = scale * metrics.textWidth;
  // The row pitch is a percentage of the text height: 150 with a height of 4 gives a step of 6.
  rowStep = document.Value(kRowPitch) * height * 0.01;
  halfTextHeight = height * 0.5;

  const CColumnLengths lengths = MeasureColumns(outputRows);
  labelX = originX + step * 0.5;
  formulaX = labelX + step * 5;
  // Each position builds on the one before, so the order of these lines matters. The formula's
  // length is added behind formulaX, but the product and subtotal lengths are added before their
  // own positions. With a step of 2, a longest formula of 10 bytes puts equalsX 26 to the right of
  // formulaX.
  equalsX = formulaX + Steps(lengths.formula + 3, step);
  productX = equalsX + Steps(lengths.product + 5, step);
  rawProductX = productX + Steps(lengths.rawProduct + 3, step);
  // Without raw values the subtotal column moves up to the product column; rawProductX is still
  // computed, but nothing is drawn there.
  const double beforeSubtotal = ShowsRawValues(document) ? rawProductX : productX;
  subtotalX = beforeSubtotal + Steps(lengths.subtotal + 6, step);
  rawSubtotalX = subtotalX + Steps(lengths.rawSubtotal + 3, step);
}

void CExchangeFile::AppendTableLine(COutputLines& lines, std::size_t rowIndex,
                                    const CQXDoc& document) const {
  const CAreaRow& row = outputRows[rowIndex];
  const double y = FigureLineY(*this, rowIndex);
  const bool raw = ShowsRawValues(document);
  lines.Add(kFormulaColour);
  AddHorizontalTextLine(lines, formulaX, y, row.formulaText);
  AddHorizontalTextLine(lines, equalsX, y, "=");
  lines.Add(kAreaColour);
  AddHorizontalTextLine(lines, productX, y, row.productText);
  if (raw) AddHorizontalTextLine(lines, rawProductX, y, row.rawProductText);
  lines.Add(kGuideLineType);
  AddSegmentLine(lines, originX - characterWidth, y, characterWidth + productX, y);
  // The second segment begins exactly where the first ends, so the line under the row runs on
  // through the raw column.
  if (raw) {
    AddSegmentLine(lines, characterWidth + productX, y, characterWidth + rawProductX, y);
  }
  lines.Add(kSolidLineType);
}

// Draws on the line of the row before: the guide line starts where that figure's first segment
// ended, and the solid rule below spans the table from its left edge.
void CExchangeFile::AppendSubtotalBlock(COutputLines& lines, std::size_t rowIndex,
                                        const CQXDoc& document) const {
  const CAreaRow& row = outputRows[rowIndex];
  const double y = SubtotalLineY(*this, rowIndex);
  const double rule = RuleY(*this, rowIndex);
  const double subtotalEnd = characterWidth + subtotalX;
  lines.Add(kAreaColour);
  AddHorizontalTextLine(lines, subtotalX, y, row.productText);
  lines.Add(kGuideLineType);
  AddSegmentLine(lines, characterWidth + productX, y, subtotalEnd, y);
  lines.Add(kSolidLineType);
  AddSegmentLine(lines, originX - characterWidth, rule, subtotalEnd, rule);
  // The raw part only lengthens both lines from subtotalEnd, so the rule stays unbroken.
  if (!ShowsRawValues(document)) return;
  const double rawEnd = characterWidth + rawSubtotalX;
  lines.Add(kGuideLineType);
  AddHorizontalTextLine(lines, rawSubtotalX, y, row.rawProductText);
  AddSegmentLine(lines, subtotalEnd, y, rawEnd, y);
  lines.Add(kSolidLineType);
  AddSegmentLine(lines, subtotalEnd, rule, rawEnd, rule);
}

// The "=" gets no column line. The lines reach down to TableBottomY, so outputRows must still hold
// the rows when this runs.
void CExchangeFile::AppendTableFrame(COutputLines& lines,
                                     const CQXDoc& document) const {
  std::vector<double> columns = {originX, formulaX, productX, subtotalX};
  if (ShowsRawValues(document)) {
    columns.push_back(rawProductX);
    columns.push_back(rawSubtotalX);
  }
  const double bottom = TableBottomY(*this);
  lines.Add(kGuideLineType);
  for (const double x : columns) AddSegmentLine(lines, x, originY, x, bottom);
  lines.Add(kSolidLineType);
}

}  // namespace qx
