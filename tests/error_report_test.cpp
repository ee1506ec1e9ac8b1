#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/messages.h"
#include "app/output_file.h"
#include "app/qx_app.h"
#include "app/sheet_text_conversion.h"
#include "drawing/drawing.h"
#include "figures/figure.h"
#include "output/area_output.h"
#include "output/error_report.h"
#include "platform/message_texts.h"
#include "settings/run_settings_of.h"
#include "support/fakes.h"
#include "support/host_files.h"
#include "support/plan.h"

namespace qx {
namespace {

using Lines = std::vector<std::string>;

// The message of a problem, and of one that names layer b: "（レイヤ b）" after it.
std::string Message(const char* text) { return Cp932(text); }
std::string MessageOnLayerB(const char* text) {
  return Cp932(text + std::string(texts::kOpenBracket) + texts::kLayerWord + "b" +
               texts::kCloseBracket);
}

// The report's first line: "h# 処理できない線が　<code> レイヤに　<count> 本有ります｡" (or the
// start of another problem's).
std::string MessageLine(const std::string& code, const std::string& count,
                        const char* start = texts::kUnusedLinesReport) {
  return Cp932(start + code + texts::kReportBeforeCount + count + texts::kReportAfterCount);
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
  // Keeps a reference to the file system, which must outlive this object, so that ShowError can
  // look at the files at the moment of each message.
  explicit CTimedMessageBox(const test::CMemoryFileSystem& files) : files_(files) {}
  void ShowError(const std::string& text) override {
    messages.push_back(text);
    writesBefore.push_back(files_.writeLog.size());
    // The map is const here, so the name is looked up with count and at, which add no entry. A
    // missing file is recorded as an empty string.
    outputThen.push_back(files_.files.count(kOutputFileName) ? files_.files.at(kOutputFileName)
                                                             : std::string());
  }
  // The three vectors grow together: the same index in each describes the same message.
  std::vector<std::string> messages;
  std::vector<std::size_t> writesBefore;
  std::vector<std::string> outputThen;

 private:
  const test::CMemoryFileSystem& files_;
};

struct CReportRun {
  test::CMemoryFileSystem files;
  CQXDoc document{files};
  CDrawing drawing;
  CLayerRecognition recognition;
  FileResult result;

  // These defaults give the radius 12.5 seen in most tests: text height 2.5 times scale 10 is 25,
  // half of that is 12.5, and marker size 100 means 100 percent of it.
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

