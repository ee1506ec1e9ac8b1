#include "output/error_report.h"

#include <string>

#include "figures/host_units.h"
#include "numbers/conversions.h"
#include "output/output_lines.h"
#include "output/output_metrics.h"

namespace qx {
namespace {

// "レイヤグループ ", before a group's code
const char kGroupWord[] = "\x83\x8c\x83\x43\x83\x84\x83\x4f\x83\x8b\x81\x5b\x83\x76 ";
// " の ", between a group and the layer code
const char kOfWord[] = " \x82\xcc ";

// The start of the report's first line for each kind of problem: it goes on with the layer's
// name, " レイヤに　", the count and " 本有ります｡".
// h# 処理できない線が　
const char kUnusedLinesLine[] =
    "h# \x8f\x88\x97\x9d\x82\xc5\x82\xab\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x81\x40";
// h# 閉じていない線が　
const char kOpenOutlineLine[] =
    "h# \x95\xc2\x82\xb6\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x81@";
// h# 内側と外側が決まらない線が　
const char kAmbiguousOutlineLine[] =
    "h# \x93\xe0\x91\xa4\x82\xc6\x8aO\x91\xa4\x82\xaa\x8c\x88\x82\xdc\x82\xe7\x82\xc8\x82\xa2"
    "\x90\xfc\x82\xaa\x81@";
// h# 三角形でも長方形でもない図形の線が　
const char kBadFaceLine[] =
    "h# \x8eO\x8ap\x8c`\x82\xc5\x82\xe0\x92\xb7\x95\xfb\x8c`\x82\xc5\x82\xe0\x82\xc8\x82\xa2"
    "\x90}\x8c`\x82\xcc\x90\xfc\x82\xaa\x81@";

// " レイヤに　" and " 本有ります｡", with an ideographic space and a half-width final stop
const char kMessageMiddle[] = " \x83\x8c\x83\x43\x83\x84\x82\xc9\x81\x40";
const char kMessageEnd[] = " \x96\x7b\x97\x4c\x82\xe8\x82\xdc\x82\xb7\xa1";

const char* LineStartOf(LayerProblem problem) {
  switch (problem) {
    case LayerProblem::kOpenOutline: return kOpenOutlineLine;
    case LayerProblem::kAmbiguousOutline: return kAmbiguousOutlineLine;
    case LayerProblem::kBadFace: return kBadFaceLine;
    default: return kUnusedLinesLine;
  }
}

std::string LayerCode(const CReportedLayer& reported) {
  return IntToCodeText(static_cast<std::int32_t>(reported.key.layer));
}

std::string GroupCode(const CReportedLayer& reported) {
  return IntToCodeText(static_cast<std::int32_t>(reported.key.group));
}

// "レイヤグループ 1 の " in front of the layer code where the group is named, else nothing.
std::string GroupPrefix(const CReportedLayer& reported) {
  if (!reported.namesGroup) return std::string();
  return kGroupWord + GroupCode(reported) + kOfWord;
}

// The circle sits at the marked line's midpoint.
void AddMidpointCircle(COutputLines& lines, const CSegment& segment, double radius) {
  const CHostPoint midpoint = HostMidpoint(segment.p2, segment.p1);
  AddCircleLine(lines, midpoint.x, midpoint.y, radius);
}

void AppendReportLines(COutputLines& lines, const CReportedLayer& reported,
                       const CLayerRecognition& recognition, const CDrawing& drawing,
                       const CRunSettings& settings) {
  const std::int32_t count = static_cast<std::int32_t>(recognition.markedLines.size());
  const std::string code = LayerCode(reported);
  lines.Add(LineStartOf(recognition.problem) + GroupPrefix(reported) + code + kMessageMiddle +
            IntToText(count) + kMessageEnd);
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
                      const CDrawing& drawing, const CRunSettings& settings, ITextSink& sink) {
  // Streamed like the area output: ten million stray lines make a report of millions of lines.
  COutputLines lines(sink);
  AppendReportLines(lines, reported, recognition, drawing, settings);
  lines.Finish();
}

}  // namespace qx
