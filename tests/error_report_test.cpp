#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/exchange_file.h"
#include "support/fakes.h"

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

// Segments in reader units (host units / 1000), as the reader makes them.
CSegment Segment(double x1, double y1, double x2, double y2, std::int32_t kind = kSolid,
                 std::int32_t mark = kAsRead) {
  CSegment segment;
  segment.kind = kind;
  segment.mark = mark;
  segment.direction = y1 == y2 ? kHorizontal : (x1 == x2 ? kVertical : kOblique);
  segment.p2 = CDPoint(y1 / 1000, x1 / 1000);
  segment.p1 = CDPoint(y2 / 1000, x2 / 1000);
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
  CExchangeFile exchange;
  CShapeFinder finder;
  FileResult result;

  CReportRun() {
    exchange.lineColor[0] = "1";
    exchange.layerGroup = 0;
    exchange.scales.fill(10);
    exchange.textHeight[3] = 2.5;
    exchange.textKind[0] = "1";
    document.settingValues[kTextKind] = 3;
    document.settingValues[kMarkerSize] = 100;
  }

  Lines Write(int layer, int count) {
    result = exchange.WriteErrorReport(layer, count, finder, document, messages, files);
    return test::SplitCrLf(files.files[kOutputFileName]);
  }
};

TEST(ErrorReport, WorkedExampleHasSixLines) {
  CReportRun run;
  run.finder.segments = {Segment(0, 0, 1000, 0), Segment(0, 500, 1000, 500)};
  EXPECT_EQ(run.Write(10, 2),
            (Lines{MessageLine("a", "2"), "lya", "lc1", "lt1", "ci 500.000000 0.000000 12.500000",
                   "ci 500.000000 500.000000 12.500000"}));
  EXPECT_TRUE(run.result.ok);
  EXPECT_EQ(run.messages.messages, (std::vector<std::string>{kMessage}));
}

// The host's file is replaced only after the user has dismissed the message.
TEST(ErrorReport, MessageComesBeforeTheFile) {
  CReportRun run;
  run.files.files[kOutputFileName] = "earlier run\r\n";
  run.finder.segments = {Segment(100, 200, 300, 600)};
  const Lines lines = run.Write(3, 1);
  ASSERT_EQ(run.messages.writesBefore, (std::vector<std::size_t>{0}));
  EXPECT_EQ(run.messages.outputThen[0], "earlier run\r\n");
  EXPECT_EQ(run.files.writeLog, (std::vector<std::string>{kOutputFileName}));
  EXPECT_EQ(lines, (Lines{MessageLine("3", "1"), "ly3", "lc1", "lt1",
                          "ci 200.000000 400.000000 12.500000"}));
}

// Only solid segments as read are marked, in list order, then the uncovered ones in theirs.
TEST(ErrorReport, CirclesMarkLeftoversThenUncoveredSegments) {
  CReportRun run;
  run.finder.segments = {Segment(0, 0, 2000, 0),
                         Segment(0, 0, 0, 1000, kDivision),
                         Segment(0, 1000, 2000, 1000, kSolid, kJoined),
                         Segment(0, 2000, 2000, 2000, kSolid, kPiece),
                         Segment(0, 3000, 2000, 3000, kSolid, kSuperseded),
                         Segment(4000, 0, 4000, 2000)};
  run.finder.uncoveredSegments = {Segment(6000, 0, 6000, 4000), Segment(8000, 0, 10000, 0)};
  const Lines lines = run.Write(15, 4);
  EXPECT_EQ(lines, (Lines{MessageLine("f", "4"), "lyf", "lc1", "lt1",
                          "ci 1000.000000 0.000000 12.500000",
                          "ci 4000.000000 1000.000000 12.500000",
                          "ci 6000.000000 2000.000000 12.500000",
                          "ci 9000.000000 0.000000 12.500000"}));
  EXPECT_EQ(run.exchange.leftoverSegments.size(), 6u);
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
  run.exchange.scales[0] = 20;
  run.exchange.textHeight[1] = 1.0;
  run.exchange.textHeight[2] = 2.0;
  run.exchange.textKind[0] = c.inputTextKind;
  run.exchange.layerGroup = c.layerGroup;
  run.document.settingValues[kMarkerSize] = c.markerSize;
  run.document.settingValues[kTextKind] = c.textKind;
  run.finder.segments = {Segment(0, 0, 1000, 0)};
  const Lines lines = run.Write(0, 1);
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
  run.exchange.lineColor[0] = "";
  run.finder.segments = {Segment(0, 0, 1000, 0)};
  EXPECT_EQ(run.Write(0, 1)[2], "lc");
}

TEST(ErrorReport, FailedWriteIsReportedAndKeepsTheOldFile) {
  CReportRun run;
  run.files.files[kOutputFileName] = "earlier run\r\n";
  run.files.failWrites[kOutputFileName] = "read-only";
  run.finder.segments = {Segment(0, 0, 1000, 0)};
  run.Write(0, 1);
  EXPECT_FALSE(run.result.ok);
  EXPECT_EQ(run.result.reason, "read-only");
  EXPECT_EQ(run.files.files[kOutputFileName], "earlier run\r\n");
  EXPECT_EQ(run.messages.messages.size(), 1u);  // the caller names the file that failed
}

}  // namespace
}  // namespace qx
