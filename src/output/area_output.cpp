#include "output/area_output.h"

#include <cstdint>
#include <string>
#include <vector>

#include "numbers/conversions.h"
#include "output/area_output_writer.h"
#include "output/output_lines.h"

namespace qx {

// The lines go to the sink in pieces as they are made: a large output never stands whole in
// memory.
CWrittenSettings WriteAreaOutput(const CDrawing& drawing, const CAreaRowList& rows,
                                 const CRunSettings& settings, const CSheetTexts& texts,
                                 const std::string& firstArgument, ITextSink& sink,
                                 unsigned threads) {
  CWrittenSettings written = CWrittenSettings::Of(settings);
  const CLabels labels = CLabels::FromOption(firstArgument, settings);
  CAreaOutputWriter writer(drawing, rows.rows, rows.divisionLines, settings, texts.captions, labels,
                           written);
  COutputLines lines(sink);
  writer.AppendOutputLines(lines, threads);
  lines.Finish();
  return written;
}

CAreaOutputWriter::CAreaOutputWriter(const CDrawing& drawing, const std::vector<CAreaRow>& rows,
                                     const std::vector<CDivisionLine>& divisionLines,
                                     const CRunSettings& settings, const CTableCaptions& captions,
                                     const CLabels& labels, CWrittenSettings& written)
    : drawing_(drawing),
      rows_(rows),
      divisionLines_(divisionLines),
      settings_(settings),
      captions_(captions),
      labels_(labels),
      layout_(ComputeTableLayout(drawing, rows, settings, captions)),
      ownLayers_(drawing.severalGroups && IntToCodeText(settings.outputLayer) == "Jww"),
      written_(written) {}

void CAreaOutputWriter::AppendOutputLines(COutputLines& lines, unsigned threads) {
  lines.Add("ly" + SettingCode(settings_.outputLayer, drawing_.layer.first));
  lines.Add("lc" + SettingCode(settings_.outputColor, drawing_.firstLineColor));
  lines.Add("cn" + SettingCode(settings_.textKind, drawing_.firstTextKind));
  lines.Add(kSolidLineType);
  AppendDivisionLines(lines);

  if (layout_.headingRows != 0) AppendHeadingBlock(lines);
  DecideSideTextKind();
  const std::int32_t figures = AppendRowBlocks(lines, threads);
  if (figures != 0) RememberNextLabel(figures);
  AppendTableFrame(lines);

  // The host's own state when it wrote the input, whatever the settings asked for.
  if (DrawsAtFiguresOwnLayer()) lines.Add("lg" + IntToCodeText(drawing_.layerGroup));
  lines.Add("ly" + drawing_.layer.first);
  lines.Add("lc" + drawing_.firstLineColor);
  lines.Add("cn" + drawing_.firstTextKind);
  lines.Add("lt" + drawing_.lineType.first);
}

std::int32_t CAreaOutputWriter::AppendRows(COutputLines& lines, std::size_t begin, std::size_t end,
                                           std::int32_t figureNumber) const {
  for (std::size_t index = begin; index < end; ++index) {
    if (rows_[index].IsTotal()) {
      AppendSubtotalBlock(lines, index);
      continue;
    }
    ++figureNumber;
    AppendFigureBlocks(lines, figureNumber, index);
  }
  return figureNumber;
}

// In the guide line type, as the heights of triangles: the host reads any line type but 1 as a
// division line, so a user who keeps them has the division drawn.  Where labels stand on the
// figures' own layers, so do these lines.
void CAreaOutputWriter::AppendDivisionLines(COutputLines& lines) const {
  if (divisionLines_.empty()) return;
  lines.Add(kGuideLineType);
  const bool ownLayers = DrawsAtFiguresOwnLayer();
  const CLayerKey* drawingOn = nullptr;  // a figure layer the lines go to, not the table's
  for (const CDivisionLine& line : divisionLines_) {
    const bool away = ownLayers && !IsTableLayer(line.layerKey);
    if (away && (drawingOn == nullptr || !(*drawingOn == line.layerKey))) {
      AppendLayerLines(lines, line.layerKey);
      drawingOn = &line.layerKey;
    } else if (!away && drawingOn != nullptr) {
      AppendTableLayerLines(lines);
      drawingOn = nullptr;
    }
    AddSegmentLine(lines, line.from.x, line.from.y, line.to.x, line.to.y);
  }
  if (drawingOn != nullptr) AppendTableLayerLines(lines);
  lines.Add(kSolidLineType);
}

}  // namespace qx
