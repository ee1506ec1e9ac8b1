#include <cstdint>
#include <string>
#include <vector>

#include "numbers/conversions.h"
#include "output/area_output_writer.h"
#include "output/output_lines.h"

namespace qx {

// The label with its circle at the figure and again in the table's first column; the stored
// label option then names the label the next figure would get, for a later "/T" run.
void CAreaOutputWriter::AppendMarkerBlock(COutputLines& lines, std::int32_t figureNumber,
                                          std::size_t rowIndex) {
  const CAreaRow& row = rows_[rowIndex];
  const double radius = document_.Value(kMarkerSize) * layout_.halfTextHeight * 0.01;
  const double tableY = FigureLineY(layout_, rowIndex) + layout_.halfTextHeight;
  const std::string label = labels_.LabelText(figureNumber);
  lines.Add(kLabelColour);
  lines.Add(kSolidLineType);
  AddHorizontalTextLine(lines, row.centreX, row.centreY, label);
  AddCircleLine(lines, row.centreX, row.centreY, radius);
  AddHorizontalTextLine(lines, layout_.labelX, tableY, label);
  AddCircleLine(lines, layout_.labelX, tableY, radius);
  written_.labelOption = "/N" + labels_.LabelText(Wrap32(figureNumber + std::int64_t{1}));
}

}  // namespace qx
