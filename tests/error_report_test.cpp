#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/drawing.h"
#include "figures/figure.h"
#include "output/area_output.h"
#include "output/error_report.h"
#include "support/fakes.h"
#include "support/plan.h"

namespace qx {
namespace {

using Lines = std::vector<std::string>;

// 処理できない線があります。
const char kMessage[] =
    "\x8f\x88\x97\x9d\x82\xc5\x82\xab\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x82\xa0\x82\xe8\x82\xdc"
    "\x82\xb7\x81\x42";

// "h# 処理できない線が　<code> レイヤに　<count> 本有ります｡"
std::string MessageLine(const std::string& code, const std::string& count) {
  return "h# \x8f\x88\x97\x9d\x82\xc5\x82\xab\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x81\x40" + code +
         " \x83\x8c\x83\x43\x83\x84\x82\xc9\x81\x40" + count +
         " \x96\x7b\x97\x4c\x82\xe8\x82\xdc\x82\xb7\xa1";
}

// A marked line drawn in host units, as the reader files it.
CSegment Segment(double x1, double y1, double x2, double y2, std::int32_t kind = kSolid,
                 std::int32_t mark = kAsRead) {
  CSegment segment = test::ReaderSegment(kind, x1, y1, x2, y2);
  segment.mark = mark;
  return segment;
}

// Records, with each message, how many files had been replaced when it was shown.
class CTimedMessageBox : public IMessageBox {
 public:
  explicit CTimedMessageBox(const test::CMemoryFileSystem& files) : files_(files) {}
  void ShowError(const std::string& text) override {
    messages.push_back(text);
    writesBefore.push_back(files_.writeLog.size());
    outputThen.push_back(files_.files.count(kOutputFileName) ? files_.files.at(kOutputFileName)
                                                             : std::string());
  }
  std::vector<std::string> messages;
  std::vector<std::size_t> writesBefore;
  std::vector<std::string> outputThen;

 private:
  const test::CMemoryFileSystem& files_;
};

struct CReportRun {
  test::CMemoryFileSystem files;
  CTimedMessageBox messages{files};
  CQXDoc document{files, messages};
  CDrawing drawing;
  CLayerRecognition recognition;
  FileResult result;

  CReportRun() {
    drawing.firstLineColor = "1";
    drawing.layerGroup = 0;
    drawing.scales.fill(10);
    drawing.textHeight[3] = 2.5;
    drawing.firstTextKind = "1";
    document.settingValues[kTextKind] = 3;
    document.settingValues[kMarkerSize] = 100;
    recognition.problem = LayerProblem::kUnusedLines;
  }

