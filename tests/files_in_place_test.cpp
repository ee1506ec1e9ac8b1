// Files that are not what they seem, and runs that are killed or run twice, through the real qx
// in a scratch folder: pipes, devices, links, modes, signals and two runs at once need the real
// file system.  Whatever happens, the user's files stay, no temporary file is left, and the
// user is told which file and why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "app/messages.h"
#include "drawing/drawing.h"
#include "output/area_output.h"
#include "platform/file_system.h"
#include "platform/message_texts.h"
#include "settings/qx_doc.h"
#include "support/drawing_generator.h"
#include "support/host_files.h"
#include "support/qx_process.h"
#include "support/sanitizer.h"
#include "support/settings_file.h"
#include "support/scratch_directory.h"

namespace qx::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const char kLockFile[] = ".QX2d.ini.lock";
// Why a settings file that could not be read is not saved over.
const std::string kSettingsKept = Cp932(texts::kSettingsKept);

// `rooms` squares side by side, each a figure of its own, `perRow` to a row.
std::string Rooms(int rooms, int perRow = 1000000) {
  return CrLf(Join(HostHeader(), PlanLines(SquareRows(rooms, perRow))));
}

std::string UserSettings(const std::string& option = "/N1") {
  return SettingsFile({{kRowPitch, "300"}}, {{kLabelOption, option}});
}

// Line ends on both sides make this a whole-line match: "/N5 0" is not found in "/N5 01". The one
// put before the file lets its first line match too.
bool HasLine(const std::string& file, const std::string& line) {
  return ("\r\n" + file).find("\r\n" + line + "\r\n") != std::string::npos;
}

class FilesInPlace : public ::testing::Test {
 protected:
  void Put(const std::string& name, const std::string& bytes) const { PutAt(work_ / name, bytes); }
  // Binary mode keeps the line ends as given. The stream is a temporary that closes at the end of
  // the statement, so the bytes are in the file before a run starts.
  static void PutAt(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const { return ReadWhole(work_ / name); }
  unsigned ModeOf(const std::string& name) const {
    // lstat looks at a link itself, not at its target. The mask keeps the set-id and sticky bits,
    // which one test expects to see dropped; a missing file gives 0.
    struct stat info {};
    ::lstat((work_ / name).c_str(), &info);
    return info.st_mode & 07777;
  }
  // Everything in the folder but the files a test put there: what a run left behind.
  Lines LeftBehind(const Lines& expected) const {
    Lines names;
    for (const auto& entry : fs::directory_iterator(work_)) {
      const std::string name = entry.path().filename();
      if (std::find(expected.begin(), expected.end(), name) == expected.end() &&
          name != kLockFile) {
        names.push_back(name);
      }
    }
    return names;
  }
  QxRun Run(const Lines& arguments = {}, const Lines& environment = {}) const {
    return RunQx(work_, arguments, environment);
  }

  // The order matters: work_ is initialised from scratch_, and members are initialised as they are
  // declared.
  CScratchDirectory scratch_;
  const fs::path& work_ = scratch_.Path();
};

const Lines kAllFiles = {kInputFileName, kSettingsFileName, kOutputFileName};

// ---- files that are not regular files -------------------------------------------------------

TEST_F(FilesInPlace, APipeOrADeviceAsTempTxtIsRefusedAtOnce) {
  Put(kSettingsFileName, UserSettings());
  for (const bool pipe : {true, false}) {
    // Clears the pipe of the first round, since a link cannot be created over an existing name; in
    // the first round there is nothing to remove and that is no error.
    fs::remove(work_ / kInputFileName);
    if (pipe) {
      ASSERT_EQ(::mkfifo((work_ / kInputFileName).c_str(), 0644), 0);
    } else {
      fs::create_symlink("/dev/zero", work_ / kInputFileName);
    }
    const QxRun run = Run();  // would wait forever in the open, or read without end
    EXPECT_EQ(run.status, 2) << (pipe ? "pipe" : "/dev/zero");
    EXPECT_EQ(run.messages,
              Shown({ReadProblemMessage(kInputFileName, ReadProblem::kNotRegularFile)}));
    EXPECT_FALSE(fs::exists(work_ / kOutputFileName));
  }
}

// Unlike a bad input file, bad settings do not stop the run: it computes the areas, reports the
// file twice, once for the failed read and once for keeping it, and ends with 3 instead of 2.
TEST_F(FilesInPlace, APipeAsQX2dIniIsKeptAndTheAreasAreComputed) {
  Put(kInputFileName, Rooms(1));
  ASSERT_EQ(::mkfifo((work_ / kSettingsFileName).c_str(), 0644), 0);
  const QxRun run = Run();
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.messages,
            Shown({ReadProblemMessage(kSettingsFileName, ReadProblem::kNotRegularFile),
                   WriteFailureMessage(kSettingsFileName, kSettingsKept)}));
  EXPECT_TRUE(fs::is_fifo(work_ / kSettingsFileName));
  // Texts in the output begin with a quote mark; the 1000 by 1000 square has an area of 1.00.
  EXPECT_NE(Get(kOutputFileName).find("\"1.00\r\n"), std::string::npos);
  EXPECT_EQ(LeftBehind(kAllFiles), Lines{});
}

