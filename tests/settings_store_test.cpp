/*
 * Drives the settings table of a CQXDoc through an in-memory file system: each test plants file
 * text or changes table entries, calls LoadSettings or SaveSettings, then checks the table, the
 * status and the saved lines. Table entries count from 1, while the lines of a file sit in a
 * vector counted from 0, so line constants are reduced by 1 when they index file text and used as
 * they are with Value and settingNames. A load lays the file over the table already in memory,
 * which is why several tests look at entries the file did not supply. The two parameterized suites
 * cover lines whose old contents must not be taken for a value.
 */
#include "settings/qx_doc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "support/fakes.h"

namespace qx {
namespace {

using Lines = std::vector<std::string>;

// The file a save writes from the defaults, line by line.
const Lines kDefaultFile = {
    "FactorDigits 2",       "FactorRounding 2",     "ProductDigits 2",
    "ProductRounding 2",    "TotalDigits 2",        "TotalRounding 2",
    "TextKind 3",           "ShowRawValues 0",      "ShowSideLengths 0",
    "SideLengthOffset 10",  "Reserved11 0",         "OutputLayer Jww",
    "OutputColor Jww",      "GrandTotal 1",         "TableHeadings 1",
    "AutoDivision 1",       "Reserved17 0",         "Reserved18 0",
    "Reserved19 0",         "Reserved20 0",         "Reserved21 0",
    "Reserved22 0",         "Reserved23 0",         "RowPitch 200",
    "MarkerSize 100",       "Reserved26 0",         "Reserved27 0",
    "SideLengthTextKind 0", "MultiplicationSign 1", "OutsideSideLengths 0",
    "Recognition 0",        "GapTolerance 10",      "/N1 0",
    "Reserved34 0",
};

// Line k of a numbered file reads "Name<k> <k*10>".
Lines NumberedLines(int count) {
  Lines lines;
  // Counting from 1 makes k equal the table index. The factor of ten exposes a shifted line: entry
  // 6 must hold 60, and 50 or 70 would mean it came from a neighbour.
  for (int k = 1; k <= count; ++k) {
    lines.push_back("Name" + std::to_string(k) + " " + std::to_string(k * 10));
  }
  return lines;
}

class SettingsStore : public ::testing::Test {
 protected:
  // Replaces the whole file behind the document's back; the table does not change until
  // LoadSettings runs.
  void WriteFile(const Lines& lines) { files.files[kSettingsFileName] = JoinCrLf(lines); }
  // at() throws if no file is there, so a save that wrote nothing cannot pass as an empty file.
  Lines SavedFile() const { return test::SplitCrLf(files.files.at(kSettingsFileName)); }

