/*
 * Drives the settings form as a user would and checks what ends up in its controls, in the
 * document and in the saved file. Press turns a word such as "1000" or "kind5" into a handler call
 * on CQXView, which works on a CQXDoc whose files live in memory. A view needs OnInitialUpdate
 * before it is pressed. Digit and rounding buttons change the document without waiting for
 * Confirm, while the text kind and the check boxes do wait for it. The last tests start CQXApp
 * instead and read the file that a whole run leaves.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/qx_app.h"
#include "platform/encoding.h"
#include "platform/message_texts.h"
#include "settings/qx_doc.h"
#include "settings/qx_view.h"
#include "support/fakes.h"

namespace qx {
namespace {

using Lines = std::array<std::int32_t, 9>;    // settings lines 1 to 9
using Captions = std::array<const char*, 6>;  // buttons 1000 to 1005, as UTF-8

// What a user does to the form.  "kind5" clicks the text kind button "５"; "raw" and "side"
// toggle the two check boxes.
void Press(CQXView& view, const std::string& press) {
  // The check box handlers take the new state, not a click, so these two entries read the current
  // state from the controls and pass its opposite.
  static const std::map<std::string, std::function<void(CQXView&)>> kPresses = {
      {"1000", [](CQXView& v) { v.OnFactorDigits(); }},
      {"1001", [](CQXView& v) { v.OnFactorRounding(); }},
      {"1002", [](CQXView& v) { v.OnProductDigits(); }},
      {"1003", [](CQXView& v) { v.OnProductRounding(); }},
      {"1004", [](CQXView& v) { v.OnTotalDigits(); }},
      {"1005", [](CQXView& v) { v.OnTotalRounding(); }},
      {"raw", [](CQXView& v) { v.OnShowRawValuesCheck(!v.Controls().showRawValuesChecked); }},
      {"side", [](CQXView& v) { v.OnShowSideLengthsCheck(!v.Controls().showSideLengthsChecked); }},
      {"application", [](CQXView& v) { v.OnApplicationRounding(); }},
      {"confirm", [](CQXView& v) { v.OnConfirmButton(); }},
      {"cancel", [](CQXView& v) { v.OnCancelButton(); }},
  };
  // Handled before the table lookup, which has no "kind" entries. The number on the button counts
  // from 1 and the handler's index from 0: "kind5" passes 4 and "kind10" passes 9.
  if (press.rfind("kind", 0) == 0) {
    view.OnTextKindButton(std::stoi(press.substr(4)) - 1);
    return;
  }
  const auto found = kPresses.find(press);
  // A fatal assertion leaves only Press, so the caller goes on with its next press although the
  // test has already failed. It also keeps the end iterator from being used below.
  ASSERT_NE(found, kPresses.end()) << "unknown press " << press;
  found->second(view);
}

struct FormCase {
  const char* name;
  Lines start;
  // May be empty; the row then checks what opening the form does by itself.
  std::vector<std::string> presses;
  Captions captions;
  // Off in just those rows whose digits caption carries "(F)". A rounding caption of dashes isn't
  // enough: in RoundingZeroFromTheFileMovesToOne the total shows dashes and its button stays
  // enabled.
  bool productRoundingEnabled;
  bool totalRoundingEnabled;
  // Compared exactly, so "" and three blanks are different results. In the rows below "-->" stands
  // beside digits that the press of another digits button has moved, blanks beside digits that
  // were set directly, and "" where no digits button has been at work.
  const char* productArrow;
  const char* totalArrow;
  int checkedTextKind;  // 0 to 9, -1 none
  Lines table;          // lines 1 to 9 in memory afterwards
  bool closed;
  bool saved;  // by the form itself
};

void PrintTo(const FormCase& formCase, std::ostream* out) { *out << formCase.name; }

const char* const kUp = texts::kRoundUp;
const char* const kHalf = texts::kRoundHalfUp;
const char* const kCut = texts::kTruncate;
const char kNone[] = "  ----  ";

const FormCase kFormCases[] = {
    {"DigitsAtTwiceTheFactorFollowIt",
     {2, 1, 4, 2, 4, 2, 3, 0, 1},
     {},
     {"2", kUp, "4(F)", kNone, "4(F)", kNone},
     false,
     false,
     "",
     "",
     2,
     {2, 1, 4, 0, 4, 0, 3, 0, 1},
     false,
     false},
    {"ProductDigitsAboveTwiceTheFactorWrapToZero",
     {2, 1, 4, 2, 4, 2, 3, 0, 1},
     {"1002"},
     {"2", kUp, "0", kUp, "0(F)", kNone},
     true,
     false,
     "   ",
     "-->",
     2,
     {2, 1, 0, 1, 0, 0, 3, 0, 1},
     false,
     false},
    {"TotalDigitsStayAtZeroUnderZeroProductDigits",
     {2, 1, 0, 1, 0, 0, 3, 0, 1},
     {"1004"},
     {"2", kUp, "0", kUp, "0(F)", kNone},
     true,
     false,
     "",
     "   ",
     2,
     {2, 1, 0, 1, 0, 0, 3, 0, 1},
     false,
     false},
    {"TotalDigitsBelowProductDigitsGetARounding",
     {1, 1, 1, 2, 1, 2, 3, 0, 1},
     {"1004"},
     {"1", kUp, "1", kHalf, "0", kUp},
     true,
     true,
     "",
     "   ",
     2,
     {1, 1, 1, 2, 0, 1, 3, 0, 1},
     false,
     false},
    {"FactorDigitsWrapFromThreeAndPullTheOthers",
     {3, 2, 5, 3, 2, 3, 3, 0, 1},
     {"1000"},
     {"0", kHalf, "0(F)", kNone, "0(F)", kNone},
     false,
     false,
     "-->",
     "-->",
     2,
     {0, 2, 0, 0, 0, 0, 3, 0, 1},
     false,
     false},
    {"RoundingCyclesFromThreeBackToOne",
     {1, 3, 1, 3, 0, 3, 3, 0, 1},
     {"1001", "1003", "1005"},
     {"1", kUp, "1", kUp, "0", kUp},
     true,
     true,
     "",
     "",
     2,
     {1, 1, 1, 1, 0, 1, 3, 0, 1},
     false,
     false},
    {"RoundingZeroFromTheFileMovesToOne",
     {1, 0, 1, 0, 0, 0, 3, 0, 1},
     {"1001", "1003"},
     {"1", kUp, "1", kUp, "0", kNone},
     true,
     true,
     "",
     "",
     2,
     {1, 1, 1, 1, 0, 0, 3, 0, 1},
     false,
     false},
    {"ConfirmStoresTextKindAndCheckBoxes",
     {1, 3, 1, 3, 0, 3, 3, 1, 1},
     {"kind10", "raw", "side", "confirm"},
     {"1", kCut, "1", kCut, "0", kCut},
     true,
     true,
     "",
     "",
     9,
     {1, 3, 1, 3, 0, 3, 10, 0, 0},
     true,
     true},
    {"AButtonUndoesAPickedTextKindButNotTheCheckBoxes",
     {1, 3, 1, 3, 0, 3, 3, 0, 0},
     {"kind5", "raw", "1001", "confirm"},
     {"1", kUp, "1", kCut, "0", kCut},
     true,
     true,
     "",
     "",
     2,
     {1, 1, 1, 3, 0, 3, 3, 1, 0},
     true,
     true},
    {"ConfirmWithNoTextKindCheckedKeepsTheInputsTextKind",
     {1, 3, 1, 3, 0, 3, 99999, 0, 1},
     {"side", "confirm"},
     {"1", kCut, "1", kCut, "0", kCut},
     true,
     true,
     "",
     "",
     -1,
     {1, 3, 1, 3, 0, 3, 99999, 0, 0},
     true,
     true},
    {"CancelKeepsTextKindAndCheckBoxesButNotTheButtons",
     {1, 3, 1, 3, 0, 3, 3, 1, 0},
     {"kind5", "raw", "side", "1000", "cancel"},
     {"2", kCut, "4(F)", kNone, "4(F)", kNone},
     false,
     false,
     "-->",
     "-->",
     2,
     {2, 3, 4, 0, 4, 0, 3, 1, 0},
     true,
     false},
    {"ApplicationRoundingInOnePress",
     {2, 2, 2, 1, 1, 2, 3, 0, 1},
     {"application"},
     {"3", kNone, "6(F)", kNone, "2", kCut},
     false,
     true,
     "   ",
     "   ",
     2,
     {3, 0, 6, 0, 2, 3, 3, 0, 1},
     false,
     false},
    {"ValuesAtTheEndsOfTheIntegerRangeDoNotOverflow",
     {INT32_MIN, 1, INT32_MAX, 2, INT32_MAX, 2, INT32_MIN, 0, 0},
     {"1002"},
     {"-2147483648", kUp, "0", kHalf, "0(F)", kNone},
     true,
     false,
     "   ",
     "-->",
     -1,
     {INT32_MIN, 1, 0, 2, 0, 0, INT32_MIN, 0, 0},
     false,
     false},
};

class SettingsFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(SettingsFormTest, PressSequence) {
  const FormCase& formCase = GetParam();
  // Declared before the document, so that it outlives the object that saves through it.
  test::CMemoryFileSystem files;
  CQXDoc document(files);
  for (int line = 1; line <= kSettingLineCount; ++line) {
    // Names and values are indexed by line number, from 1. These names replace the document's own
    // ones, so that the saved lines can be predicted as "Line1 2" and so on.
    document.settingNames[static_cast<std::size_t>(line)] = "Line" + std::to_string(line);
  }
  for (int line = 1; line <= 9; ++line) {
    document.settingValues[static_cast<std::size_t>(line)] =
        formCase.start[static_cast<std::size_t>(line - 1)];
  }

  CQXView view;
  // Opening the form can already change the document: in the first row, which has no presses,
  // codes 2 and 2 become 0 because product and total digits are at their limits.
  view.OnInitialUpdate(document);
  for (const std::string& press : formCase.presses) Press(view, press);

  const CFormControls& controls = view.Controls();
  for (std::size_t i = 0; i < formCase.captions.size(); ++i) {
    // The controls hold CP932 text and the table UTF-8, so the captions are converted before they
    // are compared.
    EXPECT_EQ(Cp932ToUtf8(controls.captions[i]), formCase.captions[i]) << "button " << 1000 + i;
  }
  EXPECT_EQ(controls.productRoundingEnabled, formCase.productRoundingEnabled);
  EXPECT_EQ(controls.totalRoundingEnabled, formCase.totalRoundingEnabled);
  EXPECT_EQ(controls.productArrowText, formCase.productArrow);
  EXPECT_EQ(controls.totalArrowText, formCase.totalArrow);
  EXPECT_EQ(controls.checkedTextKind, formCase.checkedTextKind);
  for (int line = 1; line <= 9; ++line) {
    EXPECT_EQ(document.Value(line), formCase.table[static_cast<std::size_t>(line - 1)])
        << "line " << line;
  }
  EXPECT_EQ(view.CloseRequested(), formCase.closed);
  // Also proves that nothing was written in rows without Confirm. Being fatal, it keeps the code
  // below from reading a file that isn't there.
  ASSERT_EQ(files.Has(kSettingsFileName), formCase.saved);
  if (formCase.saved) {
    const std::vector<std::string> saved = test::SplitCrLf(files.files[kSettingsFileName]);
    ASSERT_GE(saved.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
      EXPECT_EQ(saved[i], "Line" + std::to_string(i + 1) + " " + std::to_string(formCase.table[i]));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, SettingsFormTest, ::testing::ValuesIn(kFormCases),
                         [](const ::testing::TestParamInfo<FormCase>& row) {
                           return std::string(row.param.name);
                         });

TEST(SettingsFormReload, ReloadedSettingsReplaceTheWorkingValuesAndChecks) {
  test::CMemoryFileSystem files;
  CQXDoc document(files);
  document.settingValues[kFactorDigits] = 1;
  document.settingValues[kTextKind] = 3;
  CQXView view;
  view.OnInitialUpdate(document);
  view.OnFactorDigits();
  view.OnShowRawValuesCheck(true);

  document.settingValues[kFactorDigits] = 0;
  document.settingValues[kProductDigits] = 0;
  document.settingValues[kTextKind] = 7;
  document.settingValues[kShowRawValues] = 0;
  // The second call on the same view must drop what the presses left, factor digits 2 and a
  // checked raw box. The new product digits 0 are twice the new factor digits 0, hence "0(F)", and
  // text kind 7 shows as index 6.
  view.OnInitialUpdate(document);

  EXPECT_EQ(view.working.factorDigits, 0);
  EXPECT_EQ(Cp932ToUtf8(view.Controls().captions[2]), "0(F)");
  EXPECT_EQ(view.Controls().checkedTextKind, 6);
  EXPECT_FALSE(view.Controls().showRawValuesChecked);
}

// The sheet's three check boxes show lines 14 to 16 and only Confirm stores them.
TEST(SettingsFormSheetChecks, ShowLinesFourteenToSixteenAndConfirmStoresThem) {
  test::CMemoryFileSystem files;
  CQXDoc document(files);
  // The starting values 1, 0, 1 are the reverse of what is clicked below, so each box has to
  // change for the test to pass.
  document.settingValues[kGrandTotal] = 1;
  document.settingValues[kTableHeadings] = 0;
  document.settingValues[kAutoDivision] = 1;
  CQXView view;
  view.OnInitialUpdate(document);
  EXPECT_TRUE(view.Controls().grandTotalChecked);
  EXPECT_FALSE(view.Controls().tableHeadingsChecked);
  EXPECT_TRUE(view.Controls().autoDivisionChecked);

  view.OnGrandTotalCheck(false);
  view.OnTableHeadingsCheck(true);
  view.OnAutoDivisionCheck(false);
  EXPECT_EQ(document.Value(kGrandTotal), 1);  // not before Confirm
  view.OnConfirmButton();
  const std::vector<std::string> saved = test::SplitCrLf(files.files[kSettingsFileName]);
  ASSERT_EQ(saved.size(), static_cast<std::size_t>(kSettingLineCount));
  EXPECT_EQ(saved[kGrandTotal - 1], "GrandTotal 0");
  EXPECT_EQ(saved[kTableHeadings - 1], "TableHeadings 1");
  EXPECT_EQ(saved[kAutoDivision - 1], "AutoDivision 0");
}

// A save that fails on Confirm is handed to the window, which tells the user; the form closes
// all the same, and the old file stays.
TEST(SettingsFormConfirm, AFailedSaveIsReturnedAndTheFormCloses) {
  test::CMemoryFileSystem files;
  files.files[kSettingsFileName] = "old\r\n";
  // Makes the fake refuse writes to this one file and give the text back as the reason.
  files.failWrites[kSettingsFileName] = "disk full";
  CQXDoc document(files);
  CQXView view;
  view.OnInitialUpdate(document);
  const FileResult saved = view.OnConfirmButton();
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.reason, "disk full");
  EXPECT_TRUE(view.CloseRequested());
  EXPECT_EQ(files.files[kSettingsFileName], "old\r\n");
}

// "QX2d.ini" with lines 1 to 6 as given and the rest of a usable file.
std::string SettingsFile(const std::array<int, 6>& digitsAndRounding) {
  std::vector<std::string> lines;
  for (int line = 1; line <= kSettingLineCount; ++line) {
    const int value = line <= 6 ? digitsAndRounding[static_cast<std::size_t>(line - 1)]
                                : (line == kTextKind ? 3 : 0);
    lines.push_back("S" + std::to_string(line) + " " + std::to_string(value));
  }
  return JoinCrLf(lines);
}

struct NormalisationCase {
  const char* name;
  std::array<int, 6> file;   // lines 1 to 6 before the run
  std::array<int, 6> saved;  // lines 1 to 6 after it
};

void PrintTo(const NormalisationCase& normalisationCase, std::ostream* out) {
  *out << normalisationCase.name;
}

class CalculationRunNormalisationTest : public ::testing::TestWithParam<NormalisationCase> {};

// Runs the app without the form. The product's code must become 0 when its digits are twice the
// factor's, and the total's when its digits equal the product's. In {2, 1, 4, 2, 3, 2} the product
// has 4 = 2 * 2 digits, so its code 2 becomes 0; the total has 3 digits, not 4, and keeps its code
// 2.
TEST_P(CalculationRunNormalisationTest, RoundingCodesReachTheSavedFile) {
  const NormalisationCase& normalisationCase = GetParam();
  test::CMemoryFileSystem files;
  test::CRecordingMessageBox messages;
  files.files[kSettingsFileName] = SettingsFile(normalisationCase.file);

  // A run without "/s" gets by with no settings window, hence the null pointer.
  CQXApp app(files, messages, nullptr);
  app.InitInstance({});

  const std::vector<std::string> saved = test::SplitCrLf(files.files[kSettingsFileName]);
  // The whole file must be written back, not only the six lines compared here.
  ASSERT_EQ(saved.size(), static_cast<std::size_t>(kSettingLineCount));
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(saved[i],
              "S" + std::to_string(i + 1) + " " + std::to_string(normalisationCase.saved[i]));
  }
}

const NormalisationCase kNormalisationCases[] = {
    {"ProductRoundingNoneAtTwiceTheFactorDigits", {2, 1, 4, 2, 3, 2}, {2, 1, 4, 0, 3, 2}},
    {"TotalRoundingNoneAtTheProductDigits", {2, 1, 3, 2, 3, 3}, {2, 1, 3, 2, 3, 0}},
    {"BothAtFullDigits", {1, 2, 2, 3, 2, 1}, {1, 2, 2, 0, 2, 0}},
    {"OtherDigitsKeepTheirCodes", {2, 1, 3, 2, 1, 3}, {2, 1, 3, 2, 1, 3}},
};

INSTANTIATE_TEST_SUITE_P(Files, CalculationRunNormalisationTest,
                         ::testing::ValuesIn(kNormalisationCases),
                         [](const ::testing::TestParamInfo<NormalisationCase>& row) {
                           return std::string(row.param.name);
                         });

// A settings window that presses buttons as a user would, then closes the form.
class CScriptedWindow : public ISettingsWindow {
 public:
  explicit CScriptedWindow(std::vector<std::string> presses) : presses_(std::move(presses)) {}
  // Run doesn't call OnInitialUpdate, so the presses act on the view as the app hands it over. The
  // result is true only if the script held a press that closes the form, such as "confirm" or
  // "cancel".
  bool Run(CQXDoc& /*document*/, CQXView& view, IMessageBox& /*messages*/) override {
    for (const std::string& press : presses_) Press(view, press);
    return view.CloseRequested();
  }

 private:
  std::vector<std::string> presses_;
};