// Mode 200: there, but not for reading.  Root reads anything, so the run drops to nobody.
TEST_F(FilesInPlace, AnUnreadableQX2dIniIsNeverReplaced) {
  if (std::system("setpriv --version > /dev/null 2>&1") != 0 && ::geteuid() == 0) {
    GTEST_SKIP() << "running as root without setpriv";
  }
  Put(kInputFileName, Rooms(1));
  Put(kSettingsFileName, UserSettings("/N7"));
  ASSERT_EQ(::chmod((work_ / kSettingsFileName).c_str(), 0200), 0);
  QxRun run;
  if (::geteuid() == 0) {
    ASSERT_EQ(::chmod(work_.c_str(), 0777), 0);
    ASSERT_EQ(::chown((work_ / kSettingsFileName).c_str(), 65534, 65534), 0);
    QxStart start;
    start.arguments = {"/T"};
    start.launcher = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    run = RunQx(work_, start);
  } else {
    run = Run({"/T"});
  }
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.messages, Shown({ReadProblemMessage(kSettingsFileName, ReadProblem::kNoPermission),
                                 WriteFailureMessage(kSettingsFileName, kSettingsKept)}));
  EXPECT_EQ(ModeOf(kSettingsFileName), 0200u);
  ASSERT_EQ(::chmod((work_ / kSettingsFileName).c_str(), 0600), 0);
  EXPECT_EQ(Get(kSettingsFileName), UserSettings("/N7"));
  EXPECT_NE(Get(kOutputFileName).find("\"1\r\n"), std::string::npos) << "labels from the defaults";
}

// ---- links, modes, read-only files -----------------------------------------------------------

// A settings file shared by several folders through links: every folder's run reaches it.
TEST_F(FilesInPlace, LinkedFilesStayLinksAndTheirTargetsAreReplaced) {
  fs::create_directory(work_ / "shared");
  PutAt(work_ / "shared" / kSettingsFileName, UserSettings());
  PutAt(work_ / "shared" / "out.txt", "old\r\n");
  fs::create_directory(work_ / "a");
  // One link is relative and counts from its own folder, the other is absolute; both kinds must
  // lead to the shared files.
  fs::create_symlink("../shared/" + std::string(kSettingsFileName),
                     work_ / "a" / kSettingsFileName);
  fs::create_symlink(work_ / "shared" / "out.txt", work_ / "a" / kOutputFileName);
  PutAt(work_ / "a" / kInputFileName, Rooms(2));

  // Two rooms in each run take labels 1 and 2, then 3 and 4. So the shared settings must end at
  // /N5 and the last output must hold label 4, which shows that the second run read what the first
  // one wrote.
  for (int run = 0; run < 2; ++run) EXPECT_EQ(RunQx(work_ / "a", {"/T"}).status, 0);
  EXPECT_TRUE(fs::is_symlink(work_ / "a" / kSettingsFileName));
  EXPECT_TRUE(fs::is_symlink(work_ / "a" / kOutputFileName));
  EXPECT_TRUE(HasLine(ReadWhole(work_ / "shared" / kSettingsFileName), "/N5 0"));
  EXPECT_TRUE(HasLine(ReadWhole(work_ / "shared" / kSettingsFileName), "RowPitch 300"));
  EXPECT_NE(ReadWhole(work_ / "shared" / "out.txt").find("\"4\r\n"), std::string::npos);
  Lines shared;
  for (const auto& entry : fs::directory_iterator(work_ / "shared"))
    shared.push_back(entry.path().filename());
  // Directory order is unspecified. Sorted by bytes, the dot comes first and capitals come before
  // small letters.
  std::sort(shared.begin(), shared.end());
  EXPECT_EQ(shared, (Lines{kLockFile, kSettingsFileName, "out.txt"}))
      << "no temporary file is left";
}

