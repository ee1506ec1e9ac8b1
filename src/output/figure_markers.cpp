#include <cstdint>
#include <string>
#include <vector>

#include "numbers/conversions.h"
#include "output/area_output_writer.h"
#include "output/output_lines.h"

namespace qx {

bool CAreaOutputWriter::DrawsAtFiguresOwnLayer() const { return ownLayers_; }

bool CAreaOutputWriter::IsTableLayer(const CLayerKey& key) const {
  return IntToCodeText(static_cast<std::int32_t>(key.group)) ==
             IntToCodeText(drawing_.layerGroup) &&
         IntToCodeText(static_cast<std::int32_t>(key.layer)) == drawing_.layer.first;
}

// The group and layer the table is drawn on: the first group's, on the output layer.
void CAreaOutputWriter::AppendTableLayerLines(COutputLines& lines) const {
  lines.Add("lg" + IntToCodeText(drawing_.layerGroup));
  lines.Add("ly" + drawing_.layer.first);
}

void CAreaOutputWriter::AppendFigureLayerLines(COutputLines& lines, const CAreaRow& row) const {
  AppendLayerLines(lines, row.layerKey);
}

void CAreaOutputWriter::AppendLayerLines(COutputLines& lines, const CLayerKey& key) const {
  lines.Add("lg" + IntToCodeText(static_cast<std::int32_t>(key.group)));
  lines.Add("ly" + IntToCodeText(static_cast<std::int32_t>(key.layer)));
}

// A figure's label, its table line and its side lengths; what stands at the figure goes first
// to the figure's own layer where the output asks for it.
void CAreaOutputWriter::AppendFigureBlocks(COutputLines& lines, std::int32_t figureNumber,
                                           std::size_t rowIndex) const {
  const CAreaRow& row = rows_[rowIndex];
  const bool showSideLengths = settings_.showSideLengths;
  if (!DrawsAtFiguresOwnLayer() || IsTableLayer(row.layerKey)) {
    AppendMarkerBlock(lines, figureNumber, rowIndex);
    AppendTableLine(lines, rowIndex);
    if (showSideLengths) AppendSideLengthBlock(lines, row);
    return;
  }
  const std::string label = labels_.LabelText(figureNumber);
  AppendFigureLayerLines(lines, row);
  AppendLabelAtFigure(lines, label, row);
  if (showSideLengths) AppendSideLengthBlock(lines, row);
  AppendTableLayerLines(lines);
  lines.Add(kLabelColour);  // the side lengths leave their own colour and line type
  lines.Add(kSolidLineType);
  AppendLabelInTable(lines, label, rowIndex);
  AppendTableLine(lines, rowIndex);
}

void CAreaOutputWriter::AppendLabelAtFigure(COutputLines& lines, const std::string& label,
                                            const CAreaRow& row) const {
  const double radius = settings_.markerSize * layout_.halfTextHeight * 0.01;
  lines.Add(kLabelColour);
  lines.Add(kSolidLineType);
  AddHorizontalTextLine(lines, row.centreX, row.centreY, label);
  AddCircleLine(lines, row.centreX, row.centreY, radius);
}

void CAreaOutputWriter::AppendLabelInTable(COutputLines& lines, const std::string& label,
                                           std::size_t rowIndex) const {
  const double radius = settings_.markerSize * layout_.halfTextHeight * 0.01;
  const double tableY = FigureLineY(layout_, rowIndex) + layout_.halfTextHeight;
  AddHorizontalTextLine(lines, layout_.labelX, tableY, label);
  AddCircleLine(lines, layout_.labelX, tableY, radius);
}

// The stored label option names the label the figure after the last one would get, for a later
// "/T" run.
void CAreaOutputWriter::RememberNextLabel(std::int32_t figureNumber) {
  written_.labelOption = "/N" + labels_.LabelText(Wrap32(figureNumber + std::int64_t{1}));
}

// The label with its circle at the figure and again in the table's first column.
void CAreaOutputWriter::AppendMarkerBlock(COutputLines& lines, std::int32_t figureNumber,
                                          std::size_t rowIndex) const {
  const std::string label = labels_.LabelText(figureNumber);
  AppendLabelAtFigure(lines, label, rows_[rowIndex]);
  AppendLabelInTable(lines, label, rowIndex);
}

}  // namespace qx
