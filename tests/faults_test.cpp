// Faults of the files around a run: injected through the platform layer, and for real where the
// machine allows.  Whatever fails, the earlier "jwc_temp.txt" and "QX2d.ini" stay as they were,
// the user is told which file failed and why, and the exit status says so.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/messages.h"
#include "app/qx_app.h"
#include "drawing/drawing.h"
#include "output/area_output.h"
#include "platform/encoding.h"
#include "platform/message_texts.h"
#include "settings/qx_doc.h"
#include "support/fakes.h"
#include "support/drawing_generator.h"
#include "support/host_files.h"
#include "support/qx_process.h"
#include "support/settings_file.h"
#include "support/scratch_directory.h"

namespace qx::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const char kEarlierOutput[] = "lt1\r\n0.000000 0.000000 1.000000 1.000000\r\n";
// Why a settings file that could not be read is not saved over.
const std::string kSettingsKept = Cp932(texts::kSettingsKept);
// Beside the settings file for good: runs in one folder take their turns on it.
const char kLockFile[] = ".QX2d.ini.lock";

const Lines kHeader = HostHeader();
constexpr std::size_t kHeaderLines = 10;

// `rooms` squares side by side, each a figure of its own.
std::string Rooms(int rooms) { return CrLf(Join(kHeader, PlanLines(SquareRows(rooms, rooms)))); }

// A square and a line that belongs to no figure: the error report.
std::string StrayLine() { return Rooms(1) + "0 2000 1000 2000\r\n"; }

// The shipped defaults, but with values a user chose on lines far from the top.
std::string UserSettings() {
  return SettingsFile({{kRowPitch, "300"}, {kMultiplicationSign, "2"}});
}

bool HasLine(const std::string& file, const std::string& line) {
  return ("\r\n" + file).find("\r\n" + line + "\r\n") != std::string::npos;
}

// ---- injected through the platform layer ------------------------------------------------------