TEST_F(FilesInPlace, NewFilesFollowTheUmaskAndReplacementsKeepOnlyThePermissionBits) {
  Put(kInputFileName, Rooms(1));
  // The child inherits the mask: 0666 without 027 gives 0640. It is restored before the checks, so
  // a failure cannot carry it into later tests.
  const mode_t previous = ::umask(027);
  const QxRun fresh = Run();
  ::umask(previous);
  EXPECT_EQ(fresh.status, 0);
  EXPECT_EQ(ModeOf(kOutputFileName), 0640u);
  EXPECT_EQ(ModeOf(kSettingsFileName), 0640u);

  // Set-id and sticky bits must not pass to the new file: 06755 becomes 0755, and 01604 becomes
  // 0604.
  ASSERT_EQ(::chmod((work_ / kOutputFileName).c_str(), 06755), 0);
  ASSERT_EQ(::chmod((work_ / kSettingsFileName).c_str(), 01604), 0);
  EXPECT_EQ(Run().status, 0);
  EXPECT_EQ(ModeOf(kOutputFileName), 0755u);
  EXPECT_EQ(ModeOf(kSettingsFileName), 0604u);
}

// 読み取り専用のため書き込めません, as on Windows, where a read-only file cannot be replaced.
TEST_F(FilesInPlace, ReadOnlyFilesAreRefusedAndNamed) {
  // The folder stays writable, and replacing a file by renaming needs only that, so the mode 0444
  // has to be respected by qx itself.
  Put(kInputFileName, Rooms(1));
  Put(kSettingsFileName, UserSettings());
  Put(kOutputFileName, "old\r\n");
  ASSERT_EQ(::chmod((work_ / kOutputFileName).c_str(), 0444), 0);
  ASSERT_EQ(::chmod((work_ / kSettingsFileName).c_str(), 0444), 0);
  const QxRun run = Run();
  EXPECT_EQ(run.status, 3);
  const FileResult readOnly = FileResult::ReadOnly("");
  EXPECT_EQ(run.messages, Shown({WriteFailureMessage(kOutputFileName, readOnly),
                                 WriteFailureMessage(kSettingsFileName, readOnly)}));
  EXPECT_EQ(Get(kOutputFileName), "old\r\n");
  EXPECT_EQ(Get(kSettingsFileName), UserSettings());
  EXPECT_EQ(LeftBehind(kAllFiles), Lines{});
}

// A settings file marked read-only is the user's wish to keep it: it holds no output back.
TEST_F(FilesInPlace, AReadOnlyQX2dIniAloneStillLetsTheOutputThrough) {
  Put(kInputFileName, Rooms(1));
  Put(kSettingsFileName, UserSettings());
  ASSERT_EQ(::chmod((work_ / kSettingsFileName).c_str(), 0444), 0);
  const QxRun run = Run();
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.messages,
            Shown({WriteFailureMessage(kSettingsFileName, FileResult::ReadOnly(""))}));
  EXPECT_NE(Get(kOutputFileName).find("\"1.00\r\n"), std::string::npos);
  EXPECT_EQ(Get(kSettingsFileName), UserSettings());
  EXPECT_EQ(LeftBehind(kAllFiles), Lines{});
}

// A file that is one endless line (half a sparse gigabyte without a line end) costs the read
// buffer, not the line: the run stays far below a limit of 300 MB of address space.
TEST_F(FilesInPlace, OneEndlessLineKeepsMemoryBounded) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer reserves more address space than allowed";
  Put(kSettingsFileName, UserSettings());
  Put(kInputFileName, "");
  ASSERT_EQ(::truncate((work_ / kInputFileName).c_str(), off_t{1} << 29), 0);
  QxStart start;
  start.addressSpace = std::size_t{300000} * 1024;
  const QxRun run = RunQx(work_, start);
  EXPECT_EQ(run.status, 2) << "one junk line: nothing to compute";
}

// ---- killed runs and runs at once -----------------------------------------------------------

// Waits until the run is writing `name`'s temporary file; false when the run ended first.
bool WaitUntilWriting(const fs::path& folder, const std::string& name, pid_t process) {
  const fs::path temporary = folder / ("." + name + ".qx-new");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Polls without sleeping, because the temporary file may exist only briefly. The steady clock
  // keeps the ten seconds right even if the system time is changed.
  while (std::chrono::steady_clock::now() < deadline) {
    if (fs::exists(temporary)) return true;
    int raw = 0;
    if (::waitpid(process, &raw, WNOHANG) == process) return false;
  }
  return false;
}