  Lines Write(int layer) { return WriteIn({{0, static_cast<std::size_t>(layer)}, false}); }
  Lines WriteIn(const CReportedLayer& reported) {
    result = WriteErrorReport(reported, recognition, drawing, document, messages, files);
    return test::SplitCrLf(files.files[kOutputFileName]);
  }
};

TEST(ErrorReport, WorkedExampleHasSixLines) {
  CReportRun run;
  run.recognition.markedLines = {Segment(0, 0, 1000, 0), Segment(0, 500, 1000, 500)};
  EXPECT_EQ(run.Write(10),
            (Lines{MessageLine("a", "2"), "lya", "lc1", "lt1", "ci 500.000000 0.000000 12.500000",
                   "ci 500.000000 500.000000 12.500000"}));
  EXPECT_TRUE(run.result.ok);
  EXPECT_EQ(run.messages.messages, (std::vector<std::string>{kMessage}));
}

// The host's file is replaced only after the user has dismissed the message.
TEST(ErrorReport, MessageComesBeforeTheFile) {
  CReportRun run;
  run.files.files[kOutputFileName] = "earlier run\r\n";
  run.recognition.markedLines = {Segment(100, 200, 300, 600)};
  const Lines lines = run.Write(3);
  ASSERT_EQ(run.messages.writesBefore, (std::vector<std::size_t>{0}));
  EXPECT_EQ(run.messages.outputThen[0], "earlier run\r\n");
  EXPECT_EQ(run.files.writeLog, (std::vector<std::string>{kOutputFileName}));
  EXPECT_EQ(lines, (Lines{MessageLine("3", "1"), "ly3", "lc1", "lt1",
                          "ci 200.000000 400.000000 12.500000"}));
}

// The circles mark the recognition's lines in its order, whatever their kind, and the count
// is theirs.
TEST(ErrorReport, CirclesMarkTheMarkedLinesInOrder) {
  CReportRun run;
  run.recognition.markedLines = {Segment(0, 0, 2000, 0), Segment(4000, 0, 4000, 2000),
                                 Segment(0, 0, 0, 1000, kDivision, kPiece)};
  EXPECT_EQ(run.Write(15),
            (Lines{MessageLine("f", "3"), "lyf", "lc1", "lt1", "ci 1000.000000 0.000000 12.500000",
                   "ci 4000.000000 1000.000000 12.500000", "ci 0.000000 500.000000 12.500000"}));
}

// Every problem but too many pieces has its own message box and first line; the lines after it
// are the same for all.
struct ProblemCase {
  const char* name;
  LayerProblem problem;
  const char* box;   // code page 932 bytes
  const char* line;  // the first line, up to the layer code
};
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class ErrorReportProblem : public testing::TestWithParam<ProblemCase> {};

TEST_P(ErrorReportProblem, SaysWhatIsWrongWithTheLayer) {
  CReportRun run;
  run.recognition.problem = GetParam().problem;
  run.recognition.markedLines = {Segment(0, 0, 1000, 0), Segment(0, 0, 0, 1000)};
  const Lines lines = run.Write(11);
  EXPECT_EQ(run.messages.messages, (std::vector<std::string>{GetParam().box}));
  EXPECT_EQ(lines, (Lines{GetParam().line + std::string("b \x83\x8c\x83\x43\x83\x84\x82\xc9"
                                                        "\x81\x40\x32 \x96\x7b\x97\x4c\x82\xe8"
                                                        "\x82\xdc\x82\xb7\xa1"),
                          "lyb", "lc1", "lt1", "ci 500.000000 0.000000 12.500000",
                          "ci 0.000000 500.000000 12.500000"}));
}

INSTANTIATE_TEST_SUITE_P(
    Problems, ErrorReportProblem,
    testing::Values(
        ProblemCase{"UnusedLines", LayerProblem::kUnusedLines, kMessage,
                    // h# 処理できない線が　
                    "h# \x8f\x88\x97\x9d\x82\xc5\x82\xab\x82\xc8\x82\xa2\x90\xfc\x82\xaa"
                    "\x81\x40"},
        ProblemCase{"OpenOutline", LayerProblem::kOpenOutline,
                    // 閉じていない線があります。（レイヤ b）
                    "\x95\xc2\x82\xb6\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x82"
                    "\xa0\x82\xe8\x82\xdc\x82\xb7\x81\x42\x81i\x83\x8c\x83\x43\x83\x84 b\x81j",
                    // h# 閉じていない線が　
                    "h# \x95\xc2\x82\xb6\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x90\xfc\x82\xaa"
                    "\x81@"},
        ProblemCase{"AmbiguousOutline", LayerProblem::kAmbiguousOutline,
                    // 内側と外側が決まらない線があります。（レイヤ b）
                    "\x93\xe0\x91\xa4\x82\xc6\x8aO\x91\xa4\x82\xaa\x8c\x88\x82\xdc\x82\xe7"
                    "\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7\x81"
                    "B\x81i\x83\x8c\x83\x43\x83\x84 b\x81j",
                    // h# 内側と外側が決まらない線が　
                    "h# \x93\xe0\x91\xa4\x82\xc6\x8aO\x91\xa4\x82\xaa\x8c\x88\x82\xdc\x82"
                    "\xe7\x82\xc8\x82\xa2\x90\xfc\x82\xaa\x81@"},
        ProblemCase{"BadFace", LayerProblem::kBadFace,
                    // 三角形でも長方形でもない図形があります。分割線で三角形か長方形に分けて
                    // ください。（レイヤ b）
                    "\x8eO\x8ap\x8c`\x82\xc5\x82\xe0\x92\xb7\x95\xfb\x8c`\x82\xc5\x82"
                    "\xe0\x82\xc8\x82\xa2\x90}\x8c`\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82"
                    "\xb7\x81\x42\x95\xaa\x8a\x84\x90\xfc\x82\xc5\x8eO\x8ap\x8c`\x82\xa9"
                    "\x92\xb7\x95\xfb\x8c`\x82\xc9\x95\xaa\x82\xaf\x82\xc4\x82\xad\x82"
                    "\xbe\x82\xb3\x82\xa2\x81\x42\x81i\x83\x8c\x83\x43\x83\x84 b\x81j",
                    // h# 三角形でも長方形でもない図形の線が　
                    "h# \x8eO\x8ap\x8c`\x82\xc5\x82\xe0\x92\xb7\x95\xfb\x8c`\x82\xc5"
                    "\x82\xe0\x82\xc8\x82\xa2\x90}\x8c`\x82\xcc\x90\xfc\x82\xaa\x81@"}),
    [](const testing::TestParamInfo<ProblemCase>& row) { return std::string(row.param.name); });

// The chain recognition cannot make the layer's pieces: the user learns which setting helps, and
// the host's file stays as it was, since no lines can be marked.
TEST(ErrorReport, TooManyPiecesIsAMessageOnly) {
  CReportRun run;
  run.files.files[kOutputFileName] = "earlier run\r\n";
  run.recognition.problem = LayerProblem::kTooManyPieces;
  run.Write(12);
  EXPECT_TRUE(run.result.ok);
  EXPECT_TRUE(run.files.writeLog.empty());
  EXPECT_EQ(run.files.files[kOutputFileName], "earlier run\r\n");
  // c レイヤの線が多すぎて、Recognition 1 では処理できません。QX2d.ini の Recognition を 0 に
  // してください。
  EXPECT_EQ(run.messages.messages,
            (std::vector<std::string>{
                "c \x83\x8c\x83\x43\x83\x84\x82\xcc\x90\xfc\x82\xaa\x91\xbd\x82\xb7\x82"
                "\xac\x82\xc4\x81\x41Recognition 1 \x82\xc5\x82\xcd\x8f\x88\x97\x9d\x82\xc5"
                "\x82\xab\x82\xdc\x82\xb9\x82\xf1\x81\x42QX2d.ini \x82\xcc Recognition \x82\xf0"
                " 0 \x82\xc9\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81\x42"}));
}

struct RadiusCase {
  const char* name;
  std::int32_t markerSize;
  std::int32_t textKind;
  const char* inputTextKind;
  std::int32_t layerGroup;
  const char* circle;
};

void PrintTo(const RadiusCase& c, std::ostream* os) { *os << c.name; }

class ErrorReportRadius : public testing::TestWithParam<RadiusCase> {};

// Marker size percent of half the text height; text kinds and layer groups the host gives no
// metrics for fall back as the area output does.
TEST_P(ErrorReportRadius, IsTheFigureMarkersSize) {
  const RadiusCase& c = GetParam();
  CReportRun run;
  run.drawing.scales[0] = 20;
  run.drawing.textHeight[1] = 1.0;
  run.drawing.textHeight[2] = 2.0;
  run.drawing.firstTextKind = c.inputTextKind;
  run.drawing.layerGroup = c.layerGroup;
  run.document.settingValues[kMarkerSize] = c.markerSize;
  run.document.settingValues[kTextKind] = c.textKind;
  run.recognition.markedLines = {Segment(0, 0, 1000, 0)};
  const Lines lines = run.Write(0);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4], c.circle);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ErrorReportRadius,
    testing::Values(
        RadiusCase{"TextKindThree", 100, 3, "1", 1, "ci 500.000000 0.000000 12.500000"},
        RadiusCase{"MarkerSizeZero", 0, 3, "1", 1, "ci 500.000000 0.000000 0.000000"},
        RadiusCase{"NegativeMarkerSize", -200, 3, "1", 1, "ci 500.000000 0.000000 -25.000000"},
        RadiusCase{"JwwUsesTheInputsKind", 100, 99999, "2", 1, "ci 500.000000 0.000000 10.000000"},
        RadiusCase{"JwwWithoutInputKindUsesKindOne", 100, 99999, "", 1,
                   "ci 500.000000 0.000000 5.000000"},
        RadiusCase{"UnknownLayerGroupUsesTheFirstScale", 100, 3, "1", 16,
                   "ci 500.000000 0.000000 25.000000"}),
    [](const testing::TestParamInfo<RadiusCase>& row) { return std::string(row.param.name); });

TEST(ErrorReport, WithoutAColourLineTheColourCommandIsBare) {
  CReportRun run;
  run.drawing.firstLineColor = "";
  run.recognition.markedLines = {Segment(0, 0, 1000, 0)};
  EXPECT_EQ(run.Write(0)[2], "lc");
}

TEST(ErrorReport, FailedWriteIsReportedAndKeepsTheOldFile) {
  CReportRun run;
  run.files.files[kOutputFileName] = "earlier run\r\n";
  run.files.failWrites[kOutputFileName] = "read-only";
  run.recognition.markedLines = {Segment(0, 0, 1000, 0)};
  run.Write(0);
  EXPECT_FALSE(run.result.ok);
  EXPECT_EQ(run.result.reason, "read-only");
  EXPECT_EQ(run.files.files[kOutputFileName], "earlier run\r\n");
  EXPECT_EQ(run.messages.messages.size(), 1u);  // the caller names the file that failed
}

}  // namespace
}  // namespace qx
