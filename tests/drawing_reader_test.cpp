/*
 * Puts exchange-file texts into an in-memory file system, has ReadDrawing parse them and checks
 * the resulting CDrawing. Most cases turn the segments back into short texts through Segments, so
 * that layer, kind, direction and both ends are compared at once. A table covers single line
 * forms; the tests after it cover header values, missing or failing files, and inputs large enough
 * to show the running time and the handling of batches.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/drawing_reader.h"
#include "support/fakes.h"
#include "support/host_files.h"

namespace qx {
namespace {

using test::CrLf;

// The drawing is kept even when reading fails, so a test can check what was read before the
// problem.
struct ReadOutcome {
  CDrawing file;
  ReadProblem problem = ReadProblem::kNone;
  bool ok = false;
};

// Leaving failReadsAfter at SIZE_MAX means that no read fails. With 4, four lines are delivered
// and the read after them fails.
ReadOutcome ReadText(const std::string& contents, std::size_t failReadsAfter = SIZE_MAX) {
  test::CMemoryFileSystem files;
  files.files[kInputFileName] = contents;
  // Set only on request, because indexing the map would create an entry for the file.
  if (failReadsAfter != SIZE_MAX) files.failReadsAfter[kInputFileName] = failReadsAfter;
  ReadOutcome outcome;
  outcome.problem = ReadDrawing(files, outcome.file);
  outcome.ok = outcome.problem == ReadProblem::kNone;
  return outcome;
}

// The comparison is exact. A value other than the three constants gives "?", which no expected
// text contains, so it shows up as a mismatch.
const char* DirectionName(double direction) {
  if (direction == kVertical) return "v";
  if (direction == kHorizontal) return "h";
  if (direction == kOblique) return "o";
  return "?";
}

// One text per segment read, in layer and file order: "2 solid h (0,0)-(12,0)" names the
// layer, the kind, the direction, then p2 (the line's first end) and p1.
// One layer's texts; a group other than 0 stands in front of the layer ("1/2 solid ...").
void DescribeLayer(const CDrawing& file, std::size_t group, std::size_t layer,
                   std::vector<std::string>& described) {
  for (const CSegment& s : file.layerSegments[group][layer]) {
    std::ostringstream text;
    if (group != 0) text << group << "/";
    // The stream prints six significant digits, which the expected texts rely on: 0.00001 appears
    // as 1e-05 and 100000000 as 1e+08.
    text << layer << (s.kind == kSolid ? " solid " : " division ") << DirectionName(s.direction)
         << " (" << s.p2.x << "," << s.p2.y << ")-(" << s.p1.x << "," << s.p1.y << ")";
    described.push_back(text.str());
    // Checked here so that every test that describes segments also verifies that the reader leaves
    // them unmarked.
    EXPECT_EQ(s.mark, 0);
  }
}

// Walks groups first, then layers, so expected texts are sorted by layer and follow file order
// only within one layer. Layers from kWalkedLayers on are not visited; the test of layer 16 looks
// at its counter instead.
std::vector<std::string> Segments(const CDrawing& file) {
  std::vector<std::string> described;
  for (std::size_t group = 0; group < kLayerGroupCount; ++group) {
    for (std::size_t layer = 0; layer < kWalkedLayers; ++layer) {
      DescribeLayer(file, group, layer, described);
    }
  }
  return described;
}

using Texts = std::vector<std::string>;

// A literal's bytes, embedded NULs included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  // N - 1 drops the terminating NUL of the literal. Building the string from a plain pointer would
  // stop at the first embedded NUL and lose the rest of the junk.
  return std::string(literal, N - 1);
}

// ---- line forms -------------------------------------------------------------------------------

struct LineCase {
  // Also becomes the test's name through the lambda at the end of the table, so it must be unique
  // and hold only letters and digits.
  const char* name;
  Texts lines;
  Texts segments;
};
// Makes googletest show the case name in place of the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class LineForms : public testing::TestWithParam<LineCase> {};

TEST_P(LineForms, GiveTheSegmentsOfTheirLayerAndLineType) {
  // No host header is put in front, so each case starts from the reader's initial state: layer 0
  // and, until an lt1 comes, division lines.
  const ReadOutcome outcome = ReadText(CrLf(GetParam().lines));
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(Segments(outcome.file), GetParam().segments);
}

// File coordinates are millimetres and segments metres: 1234.5678 becomes 1.2345678 and, at five
// decimals, 1.23457. Equal x decides before equal y, which makes a line of zero length vertical. A
// number is read as far as it goes, so 12abc gives 12 and then 0.012, while 0x10 gives 0. After
// lyJww, ly-1, ly99 or ly17 coordinate lines are dropped, but after lyA they land on layer 0. A
// length of 1e12 is refused, and 99999999999 still passes.
INSTANTIATE_TEST_SUITE_P(
    Reader, LineForms,
    testing::Values(
        LineCase{"FirstEndIsP2", {"lt1", "1000 2000 1000 5000"}, {"0 solid v (1,2)-(1,5)"}},
        LineCase{"Horizontal", {"lt1", "1000 2000 3000 2000"}, {"0 solid h (1,2)-(3,2)"}},
        LineCase{"Oblique", {"lt1", "0 0 3000 2000"}, {"0 solid o (0,0)-(3,2)"}},
        LineCase{
            "ZeroLengthIsVertical", {"lt1", "7 7 7 7"}, {"0 solid v (0.007,0.007)-(0.007,0.007)"}},
        // Halves go up, so -0.005 becomes 0 and the line is horizontal.
        LineCase{"CoordinatesRoundedHalfUpToFiveDecimals",
                 {"lt1", "0.005 -0.005 1234.5678 0"},
                 {"0 solid h (1e-05,0)-(1.23457,0)"}},
        LineCase{
            "LeadingAndRepeatedBlanks", {"lt1", "   1000    0 2000  0"}, {"0 solid h (1,0)-(2,0)"}},
        LineCase{"TrailingBlanksAndTabsAreNothing",
                 {"lt1", "1000 2000 1000 5000 ", "0 0 3000 0\t", "0 0 0 3000 \t  \t"},
                 {"0 solid v (1,2)-(1,5)", "0 solid h (0,0)-(3,0)", "0 solid v (0,0)-(0,3)"}},
        LineCase{"TabsSeparateFields", {"lt1", "\t1000\t0 \t2000\t\t0"}, {"0 solid h (1,0)-(2,0)"}},
        // A trailing blank once filled the fourth field with an empty text, read as 0.
        LineCase{"ThreeNumbersAndBlanksAreNoSegment", {"lt1", "1000 2000 3000 ", "1 2 3\t"}, {}},
        LineCase{"FiveNumbersAndATrailingBlankAreNoSegment", {"lt1", "1 2 3 4 5 "}, {}},
        LineCase{"FiveNumbersAreNoSegment", {"lt1", "1 2 3 4 5"}, {}},
        LineCase{"ThreeNumbersAreNoSegment", {"lt1", "1 2 3"}, {}},
        // A field the line does not fill reads as the text "Dummy", and so does that text.
        LineCase{"TheTextOfAMissingFieldCountsAsMissing",
                 {"lt1", "1 2 3 Dummy", "1000 0 2000 0 Dummy"},
                 {"0 solid h (1,0)-(2,0)"}},
        LineCase{"CircleIsNoSegment", {"lt1", "ci 1000 1000 500"}, {}},
        LineCase{"BeforeAnyLineTypeDivision", {"0 0 1000 0"}, {"0 division h (0,0)-(1,0)"}},
        LineCase{
            "LineTypeOrder",
            {"lt1", "ly0", "0 0 1000 0", "lt2", "0 0 0 1000", "lt1 ", "0 0 1 1"},
            {"0 solid h (0,0)-(1,0)", "0 division v (0,0)-(0,1)", "0 solid o (0,0)-(0.001,0.001)"}},
        LineCase{"LineTypeMustBeExactlyOne",
                 {"lt11", "0 0 1000 0", "lt", "0 0 2000 0"},
                 {"0 division h (0,0)-(1,0)", "0 division h (0,0)-(2,0)"}},
        LineCase{"LayerCodeLetter",
                 {"lt1", "ly3", "0 0 1000 0", "lyb", "0 0 2000 0"},
                 {"3 solid h (0,0)-(1,0)", "11 solid h (0,0)-(2,0)"}},
        // Layer 16 is never walked: its segments are counted, not kept (see below).
        LineCase{"LayerSixteenKeepsNoSegment", {"lt1", "ly16", "0 0 1000 0"}, {}},
        LineCase{"LayersWithoutAnEntryAreIgnored",
                 {"lt1", "lyJww", "0 0 1000 0", "ly-1", "0 0 2000 0", "ly99", "0 0 3000 0", "ly17",
                  "0 0 4000 0", "lyA", "0 0 5000 0"},
                 {"0 solid h (0,0)-(5,0)"}},
        LineCase{"RepeatedCommandsWithFourFieldsAreNoSegments",
                 {"lt1", "lg0", "lc1", "cn1", "lg1 2 3 4", "lc1 2 3 4", "cn1 2 3 4"},
                 {}},
        // Only an overflowing decimal text is not finite; the other junk reads 0.
        LineCase{
            "MalformedNumbersReadZero",
            {"lt1", "0x10 0 12abc 1000", "1000 inf 1000 nan", "+1000 0 .5 -2000"},
            {"0 solid o (0,0)-(0.012,1)", "0 solid v (1,0)-(1,0)", "0 solid o (1,0)-(0.0005,-2)"}},
        LineCase{"ValuesThatAreNotFiniteOrTooLargeAreIgnored",
                 {"lt1", "1e400 0 0 0", "0 -1e400 0 0", "0 0 1e12 0", "0 0 0 -1e12", "0 0 1e13 0",
                  "0 0 99999999999 -1e11"},
                 {"0 solid o (0,0)-(1e+08,-1e+08)"}},
        LineCase{"FirstFieldMustBeginLikeANumber",
                 {"lt1", "file=C:\\My Documents\\plan a b.jww", "x1 0 0 0", "inf 0 0 0", "# 1 2 3"},
                 {}},
        LineCase{
            "BinaryJunkIsIgnored",
            {"lt1", Bytes("\x81\x40 \xff\x00\x01 \x7f \x80"), Bytes("1\0 2 3 4"), "\x82\xa0 1 2 3"},
            {"0 solid o (0.001,0.002)-(0.003,0.004)"}}),
    [](const testing::TestParamInfo<LineCase>& row) { return std::string(row.param.name); });

// ---- header values ----------------------------------------------------------------------------

TEST(ExchangeReader, HeaderValuesFirstOccurrencesAndCurrentValues) {
  // Several commands come twice with different values, to tell fields that keep the first
  // occurrence from those that follow the latest: lg3 then lg5 must leave 3, while ly4 then lyc
  // must give "4" as first and "c" as current.
  const ReadOutcome outcome =
      ReadText(CrLf({"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", "hcw 1 2 3 4 5 6 7 8 9 10",
                     "hch 0.5 1", "hcd 9 8 7 6 5 4 3 2 1 0.25", "hp1 -3000.5 9000.25", "lg3", "lg5",
                     "ly4", "lyc", "lc2", "lc9", "lt1", "lt2", "cn7", "cn\"<font>"}));
  const CDrawing& file = outcome.file;
  EXPECT_EQ(file.scales,
            (std::array<std::int32_t, 16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  // The ten values of the line go to indexes 1 to 10, and index 0 stays 0. The tenth value of hcd,
  // 0.25, is therefore found at textSpacing[10].
  EXPECT_EQ(file.textWidth, (std::array<double, 11>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(file.textHeight, (std::array<double, 11>{0, 0.5, 1}));  // missing values read 0
  EXPECT_EQ(file.textSpacing[10], 0.25);
  EXPECT_EQ(file.originX, -3000.5);
  EXPECT_EQ(file.originY, 9000.25);
  EXPECT_EQ(file.layerGroup, 3);
  EXPECT_EQ(file.layer.first, "4");
  EXPECT_EQ(file.layer.current, "c");
  EXPECT_EQ(file.firstLineColor, "2");
  EXPECT_EQ(file.lineType.first, "1");
  EXPECT_EQ(file.lineType.current, "2");
  EXPECT_EQ(file.firstTextKind, "7");
}

// Blanks and tabs after the values change nothing: a missing value still reads 0.
TEST(ExchangeReader, HeaderLinesWithTrailingBlanksKeepTheirValues) {
  // Several lines are short on purpose: hp1 has no second number, so originY must read 0, and a
  // trailing blank must not count as a further field.
  const Texts plain = {"hs 1 2 3", "hcw 1 2", "hch 0.5", "hcd 9", "hp1 -3000.5",
                       "lg3",      "ly4",     "lc2",     "lt1",   "cn7"};
  Texts blanks;
  for (const std::string& line : plain) blanks.push_back(line + " \t ");
  // The arrays are compared with those of the plain text, so only the effect of the blanks is
  // tested here; the single values are checked against literals.
  const CDrawing a = ReadText(CrLf(plain)).file;
  const CDrawing b = ReadText(CrLf(blanks)).file;
  EXPECT_EQ(b.scales, a.scales);
  EXPECT_EQ(b.textWidth, a.textWidth);
  EXPECT_EQ(b.textHeight, a.textHeight);
  EXPECT_EQ(b.textSpacing, a.textSpacing);
  EXPECT_EQ(b.originX, -3000.5);
  EXPECT_EQ(b.originY, 0.0);
  EXPECT_EQ(b.layerGroup, 3);
  EXPECT_EQ(b.layer.first, "4");
  EXPECT_EQ(b.firstLineColor, "2");
  EXPECT_EQ(b.lineType.first, "1");
  EXPECT_EQ(b.firstTextKind, "7");
}

TEST(ExchangeReader, HeaderValuesThatAreNotFiniteReadZero) {
  // 1e400 and 1e309 exceed the range of a double. The finite 2 beside 1e400 must survive, so one
  // bad value does not discard its line.
  const ReadOutcome outcome = ReadText(CrLf(
      {"hcw 1e400 2", "hch -1e999", "hcd 3 1e309", "hp1 1e400 -1e400", "hs 1e400 99999999999"}));
  const CDrawing& file = outcome.file;
  EXPECT_EQ(file.textWidth[1], 0.0);
  EXPECT_EQ(file.textWidth[2], 2.0);
  EXPECT_EQ(file.textHeight[1], 0.0);
  EXPECT_EQ(file.textSpacing[2], 0.0);
  EXPECT_EQ(file.originX, 0.0);
  EXPECT_EQ(file.originY, 0.0);
  EXPECT_EQ(file.scales[0], 1);  // the integer part of the text
  // 99999999999 does not fit 32 bits and is held at the largest value, not wrapped round.
  EXPECT_EQ(file.scales[1], 2147483647);
}

// ---- the file ---------------------------------------------------------------------------------

TEST(ExchangeReader, SelectionAsTheHostWritesItLandsOnItsLayerOnly) {
  // Opened as binary so that the bytes, line ends included, reach the reader unchanged on Windows
  // too.
  std::ifstream in(std::string(QX_TEST_DATA_DIR) + "/reader/host-temp.txt", std::ios::binary);
  // Without this stop a missing data file would be read as an empty drawing and fail with
  // misleading differences.
  ASSERT_TRUE(in);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const ReadOutcome outcome = ReadText(bytes);
  EXPECT_TRUE(outcome.ok);
  // The order is that of the file, solid lines before division lines, since all eight lie on layer
  // 2 of group 0.
  EXPECT_EQ(Segments(outcome.file),
            (Texts{"2 solid h (0,0)-(12,0)", "2 solid v (12,0)-(12,8)", "2 solid h (12,8)-(4,8)",
                   "2 solid o (4,8)-(0,4)", "2 solid v (0,4)-(0,0)", "2 division v (4,0)-(4,8)",
                   "2 division v (8,0)-(8,8)", "2 division h (0,4)-(4,4)"}));
  EXPECT_EQ(outcome.file.originX, -3000.5);
  EXPECT_EQ(outcome.file.originY, 9000.25);
  EXPECT_EQ(outcome.file.layer.first, "2");
  EXPECT_EQ(outcome.file.lineType.first, "1");
  EXPECT_EQ(outcome.file.firstLineColor, "2");
  EXPECT_EQ(outcome.file.firstTextKind, "2");
  EXPECT_EQ(outcome.file.textWidth[2], 2.5);
}

TEST(ExchangeReader, EmptyFileGivesEmptyLayers) {
  // An existing file without content counts as a successful read, unlike the missing file in the
  // next test.
  const ReadOutcome outcome = ReadText("");
  EXPECT_TRUE(outcome.ok);
  EXPECT_TRUE(Segments(outcome.file).empty());
}

TEST(ExchangeReader, MissingFileIsReportedAndGivesEmptyLayers) {
  // The file system is left empty, so the input file does not exist. ReadText cannot be used here,
  // as it always creates one.
  test::CMemoryFileSystem files;
  CDrawing file;
  EXPECT_EQ(ReadDrawing(files, file), ReadProblem::kMissing);
  EXPECT_TRUE(Segments(file).empty());
}

TEST(ExchangeReader, ReadErrorKeepsTheLinesReadBeforeIt) {
  // The four reads that succeed deliver lt1, ly0 and two coordinate lines. The third segment is
  // lost, and the error is reported although the drawing holds usable lines.
  const ReadOutcome outcome =
      ReadText(CrLf({"lt1", "ly0", "0 0 1000 0", "0 0 2000 0", "0 0 3000 0"}), 4);
  EXPECT_EQ(outcome.problem, ReadProblem::kReadError);
  EXPECT_EQ(Segments(outcome.file), (Texts{"0 solid h (0,0)-(1,0)", "0 solid h (0,0)-(2,0)"}));
}

// Nothing reads the segments of layer 16, and a drawing may hold millions of them.
TEST(ExchangeReader, LayerSixteenSegmentsAreCountedNotKept) {
  // The two lines after ly16 are counted whatever their line type. The line after ly17 is neither
  // counted nor kept, and lt2 still holds for the line after ly2.
  const ReadOutcome outcome = ReadText(CrLf(
      {"lt1", "ly16", "0 0 1000 0", "lt2", "0 0 0 1000", "ly17", "0 0 2000 0", "ly2", "1 2 3 4"}));
  EXPECT_EQ(outcome.file.unwalkedSegmentCount, 2u);
  EXPECT_EQ(Segments(outcome.file), Texts{"2 division o (0.001,0.002)-(0.003,0.004)"});
}

// Lines of megabytes and a million lines are read in time that grows with the input only.
TEST(ExchangeReader, HugeInputIsReadInLinearTime) {
  // Three extreme lines: 4,000,000 blanks, a number of 4,000,000 digits that overflows a double,
  // and 2,000,000 letters. None may leave a segment. A pass quadratic in the line length would
  // need about 16 million million steps and break the time limit.
  std::string contents = "lt1\r\n" + std::string(4'000'000, ' ') + "\r\n" +
                         std::string(4'000'000, '9') + " 0 0 0\r\n" + std::string(2'000'000, 'x') +
                         "\r\n";
  // Even i writes a coordinate line and odd i an ly3, giving 500,000 coordinate lines. The one at
  // i = 0 precedes the first ly3 and stays on layer 0; the other 499,999 go to layer 3.
  for (int i = 0; i < 1'000'000; ++i) contents += i % 2 ? "ly3\r\n" : "1 2 3 4\r\n";
  // Started after the text is built, so only the reading is timed.
  const auto start = std::chrono::steady_clock::now();
  const ReadOutcome outcome = ReadText(contents);
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.file.layerSegments[0][0].size(), 1u);  // before the first ly3
  EXPECT_EQ(outcome.file.layerSegments[0][3].size(), 499'999u);
  EXPECT_LT(seconds, 30.0);
}

// A large file is read in batches, its coordinate lines side by side: each line still lands
// where the commands before it put it, wherever a batch ends.
TEST(ExchangeReader, CommandsHoldForTheLinesAfterThemThroughALargeFile) {
  std::string contents;
  std::size_t expected[3][4] = {};
  for (int i = 0; i < 700'000; ++i) {
    if (i % 100'003 == 0) {
      const int step = i / 100'003;
      contents += "lg" + std::to_string(step % 3) + "\r\nly" + std::to_string(step % 4) + "\r\nlt" +
                  std::to_string(1 + step % 2) + "\r\n";
    }
    // Every seventh line begins with x and gives no segment, which mixes ignored lines among the
    // coordinate lines of a batch.
    contents += i % 7 ? "1 2 3 4\r\n" : "x 2 3 4\r\n";
  }
  for (int i = 0; i < 700'000; ++i) {
    const int step = i / 100'003;
    if (i % 7) ++expected[step % 3][step % 4];
  }
  const ReadOutcome outcome = ReadText(contents);
  // After a failed read the counts below would only repeat the same failure many times.
  ASSERT_TRUE(outcome.ok);
  for (std::size_t group = 0; group < 3; ++group) {
    for (std::size_t layer = 0; layer < 4; ++layer) {
      const CSegmentList& segments = outcome.file.layerSegments[group][layer];
      EXPECT_EQ(segments.size(), expected[group][layer]) << group << " " << layer;
    }
  }
  // Step 1 is group 1, layer 1, line type 2; step 2 group 2, layer 2, line type 1.
  EXPECT_EQ(outcome.file.layerSegments[1][1].front().kind, kDivision);
  // The front of one cell is the first line after its commands and the back of the other the last
  // line before the next commands, so both edges of a line type's reach are checked.
  EXPECT_EQ(outcome.file.layerSegments[2][2].back().kind, kSolid);
}

}  // namespace
}  // namespace qx
