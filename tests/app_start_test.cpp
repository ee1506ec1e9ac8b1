/*
 * Checks how CQXApp chooses between settings mode and calculation from its argument list, and
 * which exit status each path returns. The app runs against an in-memory file system, a recording
 * message box and a window that only counts its calls, so no dialog opens. Both tests also confirm
 * that QX2d.ini is written at the end.
 */
#include "app/qx_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes.h"

namespace qx {
namespace {

// Stands in for the settings window: it counts the calls to Run and returns `opens` at once, so
// InitInstance comes back without waiting for a user.
class CRecordingSettingsWindow : public ISettingsWindow {
 public:
  bool Run(CQXDoc&, CQXView&, IMessageBox&) override {
    ++runs;
    return opens;
  }
  int runs = 0;
  bool opens = true;
};

struct ModeCase {
  const char* name;
  std::vector<std::string> arguments;
  bool settingsMode;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure message.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ModeChoice : public testing::TestWithParam<ModeCase> {};

// Only the exact first argument "/s" opens the settings window; anything else calculates.
TEST_P(ModeChoice, OnlyTheExactFirstArgumentSelectsSettingsMode) {
  test::CMemoryFileSystem files;
  test::CRecordingMessageBox messages;
  CRecordingSettingsWindow window;
  CQXApp app(files, messages, &window);
  const int status = app.InitInstance(GetParam().arguments);
  // Checked in both modes: exactly one call for "/s", and none when the app calculates.
  EXPECT_EQ(window.runs, GetParam().settingsMode ? 1 : 0);
  if (GetParam().settingsMode) {
    EXPECT_EQ(status, kExitOk);
  } else {
    EXPECT_EQ(status, kExitNothingProcessed);  // no temp.txt in the directory
    EXPECT_FALSE(files.Has("jwc_temp.txt"));
  }
  // The settings table is written back at the end of every run, in both modes.
  EXPECT_TRUE(files.Has("QX2d.ini"));
}

INSTANTIATE_TEST_SUITE_P(FirstArgument, ModeChoice,
                         testing::Values(ModeCase{"SettingsSwitch", {"/s"}, true},
                                         ModeCase{"NoArgument", {}, false},
                                         ModeCase{"UpperCaseS", {"/S"}, false},
                                         ModeCase{"MinusInsteadOfSlash", {"-s"}, false},
                                         ModeCase{"TrailingBlank", {"/s "}, false},
                                         ModeCase{"LongerWord", {"/settings"}, false},
                                         ModeCase{"SecondArgument", {"/T", "/s"}, false},
                                         ModeCase{"LabelOption", {"/NA"}, false}),
                         [](const testing::TestParamInfo<ModeCase>& row) {
                           return std::string(row.param.name);
                         });

// A null window pointer means the front end has no settings window; "/s" must then report it
// rather than fall back to calculating.
TEST(SettingsMode, WithoutAWindowTheUserIsToldAndTheStatusSaysSo) {
  test::CMemoryFileSystem files;
  test::CRecordingMessageBox messages;
  CQXApp app(files, messages, nullptr);
  EXPECT_EQ(app.InitInstance({"/s"}), kExitNoWindow);
  ASSERT_FALSE(messages.messages.empty());
  EXPECT_TRUE(files.Has("QX2d.ini"));
}

}  // namespace
}  // namespace qx