TEST(SettingsFormRun, AfterCancelTheFileHoldsTheButtonsButNotTextKindOrCheckBoxes) {
  test::CMemoryFileSystem files;
  test::CRecordingMessageBox messages;
  files.files[kSettingsFileName] = SettingsFile({1, 1, 1, 1, 1, 1});
  // Pressing 1000 takes the factor digits from 1 to 2 and moves product and total to 4, their
  // limits, so both of their codes fall to 0. Cancel in the form writes no file, as the form cases
  // above show, so the changed lines read back below come from the app's own save.
  CScriptedWindow window({"1000", "kind5", "raw", "side", "cancel"});

  CQXApp app(files, messages, &window);
  EXPECT_EQ(app.InitInstance({"/s"}), kExitOk);

  const std::vector<std::string> saved = test::SplitCrLf(files.files[kSettingsFileName]);
  ASSERT_EQ(saved.size(), static_cast<std::size_t>(kSettingLineCount));
  const std::vector<std::string> expected = {"S1 2", "S2 1", "S3 4", "S4 0", "S5 4",
                                             "S6 0", "S7 3", "S8 0", "S9 0"};
  EXPECT_EQ(std::vector<std::string>(saved.begin(), saved.begin() + 9), expected);
  EXPECT_TRUE(messages.messages.empty());
}

}  // namespace
}  // namespace qx