template <typename Case>
std::string ParamName(const ::testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

// A full disk (or a failed rename) at each step of putting the files in place.  Both files are
// written whole before either takes its name, the settings first: a label the host draws is
// always one the settings name as used, so the next "/T" run never draws it again.
struct WriteFault {
  std::string name;
  std::string drawing;
  Lines failWrites;     // no room for these files' new contents
  Lines failPublishes;  // written, but they cannot take their names
  Lines messages;       // in the order the user sees them
  bool outputPublished;
  std::string labelOption;  // in the settings afterwards; empty: the earlier file stays
};

void PrintTo(const WriteFault& fault, std::ostream* out) { *out << fault.name; }

std::vector<WriteFault> WriteFaults() {
  const std::string output = WriteFailureMessage(kOutputFileName, "disk full");
  const std::string settings = WriteFailureMessage(kSettingsFileName, "disk full");
  const std::string out = kOutputFileName;
  const std::string ini = kSettingsFileName;
  return {
      {"writing_the_output", Rooms(1), {out}, {}, {output}, false, "/N1 0"},
      {"writing_the_error_report",
       StrayLine(),
       {out},
       {},
       {OpenOutlineMessage("0"), output},
       false,
       "/N1 0"},
      {"writing_the_settings", Rooms(1), {ini}, {}, {settings}, false, ""},
      {"writing_both", Rooms(1), {out, ini}, {}, {output, settings}, false, ""},
      {"publishing_the_settings", Rooms(1), {}, {ini}, {settings}, false, ""},
      {"publishing_the_output", Rooms(1), {}, {out}, {output}, false, "/N2 0"},
  };
}

class FailedWrite : public ::testing::TestWithParam<WriteFault> {};

TEST_P(FailedWrite, LeavesTheEarlierFileTellsWhichAndWhyAndSaysSoInTheStatus) {
  const WriteFault& fault = GetParam();
  CMemoryFileSystem files;
  files.files[kInputFileName] = fault.drawing;
  files.files[kSettingsFileName] = UserSettings();
  files.files[kOutputFileName] = kEarlierOutput;
  for (const std::string& name : fault.failWrites) files.failWrites[name] = "disk full";
  for (const std::string& name : fault.failPublishes) files.failPublishes[name] = "disk full";
  CRecordingMessageBox messages;
  CQXApp app(files, messages, nullptr);

  EXPECT_EQ(app.InitInstance({"/T"}), kExitWriteFailed);
  EXPECT_EQ(messages.messages, fault.messages);
  EXPECT_EQ(files.files[kOutputFileName] != kEarlierOutput, fault.outputPublished);
  if (fault.labelOption.empty()) {
    EXPECT_EQ(files.files[kSettingsFileName], UserSettings());
  } else {
    // Labels that never reached the host must not be skipped by the next "/T" run.
    EXPECT_TRUE(HasLine(files.files[kSettingsFileName], fault.labelOption));
    EXPECT_TRUE(HasLine(files.files[kSettingsFileName], "RowPitch 300"));
  }
}

INSTANTIATE_TEST_SUITE_P(Injected, FailedWrite, ::testing::ValuesIn(WriteFaults()),
                         ParamName<WriteFault>);

TEST(Publication, BothFilesAreWrittenBeforeEitherTakesItsNameTheSettingsFirst) {
  for (const std::string& drawing : {Rooms(1), StrayLine()}) {
    CMemoryFileSystem files;
    files.files[kInputFileName] = drawing;
    files.files[kSettingsFileName] = UserSettings();
    CRecordingMessageBox messages;
    CQXApp app(files, messages, nullptr);
    app.InitInstance({"/T"});
    EXPECT_EQ(files.steps, (Lines{"write jwc_temp.txt", "write QX2d.ini", "publish QX2d.ini",
                                  "publish jwc_temp.txt"}));
  }
}

// A drawing cut short by a read error is not the drawing the user selected: its areas (or an
// error report about lines that are in fact fine) would be a wrong result presented as a good one.
struct ReadFault {
  std::string name;
  std::size_t linesBeforeTheError;
};

void PrintTo(const ReadFault& fault, std::ostream* out) { *out << fault.name; }

class ReadErrorInTempTxt : public ::testing::TestWithParam<ReadFault> {};

TEST_P(ReadErrorInTempTxt, WritesNoOutputTellsTheUserAndSaysSoInTheStatus) {
  CMemoryFileSystem files;
  files.files[kInputFileName] = Rooms(2);
  files.files[kSettingsFileName] = UserSettings();
  files.files[kOutputFileName] = kEarlierOutput;
  files.failReadsAfter[kInputFileName] = GetParam().linesBeforeTheError;
  CRecordingMessageBox messages;
  CQXApp app(files, messages, nullptr);

  const int status = app.InitInstance({});
  EXPECT_EQ(files.files[kOutputFileName], kEarlierOutput);
  EXPECT_NE(status, kExitOk);
  EXPECT_NE(status, kExitLinesReported);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].compare(0, 10, "temp.txt: "), 0) << messages.messages[0];
  EXPECT_TRUE(HasLine(files.files[kSettingsFileName], "/N1 0")) << "no label was used";
}

INSTANTIATE_TEST_SUITE_P(Injected, ReadErrorInTempTxt,
                         ::testing::Values(ReadFault{"in_the_header", 3},
                                           ReadFault{"inside_the_first_figure", kHeaderLines + 2},
                                           ReadFault{"between_two_figures", kHeaderLines + 4}),
                         ParamName<ReadFault>);

// Saving a table that was read only in part would replace the user's later lines by defaults.
TEST(ReadErrorInQX2dIni, KeepsTheFileAndTellsTheUser) {
  CMemoryFileSystem files;
  files.files[kInputFileName] = Rooms(1);
  files.files[kSettingsFileName] = UserSettings();
  files.failReadsAfter[kSettingsFileName] = 5;
  CRecordingMessageBox messages;
  CQXApp app(files, messages, nullptr);

  EXPECT_EQ(app.InitInstance({}), kExitWriteFailed);
  EXPECT_EQ(files.files[kSettingsFileName], UserSettings());
  EXPECT_EQ(messages.messages,
            (Lines{ReadProblemMessage(kSettingsFileName, ReadProblem::kReadError),
                   WriteFailureMessage(kSettingsFileName, kSettingsKept)}));
  EXPECT_NE(files.files[kOutputFileName].find("\"1.00\r\n"), std::string::npos);
}

