#include "output/error_report.h"

#include <string>

#include "figures/host_units.h"
#include "numbers/conversions.h"
#include "output/output_lines.h"
#include "output/output_metrics.h"

namespace qx {
namespace {

// The start of the first line says what is wrong with the layer.
const std::string& LineStartOf(LayerProblem problem, const CReportTexts& texts) {
  switch (problem) {
    case LayerProblem::kOpenOutline: return texts.openOutline;
    case LayerProblem::kAmbiguousOutline: return texts.ambiguousOutline;
    case LayerProblem::kBadFace: return texts.badFace;
    default: return texts.unusedLines;
  }
}

std::string LayerCode(const CReportedLayer& reported) {
  return IntToCodeText(static_cast<std::int32_t>(reported.key.layer));
}

std::string GroupCode(const CReportedLayer& reported) {
  return IntToCodeText(static_cast<std::int32_t>(reported.key.group));
}

// "レイヤグループ 1 の " in front of the layer code where the group is named, else nothing.
std::string GroupPrefix(const CReportedLayer& reported, const CReportTexts& texts) {
  if (!reported.namesGroup) return std::string();
  return texts.groupWord + GroupCode(reported) + texts.ofWord;
}

// The circle sits at the marked line's midpoint.
void AddMidpointCircle(COutputLines& lines, const CSegment& segment, double radius) {
  const CHostPoint midpoint = HostMidpoint(segment.p2, segment.p1);
  AddCircleLine(lines, midpoint.x, midpoint.y, radius);
}

void AppendReportLines(COutputLines& lines, const CReportedLayer& reported,
                       const CLayerRecognition& recognition, const CDrawing& drawing,
                       const CRunSettings& settings, const CReportTexts& texts) {
  const std::int32_t count = static_cast<std::int32_t>(recognition.markedLines.size());
  const std::string code = LayerCode(reported);
  lines.Add(LineStartOf(recognition.problem, texts) + GroupPrefix(reported, texts) + code +
            texts.beforeCount + IntToText(count) + texts.afterCount);
  if (reported.namesGroup) lines.Add("lg" + GroupCode(reported));
  lines.Add("ly" + code);
  lines.Add("lc" + drawing.firstLineColor);
  lines.Add(kSolidLineType);

  const COutputMetrics metrics = OutputMetrics(drawing, settings);
  const double height = metrics.scale * metrics.textHeight;
  // The size of the figure markers: marker size percent of half the text height.
  const double radius = settings.markerSize * height * 0.005;
  for (const CSegment& segment : recognition.markedLines) {
    AddMidpointCircle(lines, segment, radius);
  }
}

}  // namespace

void WriteErrorReport(const CReportedLayer& reported, const CLayerRecognition& recognition,
                      const CDrawing& drawing, const CRunSettings& settings,
                      const CSheetTexts& texts, ITextSink& sink) {
  // Streamed like the area output: ten million stray lines make a report of millions of lines.
  COutputLines lines(sink);
  AppendReportLines(lines, reported, recognition, drawing, settings, texts.report);
  lines.Finish();
}

}  // namespace qx
