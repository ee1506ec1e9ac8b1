#include "output/error_report.h"

#include <string>

#include "figures/host_units.h"
#include "numbers/conversions.h"
#include "output/area_output.h"
#include "output/output_lines.h"
#include "output/output_metrics.h"

namespace qx {
namespace {

// What the message box and the report's first line say about one kind of problem.  The box
// text of a problem with `boxEnd` is boxStart, "（", the layer's name and boxEnd; the line is
// lineStart, the layer's name, " レイヤに　", count, " 本有ります｡".
struct CProblemTexts {
  const char* boxStart;
  const char* boxEnd;
  const char* lineStart;
};

// （ and ）
const char kLayerBracketStart[] = "\x81i";
const char kLayerBracketEnd[] = "\x81j";
// "レイヤ " and "レイヤグループ ", before a layer's and a group's code in the message box
const char kLayerWord[] = "\x83\x8c\x83\x43\x83\x84 ";
const char kGroupWord[] = "\x83\x8c\x83\x43\x83\x84\x83\x4f\x83\x8b\x81\x5b\x83\x76 ";
// " の ", between a group and the layer code in the report's line and the piece-limit message
const char kOfWord[] = " \x82\xcc ";

// 処理できない線があります。 (there are lines that cannot be processed)
const CProblemTexts kUnusedLinesTexts = {
    "\x8f\x88\x97\x9d\x82\xc5\x82\xab\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x82\xa0\x82\xe8\x82\xdc"
    "\x82\xb7\x81\x42",
    nullptr,
    // h# 処理できない線が　
    "h# \x8f\x88\x97\x9d\x82\xc5\x82\xab\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x81\x40"};

// 閉じていない線があります。（レイヤ X） (lines that do not close)
const CProblemTexts kOpenOutlineTexts = {
    "\x95\xc2\x82\xb6\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x82\xa0\x82\xe8\x82\xdc"
    "\x82\xb7\x81\x42",
    kLayerBracketEnd,
    // h# 閉じていない線が　
    "h# \x95\xc2\x82\xb6\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x81@"};

// 内側と外側が決まらない線があります。（レイヤ X） (lines whose inside and outside are unclear)
const CProblemTexts kAmbiguousOutlineTexts = {
    "\x93\xe0\x91\xa4\x82\xc6\x8aO\x91\xa4\x82\xaa\x8c\x88\x82\xdc\x82\xe7\x82\xc8\x82\xa2\x90"
    "\xfc\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7\x81\x42",
    kLayerBracketEnd,
    // h# 内側と外側が決まらない線が　
    "h# \x93\xe0\x91\xa4\x82\xc6\x8aO\x91\xa4\x82\xaa\x8c\x88\x82\xdc\x82\xe7\x82\xc8\x82\xa2"
    "\x90\xfc\x82\xaa\x81@"};

// 三角形でも長方形でもない図形があります。分割線で三角形か長方形に分けてください。（レイヤ X）
// (a figure that is neither: divide it with division lines)
const CProblemTexts kBadFaceTexts = {
    "\x8eO\x8ap\x8c`\x82\xc5\x82\xe0\x92\xb7\x95\xfb\x8c`\x82\xc5\x82\xe0\x82\xc8\x82\xa2\x90}"
    "\x8c`\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7\x81\x42\x95\xaa\x8a\x84\x90\xfc\x82\xc5\x8eO"
    "\x8ap\x8c`\x82\xa9\x92\xb7\x95\xfb\x8c`\x82\xc9\x95\xaa\x82\xaf\x82\xc4\x82\xad\x82\xbe"
    "\x82\xb3\x82\xa2\x81\x42",
    kLayerBracketEnd,
    // h# 三角形でも長方形でもない図形の線が　
    "h# \x8eO\x8ap\x8c`\x82\xc5\x82\xe0\x92\xb7\x95\xfb\x8c`\x82\xc5\x82\xe0\x82\xc8\x82\xa2"
    "\x90}\x8c`\x82\xcc\x90\xfc\x82\xaa\x81@"};

// " レイヤの線が多すぎて、Recognition 1 では処理できません。QX2d.ini の Recognition を 0 に
// してください。" after the layer code (too many lines for the chain recognition)
const char kTooManyPiecesMessage[] =
    " \x83\x8c\x83\x43\x83\x84\x82\xcc\x90\xfc\x82\xaa\x91\xbd\x82\xb7\x82\xac\x82\xc4\x81"
    "ARecognition 1 \x82\xc5\x82\xcd\x8f\x88\x97\x9d\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1"
    "\x81\x42QX2d.ini \x82\xcc Recognition \x82\xf0 0 \x82\xc9\x82\xb5\x82\xc4\x82\xad\x82\xbe"
    "\x82\xb3\x82\xa2\x81\x42";

// " レイヤに　" and " 本有ります｡", with an ideographic space and a half-width final stop
const char kMessageMiddle[] = " \x83\x8c\x83\x43\x83\x84\x82\xc9\x81\x40";
const char kMessageEnd[] = " \x96\x7b\x97\x4c\x82\xe8\x82\xdc\x82\xb7\xa1";

const CProblemTexts& TextsOf(LayerProblem problem) {
  switch (problem) {
    case LayerProblem::kOpenOutline: return kOpenOutlineTexts;
    case LayerProblem::kAmbiguousOutline: return kAmbiguousOutlineTexts;
    case LayerProblem::kBadFace: return kBadFaceTexts;
    default: return kUnusedLinesTexts;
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

// "（レイヤ 3）", or "（レイヤグループ 1 レイヤ 3）" where the group is named; a problem whose box
// names no layer names one only where the group is named.
std::string BoxText(const CProblemTexts& texts, const CReportedLayer& reported) {
  if (texts.boxEnd == nullptr && !reported.namesGroup) return texts.boxStart;
  std::string text = texts.boxStart;
  text += kLayerBracketStart;
  if (reported.namesGroup) text += kGroupWord + GroupCode(reported) + " ";
  text += kLayerWord + LayerCode(reported) + kLayerBracketEnd;
  return text;
}

void AddMidpointCircle(COutputLines& lines, const CSegment& segment, double radius) {
  const CHostPoint midpoint = HostMidpoint(segment.p2, segment.p1);
  AddCircleLine(lines, midpoint.x, midpoint.y, radius);
}

void AppendReportLines(COutputLines& lines, const CReportedLayer& reported,
                       const CLayerRecognition& recognition, const CDrawing& drawing,
                       const CRunSettings& settings) {
  const std::int32_t count = static_cast<std::int32_t>(recognition.markedLines.size());
  const std::string code = LayerCode(reported);
  lines.Add(TextsOf(recognition.problem).lineStart + GroupPrefix(reported) + code + kMessageMiddle +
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

FileResult WriteErrorReport(const CReportedLayer& reported, const CLayerRecognition& recognition,
                            const CDrawing& drawing, const CRunSettings& settings,
                            IMessageBox& messages, IFileSystem& files) {
  if (recognition.problem == LayerProblem::kTooManyPieces) {
    messages.ShowError(GroupPrefix(reported) + LayerCode(reported) + kTooManyPiecesMessage);
    return FileResult::Success();
  }
  // The user reads the message before the host's file changes.
  messages.ShowError(BoxText(TextsOf(recognition.problem), reported));
  // Streamed like the area output: ten million stray lines make a report of millions of lines.
  return files.ReplaceFileWith(kOutputFileName, FileDurability::kHandOver, [&](IFileSink& sink) {
    COutputLines lines(sink);
    AppendReportLines(lines, reported, recognition, drawing, settings);
    lines.Finish();
  });
}

}  // namespace qx