// An existing settings file that cannot be read is still the user's: the run computes with the
// defaults, says why the file was not read, and neither replaces nor empties it.
struct OpenFault {
  std::string name;
  ReadProblem problem;
};

void PrintTo(const OpenFault& fault, std::ostream* out) { *out << fault.name; }

class UnreadableQX2dIni : public ::testing::TestWithParam<OpenFault> {};

TEST_P(UnreadableQX2dIni, IsKeptAndTheAreasAreStillWritten) {
  CMemoryFileSystem files;
  files.files[kInputFileName] = Rooms(1);
  files.files[kSettingsFileName] = UserSettings();
  files.failOpens[kSettingsFileName] = GetParam().problem;
  CRecordingMessageBox messages;
  CQXApp app(files, messages, nullptr);

  EXPECT_EQ(app.InitInstance({"/T"}), kExitWriteFailed);
  EXPECT_EQ(files.files[kSettingsFileName], UserSettings());
  EXPECT_EQ(messages.messages, (Lines{ReadProblemMessage(kSettingsFileName, GetParam().problem),
                                      WriteFailureMessage(kSettingsFileName, kSettingsKept)}));
  EXPECT_NE(files.files[kOutputFileName].find("\"1.00\r\n"), std::string::npos)
      << "the areas are computed with the defaults";
}

INSTANTIATE_TEST_SUITE_P(
    Injected, UnreadableQX2dIni,
    ::testing::Values(OpenFault{"no_permission", ReadProblem::kNoPermission},
                      OpenFault{"not_a_regular_file", ReadProblem::kNotRegularFile},
                      OpenFault{"read_error_at_the_open", ReadProblem::kReadError}),
    ParamName<OpenFault>);

class UnreadableTempTxt : public ::testing::TestWithParam<OpenFault> {};

TEST_P(UnreadableTempTxt, SaysWhyAndWritesNoOutput) {
  CMemoryFileSystem files;
  files.files[kInputFileName] = Rooms(1);
  files.files[kSettingsFileName] = UserSettings();
  files.failOpens[kInputFileName] = GetParam().problem;
  CRecordingMessageBox messages;
  CQXApp app(files, messages, nullptr);

  EXPECT_EQ(app.InitInstance({}), kExitNothingProcessed);
  EXPECT_EQ(messages.messages, Lines{ReadProblemMessage(kInputFileName, GetParam().problem)});
  EXPECT_FALSE(files.Has(kOutputFileName));
}

INSTANTIATE_TEST_SUITE_P(
    Injected, UnreadableTempTxt,
    ::testing::Values(OpenFault{"no_permission", ReadProblem::kNoPermission},
                      OpenFault{"not_a_regular_file", ReadProblem::kNotRegularFile},
                      OpenFault{"read_error_at_the_open", ReadProblem::kReadError}),
    ParamName<OpenFault>);

// Another run that never lets go of the settings: after the wait the run gives up and touches
// nothing, rather than take the same next label as the other run.
TEST(SettingsLock, NeverReleasedEndsTheRunWithoutWritingAnything) {
  CMemoryFileSystem files;
  files.files[kInputFileName] = Rooms(1);
  files.files[kSettingsFileName] = UserSettings();
  files.heldLocks.insert(kSettingsFileName);
  CRecordingMessageBox messages;
  CQXApp app(files, messages, nullptr, std::chrono::milliseconds(5));

  EXPECT_EQ(app.InitInstance({"/T"}), kExitWriteFailed);
  EXPECT_EQ(messages.messages, Lines{BusyFileMessage(kSettingsFileName)});
  EXPECT_TRUE(files.writeLog.empty());
  EXPECT_EQ(files.lockWaits, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(5)});
}