  test::CMemoryFileSystem files;
  // Must stay declared after files: members are built in declaration order, and the document is
  // constructed from that file system.
  CQXDoc document{files};
};

TEST_F(SettingsStore, MissingFileIsReportedAndKeepsAFullDefaultTable) {
  EXPECT_EQ(document.LoadSettings(), ReadProblem::kMissing);
  EXPECT_EQ(document.Value(kTextKind), 3);
  EXPECT_EQ(document.Value(kOutputLayer), 99999);
  EXPECT_EQ(document.settingNames[kLabelOption], "/N1");

  ASSERT_TRUE(document.SaveSettings().ok);
  EXPECT_EQ(SavedFile(), kDefaultFile);
}

TEST_F(SettingsStore, FortyLinesLoadThirtyFourAndSaveThirtyFour) {
  WriteFile(NumberedLines(40));
  EXPECT_EQ(document.LoadSettings(), ReadProblem::kNone);
  EXPECT_EQ(document.settingNames[1], "Name1");
  EXPECT_EQ(document.Value(kSettingLineCount), 340);
  ASSERT_TRUE(document.SaveSettings().ok);
  Lines expected = NumberedLines(34);
  expected[kOutputLayer - 1] = "Name12 120";
  expected[kOutputColor - 1] = "Name13 130";
  expected[kGrandTotal - 1] = "GrandTotal 1";
  expected[kTableHeadings - 1] = "TableHeadings 1";
  expected[kAutoDivision - 1] = "AutoDivision 1";
  expected[kGapTolerance - 1] = "GapTolerance 10";
  EXPECT_EQ(SavedFile(), expected);
}

// Line 32 was reserved and held 0, which as a gap tolerance would close no gap: only a line
// that names the gap tolerance gives its value.
struct GapCase {
  const char* name;
  const char* line;
  std::int32_t value;
};
// GoogleTest finds this by argument-dependent lookup and shows the case name in messages instead
// of the raw bytes of the struct.
void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

// SettingsStore already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class GapTolerance : public SettingsStore, public ::testing::WithParamInterface<GapCase> {};

TEST_P(GapTolerance, OnlyItsOwnNameGivesAValue) {
  Lines file = kDefaultFile;
  file[kGapTolerance - 1] = GetParam().line;
  WriteFile(file);
  document.LoadSettings();
  EXPECT_EQ(document.Value(kGapTolerance), GetParam().value);
  ASSERT_TRUE(document.SaveSettings().ok);
  EXPECT_EQ(SavedFile()[kGapTolerance - 1], "GapTolerance " + std::to_string(GetParam().value));
  EXPECT_EQ(SavedFile()[kRecognition - 1], "Recognition 0");
}

// "Reserved32 7" still yields 10, so a nonzero old value is not adopted either, while
// "GapTolerance 0" yields 0: a zero under the right name is a real choice and not a sign of a
// missing value.
INSTANTIATE_TEST_SUITE_P(Line32, GapTolerance,
                         ::testing::Values(GapCase{"OlderFile", "Reserved32 0", 10},
                                           GapCase{"OlderFileWithAValue", "Reserved32 7", 10},
                                           GapCase{"Blank", "", 10},
                                           GapCase{"Named", "GapTolerance 25", 25},
                                           GapCase{"NamedZero", "GapTolerance 0", 0}),
                         [](const ::testing::TestParamInfo<GapCase>& row) {
                           // GoogleTest accepts only letters, digits and underscores here, and the
                           // names must be unique within the suite.
                           return std::string(row.param.name);
                         });

// Lines 14 to 16 were reserved and held 0: only a line under its own name gives its value;
// under any other name the default is taken and saved, and the sheet's newer rows are off by
// default with the chain recognition, which keeps the sheet it has always drawn.
struct NewLineCase {
  const char* name;
  // Counted from 1, so it serves directly as a table index and needs 1 taken off to index the
  // file's lines.
  int line;
  const char* text;
  const char* recognition;
  std::int32_t value;
};
void PrintTo(const NewLineCase& c, std::ostream* os) { *os << c.name; }

class NewSettingLines : public SettingsStore, public ::testing::WithParamInterface<NewLineCase> {};

TEST_P(NewSettingLines, OnlyTheirOwnNameGivesAValue) {
  const NewLineCase& c = GetParam();
  Lines file = kDefaultFile;
  file[static_cast<std::size_t>(c.line - 1)] = c.text;
  file[kRecognition - 1] = c.recognition;
  WriteFile(file);
  document.LoadSettings();
  EXPECT_EQ(document.Value(c.line), c.value);
  ASSERT_TRUE(document.SaveSettings().ok);
  // The name comes from the default table and not from the case's text, so a line read as
  // "Reserved14 0" must be saved as "GrandTotal 1".
  const std::string name = DefaultSettings()[static_cast<std::size_t>(c.line)].name;
  EXPECT_EQ(SavedFile()[static_cast<std::size_t>(c.line - 1)],
            name + " " + std::to_string(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Lines14To16, NewSettingLines,
    ::testing::Values(
        NewLineCase{"OlderFileGrandTotal", kGrandTotal, "Reserved14 0", "Recognition 0", 1},
        NewLineCase{"OlderFileHeadings", kTableHeadings, "Reserved15 0", "Recognition 0", 1},
        NewLineCase{"OlderFileDivision", kAutoDivision, "Reserved16 0", "Recognition 0", 1},
        NewLineCase{"OlderFileChainsGrandTotal", kGrandTotal, "Reserved14 0", "Recognition 1", 0},
        NewLineCase{"OlderFileChainsHeadings", kTableHeadings, "Reserved15 7", "Recognition 1", 0},
        NewLineCase{"OlderFileChainsDivision", kAutoDivision, "Reserved16 0", "Recognition 1", 1},
        NewLineCase{"OlderFileOfOlderRecognitionName", kGrandTotal, "", "Reserved31 0", 1},
        NewLineCase{"NamedOff", kGrandTotal, "GrandTotal 0", "Recognition 0", 0},
        NewLineCase{"NamedOnWithChains", kTableHeadings, "TableHeadings 1", "Recognition 1", 1},
        NewLineCase{"NamedDivisionOff", kAutoDivision, "AutoDivision 0", "Recognition 0", 0}),
    [](const ::testing::TestParamInfo<NewLineCase>& row) { return std::string(row.param.name); });

// Only lines 12 and 13 are written as code texts; every line reads them.
TEST_F(SettingsStore, CodeTextsAreReadEverywhereAndWrittenOnlyForLayerAndColour) {
  Lines file = kDefaultFile;
  file[kProductDigits - 1] = "ProductDigits c";
  file[kTextKind - 1] = "TextKind Jww";
  file[kOutputLayer - 1] = "OutputLayer c";
  // Decimal 10 is read as 10 but saved as the letter a, just as 12 is saved as c; a loaded file
  // may therefore change its spelling without changing its value.
  file[kOutputColor - 1] = "OutputColor 10";
  WriteFile(file);
  document.LoadSettings();
  EXPECT_EQ(document.Value(kProductDigits), 12);
  EXPECT_EQ(document.Value(kTextKind), 99999);
  EXPECT_EQ(document.Value(kOutputLayer), 12);
  EXPECT_EQ(document.Value(kOutputColor), 10);

  ASSERT_TRUE(document.SaveSettings().ok);
  const Lines saved = SavedFile();
  EXPECT_EQ(saved[kProductDigits - 1], "ProductDigits 12");
  EXPECT_EQ(saved[kTextKind - 1], "TextKind 99999");
  EXPECT_EQ(saved[kOutputLayer - 1], "OutputLayer c");
  EXPECT_EQ(saved[kOutputColor - 1], "OutputColor a");
}

// A blank line used to end the table for saving and drop every line after it.
TEST_F(SettingsStore, BlankLineKeepsTheLinesAfterIt) {
  Lines file = NumberedLines(34);
  file[kTotalDigits - 1] = "";
  WriteFile(file);
  document.LoadSettings();
  EXPECT_EQ(document.settingNames[kTotalDigits], "");
  // A blank line gives 0 here, not the default 2. Saving then fills in the missing name from the
  // defaults and keeps the 0.
  EXPECT_EQ(document.Value(kTotalDigits), 0);
  EXPECT_EQ(document.Value(kTotalRounding), 60);

  ASSERT_TRUE(document.SaveSettings().ok);
  const Lines saved = SavedFile();
  ASSERT_EQ(saved.size(), 34u);
  EXPECT_EQ(saved[kTotalDigits - 1], "TotalDigits 0");
  EXPECT_EQ(saved[kTotalRounding - 1], "Name6 60");
  EXPECT_EQ(saved[33], "Name34 340");
}

// Fields are split at runs of blanks and those after the second are ignored. A missing value reads
// as 0, "12abc" stops at the first letter and gives 12, and 99999999999 is held at 2147483647, the
// largest std::int32_t.
TEST_F(SettingsStore, OddLinesReadAsFarAsTheyGo) {
  Lines file = kDefaultFile;
  file[kFactorDigits - 1] = "FactorDigits";              // no value
  file[kFactorRounding - 1] = "FactorRounding 3 extra";  // extra fields
  file[kProductDigits - 1] = "  ProductDigits   4";      // runs of blanks
  file[kTextKind - 1] = "TextKind 12abc";
  file[kRowPitch - 1] = "RowPitch 99999999999";  // beyond 32 bits
  WriteFile(file);
  document.LoadSettings();
  EXPECT_EQ(document.settingNames[kFactorDigits], "FactorDigits");
  EXPECT_EQ(document.Value(kFactorDigits), 0);
  EXPECT_EQ(document.Value(kFactorRounding), 3);
  EXPECT_EQ(document.settingNames[kProductDigits], "ProductDigits");
  EXPECT_EQ(document.Value(kProductDigits), 4);
  EXPECT_EQ(document.Value(kTextKind), 12);
  EXPECT_EQ(document.Value(kRowPitch), 2147483647);
}

TEST_F(SettingsStore, ReloadingAShorterFileKeepsTheEntriesItDoesNotHave) {
  WriteFile(NumberedLines(34));
  document.LoadSettings();
  // Replaces all 34 lines with two, so whatever entries 3 to 34 hold after the next load must come
  // from the first one.
  WriteFile({"First 7", "Second 8"});
  document.LoadSettings();
  EXPECT_EQ(document.settingNames[1], "First");
  EXPECT_EQ(document.Value(2), 8);
  EXPECT_EQ(document.settingNames[3], "Name3");
  EXPECT_EQ(document.Value(34), 340);
}

TEST_F(SettingsStore, ShortFileKeepsTheDefaultsBeyondIt) {
  WriteFile({"FactorDigits 3"});
  EXPECT_EQ(document.LoadSettings(), ReadProblem::kNone);
  EXPECT_EQ(document.Value(kFactorDigits), 3);
  EXPECT_EQ(document.Value(kRowPitch), 200);
  EXPECT_EQ(document.settingNames[kLabelOption], "/N1");
}

TEST_F(SettingsStore, ReadErrorIsReportedAndKeepsWhatWasRead) {
  WriteFile(NumberedLines(34));
  // Three lines get through before the failure: entry 3 holds 30 from the file, while entry 4
  // still has its default name and value.
  files.failReadsAfter[kSettingsFileName] = 3;
  EXPECT_EQ(document.LoadSettings(), ReadProblem::kReadError);
  EXPECT_EQ(document.Value(3), 30);
  EXPECT_EQ(document.settingNames[4], "ProductRounding");
  EXPECT_EQ(document.Value(4), 2);
}

TEST_F(SettingsStore, FailedSaveKeepsTheOldFileAndSaysWhy) {
  WriteFile(NumberedLines(34));
  const std::string before = files.files[kSettingsFileName];
  files.failWrites[kSettingsFileName] = "disk full";
  // Without a load the table holds defaults, so a write that slipped through would differ from the
  // numbered file and be noticed.
  document.settingValues[kFactorDigits] = 1;

  const FileResult result = document.SaveSettings();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, "disk full");
  EXPECT_EQ(files.files[kSettingsFileName], before);
}

TEST_F(SettingsStore, SaveReplacesTheFileOnceWithCrLfLines) {
  document.SaveSettings();
  // Comparing the whole log also rules out a second write and a write under another name.
  EXPECT_EQ(files.writeLog, Lines{"QX2d.ini"});
  EXPECT_EQ(files.durabilities[kSettingsFileName], FileDurability::kOnDisk);
  const std::string& bytes = files.files[kSettingsFileName];
  // "FactorDigits 2" is 14 characters, and the line end brings it to 16. The check after it shows
  // that the last line is terminated too.
  EXPECT_EQ(bytes.substr(0, 16), "FactorDigits 2\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

// What the writer stores in memory (a new label option, a side-length text kind) reaches the file.
TEST_F(SettingsStore, ChangesInMemoryAreSavedAndLoadedBack) {
  document.settingNames[kLabelOption] = "/Nc";
  document.settingValues[kSideLengthTextKind] = 7;
  document.settingValues[kOutputLayer] = 15;
  ASSERT_TRUE(document.SaveSettings().ok);

  // A second document on the same file system shares no table with the first, so its values can
  // come only from its own defaults or the saved file.
  CQXDoc reloaded(files);
  EXPECT_EQ(reloaded.LoadSettings(), ReadProblem::kNone);
  EXPECT_EQ(reloaded.settingNames[kLabelOption], "/Nc");
  EXPECT_EQ(reloaded.Value(kSideLengthTextKind), 7);
  EXPECT_EQ(reloaded.Value(kOutputLayer), 15);
  EXPECT_EQ(SavedFile()[kOutputLayer - 1], "OutputLayer f");
}

}  // namespace
}  // namespace qx