TEST_F(FilesInPlace, TermAndIntRemoveTheTemporaryFileAndKillLeavesOneTheNextRunRemoves) {
  Put(kInputFileName, Rooms(6000, 100));
  Put(kSettingsFileName, UserSettings());
  Put(kOutputFileName, "old\r\n");
  const fs::path errors = work_.string() + ".stderr";
  for (const int signalNumber : {SIGTERM, SIGINT, SIGKILL}) {
    const pid_t process = StartQx(work_, Lines{}, errors);
    if (!WaitUntilWriting(work_, kOutputFileName, process)) {
      ::kill(process, SIGKILL);
      WaitForQx(process);
      FAIL() << "the run was not caught writing its output: " << signalNumber;
    }
    ::kill(process, signalNumber);
    EXPECT_EQ(WaitForQx(process), 128 + signalNumber) << "the parent sees the signal";
    EXPECT_EQ(Get(kOutputFileName), "old\r\n");
    const Lines left = LeftBehind(kAllFiles);
    if (signalNumber == SIGKILL) {
      EXPECT_EQ(left, Lines{"." + std::string(kOutputFileName) + ".qx-new"});
    } else {
      EXPECT_EQ(left, Lines{}) << signalNumber;
    }
  }
  fs::remove(errors);
  Put(kInputFileName, Rooms(1));
  EXPECT_EQ(Run().status, 0);
  EXPECT_EQ(LeftBehind(kAllFiles), Lines{}) << "the next run removes what a killed one left";
}

// Two host windows on one drawing folder: the second run waits for the first, so both take
// their own labels and the last output is whole.
TEST_F(FilesInPlace, TwoRunsAtOnceNumberTheirFiguresOneAfterTheOther) {
  Put(kInputFileName, Rooms(1000, 100));
  Put(kSettingsFileName, UserSettings());
  const fs::path first = work_.string() + ".first";
  const fs::path second = work_.string() + ".second";
  const pid_t one = StartQx(work_, {"/T"}, first);
  const pid_t other = StartQx(work_, {"/T"}, second);
  EXPECT_EQ(WaitForQx(one), 0);
  EXPECT_EQ(WaitForQx(other), 0);
  EXPECT_EQ(ReadWhole(first) + ReadWhole(second), "");
  fs::remove(first);
  fs::remove(second);
  // Whichever run gets the lock first, 1 + 1000 + 1000 gives 2001. Had both read the settings at
  // once, they would have used the same labels and ended at 1001.
  EXPECT_TRUE(HasLine(Get(kSettingsFileName), "/N2001 0")) << "labels 1 to 1000, then 1001 to 2000";
  const std::string output = Get(kOutputFileName);
  EXPECT_NE(output.find("\"2000\r\n"), std::string::npos);
  // The last output holds only the later run's labels, 1001 to 2000, so label 1000 must be absent.
  EXPECT_EQ(output.find("\"1000\r\n"), std::string::npos);
  EXPECT_EQ(output.substr(output.size() - 5), "lt1\r\n");
}

// A folder, a link or a pipe planted at the lock file's name once let the run go on unlocked and
// silent, so two runs at once took the same labels.  It is no lock: the run says so, waits for
// nothing and writes nothing.
TEST_F(FilesInPlace, ANamePlantedAtTheLockStopsTheRunWithAMessage) {
  Put(kInputFileName, Rooms(1));
  Put(kSettingsFileName, UserSettings("/N7"));
  PutAt(work_.string() + ".elsewhere", "");
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> planted = {
      {"folder", [](const fs::path& at) { fs::create_directory(at); }},
      {"link to a file",
       [&](const fs::path& at) { fs::create_symlink(work_.string() + ".elsewhere", at); }},
      {"dangling link", [](const fs::path& at) { fs::create_symlink("nowhere", at); }},
      {"pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
  };
  const std::string notRegular = ReadProblemText(ReadProblem::kNotRegularFile);
  for (const auto& [what, plant] : planted) {
    plant(work_ / kLockFile);
    const QxRun run = Run({"/T"});
    EXPECT_EQ(run.status, 3) << what;
    EXPECT_EQ(run.messages,
              Shown({LockFailureMessage(kSettingsFileName, kLockFile + (": " + notRegular))}))
        << what;
    EXPECT_FALSE(fs::exists(work_ / kOutputFileName)) << what;
    EXPECT_EQ(Get(kSettingsFileName), UserSettings("/N7")) << what;
    EXPECT_EQ(LeftBehind(kAllFiles), Lines{}) << what;
    fs::remove(work_ / kLockFile);
  }
  fs::remove(work_.string() + ".elsewhere");
}

TEST_F(FilesInPlace, ARunThatCannotGetTheLockInTimeWritesNothing) {
  Put(kInputFileName, Rooms(1));
  Put(kSettingsFileName, UserSettings());
  // The test holds the lock in place of another run. O_CLOEXEC keeps the descriptor out of the
  // child, as a flock lasts until every copy of its descriptor is closed.
  const int held = ::open((work_ / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const QxRun run = Run({"/T"}, {"QX_LOCK_WAIT_MS=200"});
  ::close(held);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.messages, Shown({BusyFileMessage(kSettingsFileName)}));
  // The lock is named after the settings, yet the output is held back as well, so no labels appear
  // that the settings do not account for.
  EXPECT_FALSE(fs::exists(work_ / kOutputFileName));
  EXPECT_EQ(Get(kSettingsFileName), UserSettings());
}

}  // namespace
}  // namespace qx::test