TEST(SettingsLock, IsHeldFromLoadingToSavingInBothModesAndWaitsTenSeconds) {
  for (const Lines& arguments : {Lines{"/T"}, Lines{"/s"}}) {
    CMemoryFileSystem files;
    files.files[kInputFileName] = Rooms(1);
    files.files[kSettingsFileName] = UserSettings();
    CRecordingMessageBox messages;
    CQXApp app(files, messages, nullptr);
    app.InitInstance(arguments);
    EXPECT_FALSE(files.writeLog.empty());
    EXPECT_TRUE(files.unlockedWrites.empty()) << arguments[0];
    EXPECT_EQ(files.locksHeld, 0) << "released at the end";
    EXPECT_EQ(files.lockWaits, std::vector<std::chrono::milliseconds>{kSettingsLockWait});
  }
}

// ---- for real, through the built program ------------------------------------------------------

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

class RealFault : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = directory_.Path() / "work";
    fs::create_directory(work_);
  }
  void TearDown() override {
    // Put back what a test took away, so the scratch directory can be removed.
    ::chmod(work_.c_str(), 0755);
  }

  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(work_ / name, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const { return ReadWhole(work_ / name); }

  QxRun RunQx() const { return test::RunQx(work_, Lines{}); }

  // The atomic replace writes beside the target; a failure must not leave that file behind.
  void ExpectNoTemporaryFiles(const Lines& expected) const {
    Lines names;
    for (const auto& entry : fs::directory_iterator(work_))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    Lines sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);
  }

  CScratchDirectory directory_;
  fs::path work_;
};

TEST_F(RealFault, JwcTempTxtIsADirectory) {
  Put(kInputFileName, Rooms(1));
  Put(kSettingsFileName, UserSettings());
  fs::create_directory(work_ / kOutputFileName);

  const QxRun run = RunQx();
  EXPECT_EQ(run.status, kExitWriteFailed);
  EXPECT_EQ(run.messages, Shown({WriteFailureMessage(kOutputFileName, std::strerror(EISDIR))}));
  EXPECT_TRUE(fs::is_directory(work_ / kOutputFileName));
  EXPECT_TRUE(HasLine(Get(kSettingsFileName), "/N1 0")) << "no label reached the host";
  EXPECT_TRUE(HasLine(Get(kSettingsFileName), "RowPitch 300"));
  ExpectNoTemporaryFiles({kInputFileName, kSettingsFileName, kOutputFileName, kLockFile});
}

TEST_F(RealFault, QX2dIniIsADirectory) {
  Put(kInputFileName, Rooms(1));
  fs::create_directory(work_ / kSettingsFileName);

  const QxRun run = RunQx();
  EXPECT_EQ(run.status, kExitWriteFailed);
  EXPECT_EQ(run.messages,
            Shown({ReadProblemMessage(kSettingsFileName, ReadProblem::kNotRegularFile),
                   WriteFailureMessage(kSettingsFileName, kSettingsKept)}));
  EXPECT_TRUE(fs::is_directory(work_ / kSettingsFileName));
  EXPECT_NE(Get(kOutputFileName).find("\"1.00\r\n"), std::string::npos) << "the areas are written";
  ExpectNoTemporaryFiles({kInputFileName, kSettingsFileName, kOutputFileName, kLockFile});
}

TEST_F(RealFault, WorkingDirectoryNotWritable) {
  Put(kInputFileName, Rooms(1));
  Put(kSettingsFileName, UserSettings());
  Put(kOutputFileName, kEarlierOutput);
  ASSERT_EQ(::chmod(work_.c_str(), 0555), 0);
  if (::access(work_.c_str(), W_OK) == 0) {
    GTEST_SKIP() << "running as root: permissions do not stop writes here";
  }
  // Not even the lock file can be made there, and a run without the lock writes nothing.
  const QxRun run = RunQx();
  EXPECT_EQ(run.status, kExitWriteFailed);
  EXPECT_EQ(run.messages,
            Shown({LockFailureMessage(kSettingsFileName,
                                      kLockFile + (": " + std::string(std::strerror(EACCES))))}));
  EXPECT_EQ(Get(kOutputFileName), kEarlierOutput);
  EXPECT_EQ(Get(kSettingsFileName), UserSettings());
  ExpectNoTemporaryFiles({kInputFileName, kSettingsFileName, kOutputFileName});
}

