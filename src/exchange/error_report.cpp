#include <string>
#include <vector>

#include "exchange/exchange_file.h"
#include "exchange/output_lines.h"
#include "exchange/output_metrics.h"
#include "numbers/conversions.h"

namespace qx {
namespace {

// 処理できない線があります。 (there are lines that cannot be processed)
const char kUnprocessableMessage[] =
    "\x8f\x88\x97\x9d\x82\xc5\x82\xab\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x82\xa0\x82\xe8\x82\xdc"
    "\x82\xb7\x81\x42";
// "h# 処理できない線が　" code " レイヤに　" count " 本有ります｡", with ideographic spaces
const char kMessageStart[] =
    "h# \x8f\x88\x97\x9d\x82\xc5\x82\xab\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x81\x40";
const char kMessageMiddle[] = " \x83\x8c\x83\x43\x83\x84\x82\xc9\x81\x40";
const char kMessageEnd[] = " \x96\x7b\x97\x4c\x82\xe8\x82\xdc\x82\xb7\xa1";

// Reader coordinates are host units divided by 1000; the circle sits at the midpoint.
void AddMidpointCircle(COutputLines& lines, const CSegment& segment, double radius) {
  AddCircleLine(lines, (segment.p2.x + segment.p1.x) * 500, (segment.p2.y + segment.p1.y) * 500,
                radius);
}

}  // namespace

FileResult CExchangeFile::WriteErrorReport(int layerIndex, int count, const CShapeFinder& finder,
                                           CQXDoc& document, IMessageBox& messages,
                                           IFileSystem& files) {
  leftoverSegments = finder.segments;
  const std::string code = IntToCodeText(layerIndex);
  // The user reads the message before the host's file changes.
  messages.ShowError(kUnprocessableMessage);

  COutputLines lines;
  lines.Add(kMessageStart + code + kMessageMiddle + IntToText(count) + kMessageEnd);
  lines.Add("ly" + code);
  lines.Add("lc" + lineColor[0]);
  lines.Add(kSolidLineType);

  const COutputMetrics metrics = OutputMetrics(*this, document);
  const double height = metrics.scale * metrics.textHeight;
  // The size of the figure markers: marker size percent of half the text height.
  const double radius = document.Value(kMarkerSize) * height * 0.005;
  for (const CSegment& segment : leftoverSegments) {
    if (segment.kind == kSolid && segment.mark == kAsRead) {
      AddMidpointCircle(lines, segment, radius);
    }
  }
  for (const CSegment& segment : finder.uncoveredSegments) {
    AddMidpointCircle(lines, segment, radius);
  }
  return WriteTextFile(files, kOutputFileName, lines.Text(), FileDurability::kHandOver);
}

}  // namespace qx
