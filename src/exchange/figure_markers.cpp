#include <cstdint>
#include <string>
#include <vector>

#include "exchange/exchange_file.h"
#include "exchange/output_lines.h"
#include "exchange/table_positions.h"
#include "numbers/conversions.h"

namespace qx {

// The label with its circle at the figure and again in the table's first column; the stored
// label option then names the label the next figure would get, for a later "/T" run.
void CExchangeFile::AppendMarkerBlock(COutputLines& lines, std::int32_t figureNumber,
                                      std::size_t rowIndex, CQXDoc& document) const {
  const CAreaRow& row = outputRows[rowIndex];
  const double radius = document.Value(kMarkerSize) * halfTextHeight * 0.01;
  const double tableY = FigureLineY(*this, rowIndex) + halfTextHeight;
  const std::string label = LabelText(figureNumber);
  lines.Add(kLabelColour);
  lines.Add(kSolidLineType);
  AddHorizontalTextLine(lines, row.centreX, row.centreY, label);
  AddCircleLine(lines, row.centreX, row.centreY, radius);
  AddHorizontalTextLine(lines, labelX, tableY, label);
  AddCircleLine(lines, labelX, tableY, radius);
  document.settingNames[kLabelOption] = "/N" + LabelText(Wrap32(figureNumber + std::int64_t{1}));
}

}  // namespace qx