// A working directory on a tmpfs of 64 KiB, filled up so that one page stays free, in a private
// mount namespace, so nothing outlives the test.  The run's status, messages and the folder as it
// left it (the filler removed) are put beside `staging`.
class DiskFull : public RealFault {
 protected:
  bool Supported() const { return std::system("unshare -rm true > /dev/null 2>&1") == 0; }

  // The run ends with status 3 and says that `failing` found no room.
  void RunOnAFullDisk(const std::string& input, const std::string& failing) {
    fs::create_directory(staging_);
    std::ofstream(staging_ / kInputFileName, std::ios::binary) << input;
    std::ofstream(staging_ / kSettingsFileName, std::ios::binary) << UserSettings();
    std::ofstream(staging_ / kOutputFileName, std::ios::binary) << kEarlierOutput;
    // Inside the namespace: mount, copy the files in, fill the disk, run, copy the results out.
    const std::string w = Quoted(work_.string());
    const std::string s = Quoted(staging_.string());
    const std::string script =
        "mount -t tmpfs -o size=64k tmpfs " + w + " && cp " + s + "/* " + w +
        " && { dd if=/dev/zero of=" + w + "/filler bs=4096 > /dev/null 2>&1; true; }" +
        " && truncate -s -4096 " + w + "/filler && cd " + w + " && { QX_MESSAGES=stderr " +
        Quoted(QX_EXECUTABLE) + " /T 2> " + s + "/stderr < /dev/null; echo $? > " + s +
        "/status; }" + " && rm filler && cp -a . " + s + "/after";
    ASSERT_EQ(std::system(("unshare -rm sh -c " + Quoted(script)).c_str()), 0);
    EXPECT_EQ(ReadWhole(staging_ / "status"), std::to_string(kExitWriteFailed) + "\n");
    EXPECT_EQ(ReadWhole(staging_ / "stderr"),
              Shown({WriteFailureMessage(failing, std::strerror(ENOSPC))}));
  }

  std::string After(const std::string& name) const { return ReadWhole(staging_ / "after" / name); }

  // The earlier output stayed, and nothing was left beside the files.
  void ExpectTheEarlierOutputAlone() const {
    const fs::path after = staging_ / "after";
    EXPECT_EQ(After(kOutputFileName), kEarlierOutput);
    Lines names;
    for (const auto& entry : fs::directory_iterator(after))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Lines{kLockFile, kSettingsFileName, kOutputFileName, kInputFileName}));
  }

  fs::path staging_ = directory_.Path() / "staging";
};

// The new "jwc_temp.txt" is larger than the free page and runs out of space in the middle of its
// write; the settings would fit, and stay as they were, since no label was drawn.
TEST_F(DiskFull, InTheMiddleOfTheOutput) {
  if (!Supported()) GTEST_SKIP() << "cannot mount a small tmpfs here (no mount namespace)";
  RunOnAFullDisk(Rooms(12), kOutputFileName);
  ExpectTheEarlierOutputAlone();
  EXPECT_TRUE(HasLine(After(kSettingsFileName), "/N1 0")) << "no label reached the host";
  EXPECT_TRUE(HasLine(After(kSettingsFileName), "RowPitch 300"));
}

// The output fits in the free page and the new settings find no room: the output once took its
// name anyway, and the next "/T" drew its labels again.  Now neither file is replaced.
TEST_F(DiskFull, ForTheSettingsAfterTheOutput) {
  if (!Supported()) GTEST_SKIP() << "cannot mount a small tmpfs here (no mount namespace)";
  RunOnAFullDisk(Rooms(1), kSettingsFileName);
  ExpectTheEarlierOutputAlone();
  EXPECT_EQ(After(kSettingsFileName), UserSettings());
}

}  // namespace
}  // namespace qx::test