  static CReportedLayer Layer(int layer) { return {{0, static_cast<std::size_t>(layer)}, false}; }
  Lines Write(int layer) { return WriteIn(Layer(layer)); }
  Lines WriteIn(const CReportedLayer& reported) {
    result = ReplaceOutputFile(files, [&](ITextSink& sink) {
      WriteErrorReport(reported, recognition, drawing, RunSettingsOf(document), ConvertSheetTexts(),
                       sink);
    });
    return test::SplitCrLf(files.files[kOutputFileName]);
  }
  // What the message box says of the layer's problem.
  std::string Message(int layer) const {
    return LayerProblemMessage(Layer(layer), recognition.problem);
  }
};

TEST(ErrorReport, WorkedExampleHasSixLines) {
  CReportRun run;
  run.recognition.markedLines = {Segment(0, 0, 1000, 0), Segment(0, 500, 1000, 500)};
  EXPECT_EQ(run.Write(10),
            (Lines{MessageLine("a", "2"), "lya", "lc1", "lt1", "ci 500.000000 0.000000 12.500000",
                   "ci 500.000000 500.000000 12.500000"}));
  EXPECT_TRUE(run.result.ok);
  EXPECT_EQ(run.Message(10), Message(texts::kUnusedLines));
}

// The host's file is replaced only after the user has dismissed the message: a run writes the
// report only then.
TEST(ErrorReport, MessageComesBeforeTheFile) {
  test::CMemoryFileSystem files;
  files.files[kOutputFileName] = "earlier run\r\n";
  files.files[kInputFileName] =
      test::CrLf(test::Join(test::HostHeader(), {"ly3", "0 0 1000 0", "1000 0 1000 1000"}));
  CTimedMessageBox messages(files);
  CQXApp app(files, messages, nullptr);
  EXPECT_EQ(app.InitInstance({}), kExitLinesReported);
  ASSERT_EQ(messages.messages.size(), 2u);  // the settings file is missing, then the layer
  EXPECT_EQ(messages.messages[1], test::OpenOutlineMessage("3"));
  EXPECT_EQ(messages.writesBefore[1], 0u);
  EXPECT_EQ(messages.outputThen[1], "earlier run\r\n");
  EXPECT_EQ(test::SplitCrLf(files.files[kOutputFileName])[0].substr(0, 3), "h# ");
}

// The circles mark the recognition's lines in its order, whatever their kind, and the count
// is theirs.
TEST(ErrorReport, CirclesMarkTheMarkedLinesInOrder) {
  CReportRun run;
  // The third line is a division line marked as a piece, unlike the two solid ones before it; it
  // still gets its circle and is included in the count of 3.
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
  std::string box;
  const char* line;  // the first line's start, before the layer code
};
// Lets GoogleTest print the case's name instead of the bytes of the struct.
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class ErrorReportProblem : public testing::TestWithParam<ProblemCase> {};

TEST_P(ErrorReportProblem, SaysWhatIsWrongWithTheLayer) {
  CReportRun run;
  run.recognition.problem = GetParam().problem;
  run.recognition.markedLines = {Segment(0, 0, 1000, 0), Segment(0, 0, 0, 1000)};
  const Lines lines = run.Write(11);
  EXPECT_EQ(run.Message(11), GetParam().box);
  EXPECT_EQ(lines, (Lines{MessageLine("b", "2", GetParam().line), "lyb", "lc1", "lt1",
                          "ci 500.000000 0.000000 12.500000", "ci 0.000000 500.000000 12.500000"}));
}

INSTANTIATE_TEST_SUITE_P(
    Problems, ErrorReportProblem,
    testing::Values(ProblemCase{"UnusedLines", LayerProblem::kUnusedLines,
                                Message(texts::kUnusedLines), texts::kUnusedLinesReport},
                    ProblemCase{"OpenOutline", LayerProblem::kOpenOutline,
                                MessageOnLayerB(texts::kOpenOutline), texts::kOpenOutlineReport},
                    ProblemCase{"AmbiguousOutline", LayerProblem::kAmbiguousOutline,
                                MessageOnLayerB(texts::kAmbiguousOutline),
                                texts::kAmbiguousOutlineReport},
                    ProblemCase{"BadFace", LayerProblem::kBadFace, MessageOnLayerB(texts::kBadFace),
                                texts::kBadFaceReport}),
    [](const testing::TestParamInfo<ProblemCase>& row) { return std::string(row.param.name); });

// The chain recognition cannot make the layer's pieces: the user learns which setting helps (the
// run writes no report then, since no lines can be marked).
TEST(ErrorReport, TooManyPiecesSaysWhichSettingHelps) {
  CReportRun run;
  run.recognition.problem = LayerProblem::kTooManyPieces;
  EXPECT_EQ(run.Message(12), Cp932(std::string("c") + texts::kTooManyPieces));
}

// In a drawing of several layer groups every message names the group, that of lines which
// belong to no figure too.
TEST(ErrorReport, MessagesNameTheGroupWhereTheDrawingHasSeveral) {
  const CReportedLayer reported{{1, 2}, true};
  const std::string layer = std::string(texts::kOpenBracket) + texts::kGroupWord + "1 " +
                            texts::kLayerWord + "2" + texts::kCloseBracket;
  EXPECT_EQ(LayerProblemMessage(reported, LayerProblem::kUnusedLines),
            Cp932(texts::kUnusedLines + layer));
  EXPECT_EQ(LayerProblemMessage(reported, LayerProblem::kOpenOutline),
            Cp932(texts::kOpenOutline + layer));
  EXPECT_EQ(
      LayerProblemMessage(reported, LayerProblem::kTooManyPieces),
      Cp932(texts::kGroupWord + std::string("1") + texts::kOfWord + "2" + texts::kTooManyPieces));
}

struct RadiusCase {
  const char* name;
  std::int32_t markerSize;
  std::int32_t textKind;
  // Text as the reader stores it, and empty when the input named no text kind.
  const char* inputTextKind;
  std::int32_t layerGroup;
  const char* circle;
};

void PrintTo(const RadiusCase& c, std::ostream* os) { *os << c.name; }

class ErrorReportRadius : public testing::TestWithParam<RadiusCase> {};

// Marker size percent of half the text height; text kinds and layer groups the host gives no
// metrics for fall back as the area output does.
TEST_P(ErrorReportRadius, IsTheFigureMarkersSize) {
  // Scale 20 is set for group 0 alone, the other groups keeping 10, and text kinds 1, 2 and 3 get
  // heights 1.0, 2.0 and 2.5. A wrong choice of kind or group therefore changes the radius.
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
  // One marked line gives five lines, with the circle last; stopping here keeps lines[4] from
  // reading past the end.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4], c.circle);
}

// Each radius is height * scale / 2 * marker size / 100. Text kind 99999 takes the input's kind,
// so "2" gives 2.0 * 10 / 2 = 10, and an empty kind falls back to kind 1 with 1.0 * 10 / 2 = 5.
// Layer group 16 has no scale of its own and uses the first: 2.5 * 20 / 2 = 25. A negative marker
// size is not clamped and gives a negative radius.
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

// The command line is still written when the input named no colour, so the lines after it keep
// their positions.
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
}

}  // namespace
}  // namespace qx
