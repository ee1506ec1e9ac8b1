/*
 * Checks the drawing text written for a table of areas by comparing whole lines, with hand-built
 * rows in place of the recognition and a memory file system in place of the disk. The table tests
 * set up a CWriterRun, change its settings, drawing or rows, and then call Write for the finished
 * lines or Layout for the positions alone. Both calls rebuild the formula texts and read the
 * settings afresh, so changes must be made before the call. The expected coordinates rest on the
 * shared header and settings, so changing those shifts numbers in many tests. The last test runs
 * the application from input file to exit status.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/messages.h"
#include "app/output_file.h"
#include "app/qx_app.h"
#include "app/sheet_text_conversion.h"
#include "areas/formula_texts.h"
#include "drawing/drawing.h"
#include "output/area_output.h"
#include "output/labels.h"
#include "output/table_layout.h"
#include "output/output_lines.h"
#include "numbers/printing.h"
#include "platform/file_system.h"
#include "platform/message_texts.h"
#include "support/fakes.h"
#include "settings/run_settings_of.h"
#include "support/worked_example.h"

namespace qx {
namespace {

using Lines = std::vector<std::string>;

// The header values of a host file drawn at scale 1:10 with text kind 3 of 2.5 mm.
CDrawing ScaleTenHeader() {
  CDrawing drawing;
  drawing.layerGroup = 0;
  drawing.scales.fill(10);
  // At scale 10 a height of 2.5 becomes 25 units. A full character takes (2.5 + 0.5) * 10 = 30
  // units and a byte half of that, so the expected columns move by 15 for each byte of text. Only
  // kind 3 gets sizes here; a test that compares positions for another kind must fill in that kind
  // too.
  drawing.textWidth[3] = 2.5;
  drawing.textHeight[3] = 2.5;
  drawing.textSpacing[3] = 0.5;
  drawing.originX = 0.0;
  // The table hangs from this point: its first guide line stands at x 0 and its rows step down
  // from y 500.
  drawing.originY = 500.0;
  // These four stand for the state the input file had set. The trailer puts them back, which is
  // why the expected endings read ly0, lc1, cn1, lt1.
  drawing.layer.first = "0";
  drawing.firstLineColor = "1";
  drawing.firstTextKind = "1";
  drawing.lineType.first = "1";
  return drawing;
}

// Gives every table test the same starting settings, which a test then overrides one by one. Row
// pitch and marker size act as percentages: 200 of the text height 25 makes the row step 50, and
// 100 of the half height 12.5 leaves the marker circles at 12.5.
void SetTableSettings(CQXDoc& document) {
  document.settingValues[kFactorDigits] = 2;
  document.settingValues[kTextKind] = 3;
  document.settingValues[kShowRawValues] = 1;
  document.settingValues[kShowSideLengths] = 0;
  document.settingValues[kSideLengthOffset] = 30;
  document.settingValues[kOutputLayer] = 5;
  document.settingValues[kOutputColor] = 2;
  document.settingValues[kRowPitch] = 200;
  document.settingValues[kMarkerSize] = 100;
  document.settingValues[kSideLengthTextKind] = 0;
  document.settingValues[kMultiplicationSign] = 0;
  document.settingValues[kOutsideSideLengths] = 0;
  // A letter option is stored on purpose: labels that still start at 1 show that a run without an
  // argument does not continue from it.
  document.settingNames[kLabelOption] = "/NA";
  document.settingValues[kTableHeadings] = 0;
  document.settingValues[kGrandTotal] = 0;
}

// The lengths are the figures the table prints, such as 0.97, while the centre is in drawing
// coordinates, where the same side is 970 long. The product texts are taken as given and not
// derived from the lengths, so a test can pair any text width with any figure.
CAreaRow Rectangle(double lengthX, double lengthY, double centreX, double centreY,
                   const std::string& product, const std::string& rawProduct) {
  CAreaRow row;
  row.kind = kRectangleRow;
  row.lengthX = lengthX;
  row.lengthY = lengthY;
  row.centreX = centreX;
  row.centreY = centreY;
  row.productText = product;
  row.rawProductText = rawProduct;
  return row;
}

// A subtotal row closes the layer whose figures stand before it. It needs no lengths or centre,
// and its formula text stays empty.
CAreaRow Subtotal(const std::string& product, const std::string& rawProduct) {
  CAreaRow row;
  row.kind = kSubtotalRow;
  row.productText = product;
  row.rawProductText = rawProduct;
  return row;
}

// The rectangle (0, 0) to (970, 340) of the one-rectangle example, with its marks on.
CAreaRow ExampleRectangle() {
  // 0.97 * 0.34 = 0.3298, which is the raw text; with two digits it becomes 0.33.
  CAreaRow row = Rectangle(0.97, 0.34, 485, 170, "0.33", "(0.3298)");
  // The points are the middles of the bottom, right, top and left sides. The side lengths are
  // written in this order, so reordering the marks changes the expected blocks.
  row.sideMarks = CAxisSideMarks{{{{{485, 0}, SideRun::kHorizontalSide},
                                   {{970, 170}, SideRun::kVerticalSide},
                                   {{485, 340}, SideRun::kHorizontalSide},
                                   {{0, 170}, SideRun::kVerticalSide}}}};
  return row;
}

// One output run over hand-built rows.
struct CWriterRun {
  // Members are initialised in the order they are declared, so the file system has to stand before
  // the document that is built from it.
  test::CMemoryFileSystem files;
  CQXDoc document{files};
  CDrawing drawing = ScaleTenHeader();
  CAreaRowList rows;
  const CSheetTexts sheet = ConvertSheetTexts();
  // Filled by Write: `file` tells whether the replacement succeeded and why not, `settings` holds
  // the values the run would store afterwards.
  struct {
    FileResult file;
    CWrittenSettings settings;
  } result;

  CWriterRun() { SetTableSettings(document); }

  Lines Write(const std::string& argument = "") {
    // The table columns are sized from the formula texts, so these must exist before the writer or
    // the layout looks at the rows.
    BuildFormulaTexts(rows, RunSettingsOf(document), sheet);
    // The written settings come back from inside the callback, because ReplaceOutputFile itself
    // returns only the result for the file.
    result.file = ReplaceOutputFile(files, [&](ITextSink& sink) {
      result.settings =
          WriteAreaOutput(drawing, rows, RunSettingsOf(document), sheet, argument, sink);
    });
    return test::SplitCrLf(files.files[kOutputFileName]);
  }
  // Gives the positions without writing a file. The settings are read again on each call, so a
  // test can change one and compare two layouts of the same rows.
  CTableLayout Layout() {
    BuildFormulaTexts(rows, RunSettingsOf(document), sheet);
    return ComputeTableLayout(drawing, rows.rows, RunSettingsOf(document), sheet.captions);
  }
};

// The lines from the first one equal to `first` on, `count` of them.
Lines Slice(const Lines& lines, std::size_t from, std::size_t count) {
  // `from` is an index. A caller that counts back from the end of too short a list passes a
  // wrapped, huge index; that gives an empty slice, so the comparison fails instead of reading
  // outside the list.
  if (from >= lines.size()) return {};
  const std::size_t end = std::min(lines.size(), from + count);
  return Lines(lines.begin() + static_cast<std::ptrdiff_t>(from),
               lines.begin() + static_cast<std::ptrdiff_t>(end));
}

// The labels written at the figures: the text line after each marker block's "cc4", "lt1".
std::vector<std::string> FigureLabels(const Lines& lines) {
  std::vector<std::string> labels;
  // Adding 2 to the index instead of subtracting it from the size keeps the bound right for lists
  // of fewer than two lines, where the unsigned difference would wrap.
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    if (lines[i] != "cc4") continue;
    // A text line ends with its text behind a single opening quote, so everything after the quote
    // is the label.
    labels.push_back(lines[i + 2].substr(lines[i + 2].find('"') + 1));
  }
  return labels;
}

TEST(OutputFile, WorkedExampleIsWrittenLineForLine) {
  CWriterRun run;
  run.rows.rows = {ExampleRectangle(), Subtotal("0.33", "(0.33)")};
  const Lines lines = run.Write();
  const Lines& expected = test::WorkedExampleLines();
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(run.result.file.ok);
  // The whole file ends with CR LF and holds nothing else.
  EXPECT_EQ(run.files.files[kOutputFileName].substr(0, 5), "ly5\r\n");
  // Together with the line comparison this pins the last line break, which a split into lines
  // could hide.
  EXPECT_EQ(run.files.files[kOutputFileName].back(), '\n');
  // The host reads the file at once; only the settings need to wait for the disk.
  EXPECT_EQ(run.files.durabilities[kOutputFileName], FileDurability::kHandOver);
  // The one figure was labelled 1, so the next run may continue at 2.
  EXPECT_EQ(run.result.settings.labelOption, "/N2");
  // The writer changes no setting itself: the run stores what it returns.
  EXPECT_EQ(run.document.settingNames[kLabelOption], "/NA");
}

// The division lines the recognition drew come after the header, in the guide line type, before
// the first figure's marker block sets the solid one again.
TEST(OutputFile, DivisionLinesAreDrawnAfterTheHeaderInTheGuideLineType) {
  CWriterRun plain;
  plain.rows.rows = {ExampleRectangle(), Subtotal("0.33", "(0.33)")};
  // The same rows without division lines serve as the reference, so this test does not depend on
  // what the other lines say.
  const Lines without = plain.Write();
  CWriterRun run;
  run.rows.rows = plain.rows.rows;
  // The end at 340.5 shows that the coordinates keep their fractions.
  run.rows.divisionLines = {{0, 340, 970, 340, {}}, {485, 0, 485, 340.5, {}}};
  const Lines lines = run.Write();
  // Two division lines cost four lines: lt9 before them, one line each, and lt1 after them.
  ASSERT_EQ(lines.size(), without.size() + 4);
  EXPECT_EQ(Slice(lines, 0, 4), Slice(without, 0, 4));
  EXPECT_EQ(Slice(lines, 4, 4), (Lines{"lt9", "0.000000 340.000000 970.000000 340.000000",
                                       "485.000000 0.000000 485.000000 340.500000", "lt1"}));
  // From here on the output has merely moved down by four lines, so the division lines change
  // neither labels nor positions.
  EXPECT_EQ(Slice(lines, 8, lines.size() - 8), Slice(without, 4, without.size() - 4));
}

// A table far larger than one piece of the output reaches the file whole: every row's lines,
// then the same trailer as a table of one row.
TEST(OutputFile, ALargeTableReachesTheFileWhole) {
  // Returns the lines together with the size of the file, because the piece size is counted in
  // bytes and not in lines.
  auto linesFor = [](std::size_t rectangles) {
    CWriterRun run;
    run.rows.rows.assign(rectangles, ExampleRectangle());
    run.rows.rows.push_back(Subtotal("0.33", "(0.33)"));
    const Lines lines = run.Write();
    EXPECT_TRUE(run.result.file.ok);
    return std::make_pair(lines, run.files.files[kOutputFileName].size());
  };
  const Lines one = linesFor(1).first;
  // The cost of a row is measured from tables of one and two rows rather than written down, so the
  // test survives a change in how many lines a row takes.
  const std::size_t perRow = linesFor(2).first.size() - one.size();
  const auto [many, bytes] = linesFor(5000);
  // Guards the test itself: if the pieces grew until the table fitted into a few of them, the
  // boundaries between pieces would hardly be tried.
  EXPECT_GT(bytes, 4 * CTextLines::kPieceBytes);
  ASSERT_EQ(many.size(), one.size() + 4999 * perRow);
  // The last five lines hold no coordinates. The guide lines just above them end at the foot of
  // the table, which differs between the two tables, so a longer slice would not match.
  EXPECT_EQ(Slice(many, many.size() - 5, 5), Slice(one, one.size() - 5, 5));
}

// Coordinates printed again come from the lines' memory of recent texts: each must still be the
// text of its own value, whatever shares its place there (signed zeros, neighbours, others).
TEST(OutputLines, RepeatedCoordinatesKeepTheirOwnTexts) {
  // 0.0 and -0.0 compare equal though their bits differ, and 1e300 prints with hundreds of digits,
  // so both equality and text length are strained.
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1e300, -4912.5, 29998500.0};
  // A fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> spread(-1e7, 1e7);
  for (int index = 0; index < 300; ++index) values.push_back(spread(random));
  // The next double after 0.5 differs from it in the last bit only and gives the same six
  // decimals.
  values.push_back(std::nextafter(0.5, 1.0));
  COutputLines lines;
  std::string expected;
  for (int pass = 0; pass < 3; ++pass) {
    for (std::size_t index = 0; index < values.size(); ++index) {
      // In each pass x runs through the whole list while y walks in steps of seven, shifted by the
      // pass. The later passes therefore ask for known values again, but in other pairs: index 0
      // pairs with entry 0, then 1, then 2.
      const double x = values[index], y = values[(index * 7 + pass) % values.size()];
      AddCircleLine(lines, x, y, 150.0);
      // The expected text is formatted directly from each value, without going through the output
      // lines, so a text remembered for another value shows up here.
      expected += "ci " + FormatFixed(x, 6) + " " + FormatFixed(y, 6) + " 150.000000\r\n";
    }
  }
  EXPECT_EQ(lines.Text().Contents(), expected);
}

// ---- formula texts ---------------------------------------------------------------------------

struct FormulaCase {
  const char* name;
  std::int32_t sign;
  std::int32_t digits;
  // The digits before the decimal point of the widest number in the run, for each of the two
  // factors.
  std::int32_t maxDigitsX;
  std::int32_t maxDigitsY;
  std::int32_t kind;
  double lengthX;
  double lengthY;
  std::string expected;
  // Columns are sized in bytes, so the byte count is checked by itself.
  std::size_t bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the raw bytes of the struct.
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class FormulaTexts : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaTexts, AlignToTheRunsWidestNumbers) {
  const FormulaCase& c = GetParam();
  test::CMemoryFileSystem files;
  CQXDoc document(files);
  document.settingValues[kFactorDigits] = c.digits;
  document.settingValues[kMultiplicationSign] = c.sign;
  CAreaRowList rows;
  // BuildFormulaTexts starts from these widths, so a single narrow row can show the padding that a
  // wider row would cause.
  rows.widestX = c.maxDigitsX;  // as if wider figures came before
  rows.widestY = c.maxDigitsY;
  CAreaRow row;
  row.kind = c.kind;
  row.lengthX = c.lengthX;
  row.lengthY = c.lengthY;
  rows.rows = {row};
  BuildFormulaTexts(rows, RunSettingsOf(document), ConvertSheetTexts());
  EXPECT_EQ(rows.rows[0].formulaText, c.expected);
  EXPECT_EQ(rows.rows[0].formulaText.size(), c.bytes);
}

// A factor is padded to its widest whole digits, the point and the decimals: with 2 and 2 that is
// 5, so 2.97 gets one blank. The sign takes 6 bytes with its blanks, which gives 5 + 6 + 4 = 15; a
// triangle adds 6 more for the halving. The width is a minimum only: 9.996 prints as 10.00 and
// takes 5 bytes where 4 were planned. With zero digits the place of the point is still counted,
// hence the additional blank.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormulaTexts,
    testing::Values(
        FormulaCase{"WidestRectangle", 0, 2, 2, 1, kRectangleRow, 12.5, 3.25, "12.50  x   3.25",
                    15},
        FormulaCase{"NarrowRectanglePadded", 0, 2, 2, 1, kRectangleRow, 2.97, 2.34,
                    " 2.97  x   2.34", 15},
        FormulaCase{"TriangleHalved", 0, 2, 2, 1, kTriangleRow, 4, 3, " 4.00  x   3.00  /  2", 21},
        FormulaCase{"TimesSignIsTwoBytes", 1, 2, 1, 1, kRectangleRow, 2.97, 2.34,
                    "2.97" + Cp932(texts::kTimesSign) + "2.34", 14},
        FormulaCase{"Asterisk", 2, 2, 1, 1, kRectangleRow, 2.97, 2.34, "2.97  *   2.34", 14},
        FormulaCase{"OtherSignIsLetterX", 3, 2, 1, 1, kRectangleRow, 2.97, 2.34, "2.97  x   2.34",
                    14},
        FormulaCase{"NegativeSignIsLetterX", -1, 2, 1, 1, kTriangleRow, 2.97, 2.34,
                    "2.97  x   2.34  /  2", 20},
        FormulaCase{"ZeroDigitsOneBlankMore", 0, 0, 2, 2, kRectangleRow, 3, 12, "  3  x    12", 12},
        FormulaCase{"UnroundedLengthIsWiderThanCounted", 0, 2, 1, 1, kRectangleRow, 9.996, 1,
                    "10.00  x   1.00", 15},
        FormulaCase{"AbsurdDigitsPrintAtMostFifteen", 0, 2147483647, 1, 1, kRectangleRow, 1, 1,
                    "1.000000000000000  x   1.000000000000000", 40},
        FormulaCase{"SubtotalStaysEmpty", 1, 2, 1, 1, kSubtotalRow, 1, 1, "", 0}),
    [](const testing::TestParamInfo<FormulaCase>& row) { return std::string(row.param.name); });

// ---- labels ----------------------------------------------------------------------------------

struct LabelCase {
  const char* name;
  const char* argument;
  // The option an earlier run left behind. It matters for the argument /T, which continues from
  // it.
  const char* storedOption;
  std::vector<std::string> labels;
  // The option for the next run, which names the label after the last one written.
  const char* optionAfter;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class Labels : public testing::TestWithParam<LabelCase> {};

TEST_P(Labels, StartWhereTheOptionSaysAndStoreTheNextOne) {
  const LabelCase& c = GetParam();
  CWriterRun run;
  // Replaces the /NA of the shared settings, also when the case has no stored option at all.
  run.document.settingNames[kLabelOption] = c.storedOption;
  for (std::size_t i = 0; i < c.labels.size(); ++i) {
    // One figure for each expected label, so the number of labels in a case also sets the size of
    // its table.
    run.rows.rows.push_back(Rectangle(1, 1, 100.0 * static_cast<double>(i), 0, "1.00", "(1.00)"));
  }
  run.rows.rows.push_back(Subtotal("1.00", "(1.00)"));
  EXPECT_EQ(FigureLabels(run.Write(c.argument)), c.labels);
  EXPECT_EQ(run.result.settings.labelOption, c.optionAfter);
}

// Letters run A to Z, then a to z, and start over, so z is followed by A. A text that is a run of
// this alphabet starts at its first letter: AB gives A. AC is no such run and is read as a number,
// which gives 0, and a trailing blank has the same effect. An argument that is not recognised,
// such as /nA, starts at 1, as does /T when no usable option is stored. Numbers wrap from the
// largest 32-bit value to the smallest.
INSTANTIATE_TEST_SUITE_P(
    Options, Labels,
    testing::Values(LabelCase{"NoArgument", "", "/NA", {"1", "2", "3"}, "/N4"},
                    LabelCase{"CapitalStart", "/NX", "", {"X", "Y", "Z", "a"}, "/Nb"},
                    LabelCase{"LettersRunOnToCapitals", "/Nz", "", {"z", "A", "B"}, "/NC"},
                    LabelCase{"Number", "/N7", "", {"7", "8", "9"}, "/N10"},
                    LabelCase{"Zero", "/N0", "", {"0", "1"}, "/N2"},
                    LabelCase{"Negative", "/N-5", "", {"-5", "-4"}, "/N-3"},
                    LabelCase{"PartOfTheAlphabet", "/NAB", "", {"A", "B"}, "/NC"},
                    LabelCase{"NotPartOfTheAlphabet", "/NAC", "", {"0", "1"}, "/N2"},
                    LabelCase{"CodeText", "/NJww", "", {"99999", "100000"}, "/N100001"},
                    LabelCase{"TrailingBlank", "/NA ", "", {"0", "1"}, "/N2"},
                    LabelCase{"LargestNumberWraps",
                              "/N2147483647",
                              "",
                              {"2147483647", "-2147483648"},
                              "/N-2147483647"},
                    LabelCase{"ContinueStoredLetter", "/T", "/Nc", {"c", "d", "e"}, "/Nf"},
                    LabelCase{"ContinueStoredNumber", "/T", "/N4", {"4", "5"}, "/N6"},
                    LabelCase{"ContinueWithoutStoredOption", "/T", "", {"1", "2"}, "/N3"},
                    LabelCase{"StoredOptionIsReplacedOnce", "/T", "/T", {"1", "2"}, "/N3"},
                    LabelCase{"BareN", "/N", "", {"1", "2"}, "/N3"},
                    LabelCase{"LowerCaseN", "/nA", "", {"1"}, "/N2"},
                    LabelCase{"LowerCaseT", "/t", "/NX", {"1"}, "/N2"}),
    [](const testing::TestParamInfo<LabelCase>& row) { return std::string(row.param.name); });

TEST(LabelText, TheFiftyThirdFigureGetsTheStartLetterAgain) {
  test::CMemoryFileSystem files;
  CQXDoc document(files);
  const CLabels labels = CLabels::FromOption("/NY", RunSettingsOf(document));
  // Letters are counted from 0 for A, so Y is 24.
  EXPECT_EQ(labels.Start(), 24);
  // Figure n gets letter (24 + n - 1) mod 52: figure 52 gives 75 mod 52 = 23, which is X, and
  // figure 53 gives 24 again.
  EXPECT_EQ(labels.LabelText(52), "X");
  EXPECT_EQ(labels.LabelText(53), "Y");
  EXPECT_EQ(labels.LabelText(2147483647), "u");  // (24 + 2147483646) mod 52 = 46
}

// ---- layout and table lines ------------------------------------------------------------------

TEST(Layout, WorkedExamplePositions) {
  CWriterRun run;
  run.rows.rows = {ExampleRectangle(), Subtotal("0.33", "(0.33)")};
  const CTableLayout e = run.Layout();
  // The expected values are exact in binary, so the doubles can be compared without a tolerance.
  EXPECT_EQ(e.rowStep, 50.0);
  EXPECT_EQ(e.halfTextHeight, 12.5);
  EXPECT_EQ(e.characterWidth, 25.0);
  const std::vector<double> columns = {e.labelX,      e.formulaX,  e.equalsX,     e.productX,
                                       e.rawProductX, e.subtotalX, e.rawSubtotalX};
  // At 15 a byte the formula's 14 bytes and a gap of 3 lead from 82.5 to 337.5. The product adds 4
  // + 5 bytes, the raw product 8 + 3, the subtotal 4 + 6 and the raw subtotal 6 + 3, which ends at
  // 922.5.
  EXPECT_EQ(columns, (std::vector<double>{7.5, 82.5, 337.5, 472.5, 637.5, 787.5, 922.5}));

  run.document.settingValues[kShowRawValues] = 0;
  // Without the raw product its 11 bytes fall away, and the subtotal moves left by 165.
  EXPECT_EQ(run.Layout().subtotalX, 622.5);
}

// Each later gap is sized by the column that follows it, and only by its own kind of row.
TEST(Layout, LongTextsMoveOnlyTheColumnsBehindTheirGap) {
  CWriterRun run;
  run.rows.rows = {ExampleRectangle(), Subtotal("0.33", "(0.33)")};
  const CTableLayout before = run.Layout();

  // The total is longer than the product of the figure, yet the product column must stay: a
  // subtotal text widens the subtotal gap alone.
  run.rows.rows[1].productText = "12345.33";       // a long layer total: 4 bytes more
  run.rows.rows[0].rawProductText = "(0.329800)";  // a long raw area: 2 bytes more
  const CTableLayout after = run.Layout();
  EXPECT_EQ(after.productX, before.productX);
  EXPECT_EQ(after.rawProductX, before.rawProductX + 2 * 15);
  // The 2 bytes of the raw area and the 4 bytes of the total add up, and the column behind the
  // subtotal moves along with it.
  EXPECT_EQ(after.subtotalX, before.subtotalX + 6 * 15);
  EXPECT_EQ(after.rawSubtotalX, before.rawSubtotalX + 6 * 15);
}

TEST(Layout, WithoutRawValuesNoRawTextsGuidesOrFrameLines) {
  CWriterRun run;
  run.document.settingValues[kShowRawValues] = 0;
  run.rows.rows = {ExampleRectangle(), Subtotal("0.33", "(0.33)")};
  const Lines lines = run.Write();
  // Both raw texts of these rows begin with this piece, so one search covers the figure and the
  // subtotal.
  for (const std::string& line : lines) EXPECT_EQ(line.find("(0.3"), std::string::npos) << line;
  // The table is two row steps high, one for the figure and one for the empty line after the
  // subtotal, so the guides run from 500 down to 400.
  const Lines tail = Slice(lines, lines.size() - 10, 10);
  EXPECT_EQ(tail, (Lines{"lt9", "0.000000 500.000000 0.000000 400.000000",
                         "82.500000 500.000000 82.500000 400.000000",
                         "472.500000 500.000000 472.500000 400.000000",
                         "622.500000 500.000000 622.500000 400.000000", "lt1", "ly0", "lc1", "cn1",
                         "lt1"}));
  // Table line and subtotal block without their raw parts.
  EXPECT_EQ(Slice(lines, 10, 16), (Lines{"cc0", "ch 82.500000 450.000000 100 0 \"0.97  x   0.34",
                                         "ch 337.500000 450.000000 100 0 \"=", "cc2",
                                         "ch 472.500000 450.000000 100 0 \"0.33", "lt9",
                                         "-25.000000 450.000000 497.500000 450.000000", "lt1",
                                         "cc2", "ch 622.500000 450.000000 100 0 \"0.33", "lt9",
                                         "497.500000 450.000000 647.500000 450.000000", "lt1",
                                         "-25.000000 440.000000 647.500000 440.000000", "lt9",
                                         "0.000000 500.000000 0.000000 400.000000"}));
}

// Each row takes one line, and a subtotal is written on the line of the row before it. A figure at
// index i therefore stands at 500 - 50 * (i + 1) and a subtotal at 500 - 50 * i: the subtotal at
// index 3 shares y 350 with the figure at index 2.
TEST(TableLines, SeveralLayersRunOnFigureNumbersAndCountSubtotalRows) {
  CWriterRun run;
  run.document.settingValues[kShowRawValues] = 0;
  run.rows.rows = {Rectangle(1, 1, 0, 0, "1.00", "(1.00)"), Rectangle(1, 1, 0, 0, "1.00", "(1.00)"),
                   Rectangle(1, 1, 0, 0, "1.00", "(1.00)"), Subtotal("3.00", "(3.00)"),
                   Rectangle(1, 1, 0, 0, "1.00", "(1.00)"), Subtotal("1.00", "(1.00)")};
  const Lines lines = run.Write();
  // Row step 50 below 500: figure lines 1, 2, 3 and 5, totals on 3 and 5, empty lines 4 and 6.
  std::vector<std::string> figureYs;
  std::vector<std::string> totalYs;
  std::vector<std::string> ruleYs;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    // The formula line starts with "ch 82.500000 ", which is 13 characters, so y is the ten
    // characters from there on.
    if (lines[i] == "cc0") figureYs.push_back(lines[i + 1].substr(13, 10));
    // A cc2 also stands before the product of a figure, but there it follows the equals sign; only
    // the subtotal's cc2 comes right after lt1. The first line is ly5, so the look back at the
    // previous line does not happen at index 0.
    if (lines[i] == "cc2" && lines[i - 1] == "lt1") totalYs.push_back(lines[i + 1].substr(14, 10));
    // Guide lines of the rows start at the same x but follow lt9. The rule under a subtotal is
    // drawn in line type 1, which tells the two apart.
    if (lines[i].rfind("-25.000000 ", 0) == 0 && lines[i - 1] == "lt1") {
      ruleYs.push_back(lines[i].substr(11, 10));
    }
  }
  EXPECT_EQ(figureYs,
            (std::vector<std::string>{"450.000000", "400.000000", "350.000000", "250.000000"}));
  EXPECT_EQ(totalYs, (std::vector<std::string>{"350.000000", "250.000000"}));
  EXPECT_EQ(ruleYs, (std::vector<std::string>{"340.000000", "240.000000"}));
  EXPECT_EQ(FigureLabels(lines), (std::vector<std::string>{"1", "2", "3", "4"}));
  // The first guide line reaches down to 500 - 6 * 50 = 200, because both subtotal rows are
  // counted in the height.
  EXPECT_EQ(lines[lines.size() - 9], "0.000000 500.000000 0.000000 200.000000");
}

TEST(TableLines, SubtotalRowsWithoutFiguresStandOnThePreviousLine) {
  CWriterRun run;
  run.document.settingValues[kShowRawValues] = 0;
  // The same position rule without figures in front: the subtotals have 0, 2 and 3 rows before
  // them and so stand at 500, 400 and 350.
  run.rows.rows = {Subtotal("0.00", "(0.00)"), Rectangle(1, 1, 0, 0, "1.00", "(1.00)"),
                   Subtotal("1.00", "(1.00)"), Subtotal("0.00", "(0.00)")};
  const Lines lines = run.Write();
  // The first subtotal lies on the table's top edge, its rule 0.2 lines below.
  EXPECT_EQ(Slice(lines, 4, 6), (Lines{"cc2", "ch 622.500000 500.000000 100 0 \"0.00", "lt9",
                                       "497.500000 500.000000 647.500000 500.000000", "lt1",
                                       "-25.000000 490.000000 647.500000 490.000000"}));
  // Two subtotal rows in a row: the second is written on the empty line after the first layer.
  EXPECT_EQ(Slice(lines, lines.size() - 16, 6),
            (Lines{"cc2", "ch 622.500000 350.000000 100 0 \"0.00", "lt9",
                   "497.500000 350.000000 647.500000 350.000000", "lt1",
                   "-25.000000 340.000000 647.500000 340.000000"}));
  // Subtotal rows use up no label.
  EXPECT_EQ(FigureLabels(lines), (std::vector<std::string>{"1"}));
}

TEST(TableLines, EmptyRowListGivesHeaderZeroLengthFrameAndTrailer) {
  // With no rows each text counts as 0 bytes and only the gaps remain: from 82.5, gaps of 3 and 5
  // bytes put the product at 202.5, 3 more the raw product at 247.5, 6 more the subtotal at 337.5,
  // and 3 more the raw subtotal at 382.5.
  CWriterRun run;
  EXPECT_EQ(
      run.Write(),
      (Lines{"ly5", "lc2", "cn3", "lt1", "lt9", "0.000000 500.000000 0.000000 500.000000",
             "82.500000 500.000000 82.500000 500.000000",
             "202.500000 500.000000 202.500000 500.000000",
             "337.500000 500.000000 337.500000 500.000000",
             "247.500000 500.000000 247.500000 500.000000",
             "382.500000 500.000000 382.500000 500.000000", "lt1", "ly0", "lc1", "cn1", "lt1"}));
  EXPECT_EQ(run.result.settings.labelOption, "/NA");  // no figure, no new option
}

TEST(TableLines, MarkerSizeScalesBothCircles) {
  CWriterRun run;
  // A negative size is passed through rather than clamped or made positive.
  run.document.settingValues[kMarkerSize] = -100;
  run.rows.rows = {ExampleRectangle(), Subtotal("0.33", "(0.33)")};
  const Lines lines = run.Write();
  // Half the text height, 12.5, times -100 percent. This circle stands at the centre of the
  // figure.
  EXPECT_EQ(lines[7], "ci 485.000000 170.000000 -12.500000");
  // The circle in the table stands in the label column at 7.5, half a text height above its row's
  // line at 450.
  EXPECT_EQ(lines[9], "ci 7.500000 462.500000 -12.500000");
}

// ---- header, trailer and the text metrics behind them ----------------------------------------

struct HeaderCase {
  const char* name;
  std::int32_t outputLayer;
  std::int32_t outputColour;
  std::int32_t textKind;
  // Whether the input file had set a layer, colour, text kind and line type. Without them the
  // strings are empty and the trailer has nothing to put back.
  bool inputHasStateLines;
  Lines header;
  Lines trailer;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class HeaderAndTrailer : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderAndTrailer, SetTheOutputStateAndRestoreTheInputs) {
  const HeaderCase& c = GetParam();
  CWriterRun run;
  run.document.settingValues[kOutputLayer] = c.outputLayer;
  run.document.settingValues[kOutputColor] = c.outputColour;
  run.document.settingValues[kTextKind] = c.textKind;
  run.drawing.layer.first = c.inputHasStateLines ? "3" : "";
  run.drawing.firstLineColor = c.inputHasStateLines ? "6" : "";
  run.drawing.firstTextKind = c.inputHasStateLines ? "2" : "";
  run.drawing.lineType.first = c.inputHasStateLines ? "2" : "";
  const Lines lines = run.Write();
  // Header and trailer take four lines each, so with at least eight lines the two slices cannot
  // overlap.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(Slice(lines, 0, 4), c.header);
  EXPECT_EQ(Slice(lines, lines.size() - 4, 4), c.trailer);
}

// Layer 12 and text kind 10 are written as the codes c and a, while the colour 20 stays a decimal
// number. With 99999 the header repeats the input's values, or bare commands where the input had
// none. The line type is 1 in each header, whatever the input had.
INSTANTIATE_TEST_SUITE_P(
    Settings, HeaderAndTrailer,
    testing::Values(
        HeaderCase{
            "Numbers", 5, 2, 3, true, {"ly5", "lc2", "cn3", "lt1"}, {"ly3", "lc6", "cn2", "lt2"}},
        HeaderCase{"CodeTexts",
                   12,
                   20,
                   10,
                   true,
                   {"lyc", "lc20", "cna", "lt1"},
                   {"ly3", "lc6", "cn2", "lt2"}},
        HeaderCase{"JwwTakesTheInputs",
                   99999,
                   99999,
                   99999,
                   true,
                   {"ly3", "lc6", "cn2", "lt1"},
                   {"ly3", "lc6", "cn2", "lt2"}},
        HeaderCase{"JwwWithoutInputLinesIsBare",
                   99999,
                   99999,
                   99999,
                   false,
                   {"ly", "lc", "cn", "lt1"},
                   {"ly", "lc", "cn", "lt"}},
        HeaderCase{"TrailerIsBareWithoutInputLines",
                   0,
                   1,
                   1,
                   false,
                   {"ly0", "lc1", "cn1", "lt1"},
                   {"ly", "lc", "cn", "lt"}}),
    [](const testing::TestParamInfo<HeaderCase>& row) { return std::string(row.param.name); });

struct MetricsCase {
  const char* name;
  std::int32_t textKindSetting;
  const char* inputTextKind;
  std::int32_t layerGroup;
  double halfTextHeight;
};

void PrintTo(const MetricsCase& c, std::ostream* os) { *os << c.name; }

class TextMetrics : public testing::TestWithParam<MetricsCase> {};

// Text kinds outside 1 to 10 and unknown layer groups have no metrics of their own; the output
// falls back to the input's text kind, then kind 1, and to the first layer group's scale.
TEST_P(TextMetrics, FallBackWhereTheHostGivesNone) {
  const MetricsCase& c = GetParam();
  CWriterRun run;
  // Each kind gets its own number as height, so the result tells which kind was used.
  for (std::size_t kind = 1; kind <= 10; ++kind) {
    run.drawing.textHeight[kind] = static_cast<double>(kind);
  }
  // Groups 0 and 15 get scales of their own and the others keep 10, so a wrong choice of group
  // gives a different height.
  run.drawing.scales[0] = 20;
  run.drawing.scales[15] = 100;
  run.drawing.layerGroup = c.layerGroup;
  run.drawing.firstTextKind = c.inputTextKind;
  run.document.settingValues[kTextKind] = c.textKindSetting;
  EXPECT_EQ(run.Layout().halfTextHeight, c.halfTextHeight);
}

// The expected value is height * scale / 2: kind 3 at scale 20 gives 30, and at the scale 100 of
// group 15 it gives 150. The input's kind may be a code, so "a" is kind 10 and gives 100. Kind 11
// does not exist and falls back to kind 1, which gives 10.
INSTANTIATE_TEST_SUITE_P(
    Settings, TextMetrics,
    testing::Values(MetricsCase{"ConfiguredKind", 3, "7", 0, 30.0},
                    MetricsCase{"LastLayerGroup", 3, "7", 15, 150.0},
                    MetricsCase{"JwwTakesTheInputsKind", 99999, "7", 0, 70.0},
                    MetricsCase{"JwwWithCodedInputKind", 99999, "a", 0, 100.0},
                    MetricsCase{"JwwWithoutInputKindIsKindOne", 99999, "", 0, 10.0},
                    MetricsCase{"ZeroKindWithInputOutOfRange", 0, "11", 0, 10.0},
                    MetricsCase{"NegativeKind", -3, "2", 0, 20.0},
                    MetricsCase{"LayerGroupTooHigh", 3, "1", 16, 30.0},
                    MetricsCase{"LayerGroupNegative", 3, "1", -1, 30.0}),
    [](const testing::TestParamInfo<MetricsCase>& row) { return std::string(row.param.name); });

TEST(Layout, HugeSettingsGiveHugeNumbersNotFailures) {
  CWriterRun run;
  run.document.settingValues[kRowPitch] = 2147483647;
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so negating it would
  // not be an int expression.
  run.document.settingValues[kMarkerSize] = -2147483647 - 1;
  run.drawing.scales.fill(2147483647);
  run.rows.rows = {ExampleRectangle(), Subtotal("0.33", "(0.33)")};
  const Lines lines = run.Write();
  // The same number of lines as with ordinary settings: extreme numbers change the texts but drop
  // no line.
  ASSERT_EQ(lines.size(), 43u);
  for (const std::string& line : lines) {
    // A double that overflowed would be printed as one of these words.
    EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
  }
}

// ---- side lengths ----------------------------------------------------------------------------

struct SideCase {
  const char* name;
  std::int32_t scale;
  std::int32_t offset;
  // With 1, the far sides of a rectangle, top and left, get no length.
  std::int32_t outside;
  // 0 means that the lengths follow the text kind of the table.
  std::int32_t sideTextKind;
  std::int32_t textKind;
  bool triangle;
  Lines block;
  // The kind the run stores: a 0 is replaced by the kind that was used, any other value stays.
  std::int32_t sideTextKindAfter;
};

void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

// A right triangle with its legs at the top (y 340) and on the left (x 0): both lie on the far
// side of the centroid (323.33, 226.67).
CAreaRow FarLegsTriangle() {
  CAreaRow row;
  row.kind = kTriangleRow;
  // The middles belong to a triangle with the corners (0, 0), (970, 340) and (0, 340). The oblique
  // side gets no length in the expected block, and the fourth mark stays empty.
  row.sideMarks = CAxisSideMarks{{{{{485, 340}, SideRun::kHorizontalSide},
                                   {{485, 170}, SideRun::kObliqueSide},
                                   {{0, 170}, SideRun::kVerticalSide},
                                   {}}}};
  row.lengthX = 0.97;
  row.lengthY = 0.34;
  row.centreX = 970.0 / 3;
  row.centreY = 680.0 / 3;
  row.productText = "0.16";
  // 0.97 * 0.34 / 2 = 0.1649.
  row.rawProductText = "(0.1649)";
  return row;
}

class SideLengths : public testing::TestWithParam<SideCase> {};

TEST_P(SideLengths, FollowTheTableLine) {
  const SideCase& c = GetParam();
  CWriterRun run;
  run.document.settingValues[kShowSideLengths] = 1;
  run.document.settingValues[kSideLengthOffset] = c.offset;
  run.document.settingValues[kOutsideSideLengths] = c.outside;
  run.document.settingValues[kSideLengthTextKind] = c.sideTextKind;
  run.document.settingValues[kTextKind] = c.textKind;
  run.drawing.scales[0] = c.scale;
  run.drawing.firstTextKind = "2";
  run.drawing.textHeight[2] = 2.5;  // for the "Jww" row
  // The subtotal need not match the triangle, since only its opening line is looked at.
  run.rows.rows = {c.triangle ? FarLegsTriangle() : ExampleRectangle(), Subtotal("0.33", "(0.33)")};
  const Lines lines = run.Write();
  ASSERT_EQ(lines[19], "lt1");  // end of the table line
  EXPECT_EQ(Slice(lines, 20, c.block.size()), c.block);
  // Pins the length of the block too: a side length too many would stand here in place of the
  // subtotal.
  EXPECT_EQ(lines[20 + c.block.size()], "cc2");  // the subtotal block follows
  EXPECT_EQ(run.result.settings.sideLengthTextKind, c.sideTextKindAfter);
}

// The offset is setting * scale / 10 in whole numbers and moves a text towards the figure's
// centre: 30 * 10 / 10 = 30 turns y 340 into 310 and x 970 into 940. With 5 * 3 the result is 15 /
// 10 = 1. Near sides are written with cc1 and far sides with cc7. The closing cn line returns to
// the table's text kind, or to the input's when the setting is 99999.
INSTANTIATE_TEST_SUITE_P(
    Rows, SideLengths,
    testing::Values(SideCase{"WorkedExample",
                             10,
                             30,
                             0,
                             0,
                             3,
                             false,
                             {"cn3", "cc1", "ch 485.000000 30.000000 100 0 \"0.97", "cc1",
                              "ch 940.000000 170.000000 0 100 \"0.34", "cc7",
                              "ch 485.000000 310.000000 100 0 \"0.97", "cc7",
                              "ch 30.000000 170.000000 0 100 \"0.34", "cn3"},
                             3},
                    SideCase{"OutsideOnlyNearSides",
                             10,
                             30,
                             1,
                             0,
                             3,
                             false,
                             {"cn3", "cc1", "ch 485.000000 30.000000 100 0 \"0.97", "cc1",
                              "ch 940.000000 170.000000 0 100 \"0.34", "cn3"},
                             3},
                    SideCase{"NegativeOffsetMovesOutwards",
                             10,
                             -30,
                             0,
                             7,
                             3,
                             false,
                             {"cn7", "cc1", "ch 485.000000 -30.000000 100 0 \"0.97", "cc1",
                              "ch 1000.000000 170.000000 0 100 \"0.34", "cc7",
                              "ch 485.000000 370.000000 100 0 \"0.97", "cc7",
                              "ch -30.000000 170.000000 0 100 \"0.34", "cn3"},
                             7},
                    SideCase{"OffsetTruncatesTowardZero",
                             3,
                             5,
                             0,
                             7,
                             3,
                             false,
                             {"cn7", "cc1", "ch 485.000000 1.000000 100 0 \"0.97", "cc1",
                              "ch 969.000000 170.000000 0 100 \"0.34", "cc7",
                              "ch 485.000000 339.000000 100 0 \"0.97", "cc7",
                              "ch 1.000000 170.000000 0 100 \"0.34", "cn3"},
                             7},
                    SideCase{"ZeroOffsetLiesOnTheSides",
                             10,
                             0,
                             0,
                             7,
                             3,
                             false,
                             {"cn7", "cc1", "ch 485.000000 0.000000 100 0 \"0.97", "cc1",
                              "ch 970.000000 170.000000 0 100 \"0.34", "cc7",
                              "ch 485.000000 340.000000 100 0 \"0.97", "cc7",
                              "ch 0.000000 170.000000 0 100 \"0.34", "cn3"},
                             7},
                    // 2147483647 * 2147483647 wraps to 1 in 32 bits, as the host's arithmetic does.
                    SideCase{"OverflowingOffsetWraps",
                             2147483647,
                             2147483647,
                             1,
                             7,
                             3,
                             false,
                             {"cn7", "cc1", "ch 485.000000 0.000000 100 0 \"0.97", "cc1",
                              "ch 970.000000 170.000000 0 100 \"0.34", "cn3"},
                             7},
                    SideCase{"JwwTextKind",
                             10,
                             30,
                             1,
                             0,
                             99999,
                             false,
                             {"cn99999", "cc1", "ch 485.000000 30.000000 100 0 \"0.97", "cc1",
                              "ch 940.000000 170.000000 0 100 \"0.34", "cn2"},
                             99999},
                    SideCase{"TriangleFarLegsEvenWhenOutside",
                             10,
                             30,
                             1,
                             0,
                             3,
                             true,
                             {"cn3", "cc7", "ch 485.000000 310.000000 100 0 \"0.97", "cc7",
                              "ch 30.000000 170.000000 0 100 \"0.34", "cn3"},
                             3}),
    [](const testing::TestParamInfo<SideCase>& row) { return std::string(row.param.name); });

TEST(SideLengths, OffWritesNoBlockAndKeepsTheTextKindZero) {
  CWriterRun run;
  // The rectangle does have side marks, so it is the setting alone that keeps the block away.
  run.rows.rows = {ExampleRectangle(), Subtotal("0.33", "(0.33)")};
  EXPECT_EQ(run.Write().size(), 43u);
  // The 0 is replaced only when side lengths are written, so they can still follow a text kind
  // chosen later.
  EXPECT_EQ(run.result.settings.sideLengthTextKind, 0);
}

// ---- a file that cannot be written -----------------------------------------------------------

TEST(OutputFile, FailedWriteKeepsTheOldFile) {
  CWriterRun run;
  // The old content differs from anything the run would write, so a partly replaced file would be
  // noticed.
  run.files.files[kOutputFileName] = "old\r\n";
  run.files.failWrites[kOutputFileName] = "disk full";
  run.rows.rows = {ExampleRectangle(), Subtotal("0.33", "(0.33)")};
  run.Write();
  EXPECT_FALSE(run.result.file.ok);
  EXPECT_EQ(run.result.file.reason, "disk full");
  EXPECT_EQ(run.files.files[kOutputFileName], "old\r\n");
}

// The whole run: the user learns which file failed and why, and the status says so.
TEST(OutputFile, FailedWriteReachesTheUserWithStatusThree) {
  test::CMemoryFileSystem files;
  test::CRecordingMessageBox messages;
  // Four lines that form a single rectangle of 970 by 340, so a run that succeeds would draw one
  // figure and use one label.
  files.files["temp.txt"] =
      "hs 10 10 10 10 10 10 10 10 10 10 10 10 10 10 10 10\r\nhcw 2 2 2.5\r\nhch 2 2 2.5\r\n"
      "hp1 0 500\r\nlt1\r\n0 0 970 0\r\n970 0 970 340\r\n970 340 0 340\r\n0 340 0 0\r\n";
  // Side lengths are on and their text kind is left out, so a successful write would turn the 0
  // into 3. The check at the end depends on this.
  files.files["QX2d.ini"] =
      "FactorDigits 2\r\nFactorRounding 2\r\nProductDigits 2\r\nProductRounding 2\r\n"
      "TotalDigits 2\r\nTotalRounding 2\r\nTextKind 3\r\nShowRawValues 0\r\n"
      "ShowSideLengths 1\r\n";
  files.files[kOutputFileName] = "old\r\n";
  files.failWrites[kOutputFileName] = "disk full";
  CQXApp app(files, messages, nullptr);
  EXPECT_EQ(app.InitInstance({}), kExitWriteFailed);
  // Exactly one message, naming the file and the reason given by the file system.
  EXPECT_EQ(messages.messages,
            (std::vector<std::string>{WriteFailureMessage(kOutputFileName, "disk full")}));
  EXPECT_EQ(files.files[kOutputFileName], "old\r\n");
  // Nothing was drawn, so a later "/T" run must not skip the labels of this one, and the side
  // lengths still follow the text kind.
  const Lines saved = test::SplitCrLf(files.files["QX2d.ini"]);
  // The settings are saved although the output failed; the failure is set for the output file
  // alone.
  ASSERT_EQ(saved.size(), 34u);
  // Setting numbers start at 1 and lines at 0, hence the minus 1.
  EXPECT_EQ(saved[kSideLengthTextKind - 1], "SideLengthTextKind 0");
  // A successful run with one figure would have moved this on to /N2.
  EXPECT_EQ(saved[kLabelOption - 1], "/N1 0");
}

}  // namespace
}  // namespace qx
