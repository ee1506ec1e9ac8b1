// A whole calculation run on fuzzed "temp.txt" and "QX2d.ini" in memory, as the host starts it.
//
// Input: one flags byte (xor '0', so seeds stay readable), then "temp.txt", then optionally the
// separator line and "QX2d.ini".  Flags: bits 0-1 choose the first argument; bit 2 leaves out
// "temp.txt", bit 3 "QX2d.ini"; bit 4 puts an earlier "jwc_temp.txt" in place; bit 5 makes
// "jwc_temp.txt" unwritable, bit 6 "QX2d.ini"; bit 7 makes reading "temp.txt" fail half-way.
#include <algorithm>
#include <string>
#include <vector>

#include "app/qx_app.h"
#include "drawing/drawing.h"
#include "output/area_output.h"
#include "fuzz_support.h"
#include "settings/qx_doc.h"
#include "support/fakes.h"

namespace {

using qx::test::CMemoryFileSystem;
using qx::test::CRecordingMessageBox;

constexpr char kSeparator[] = "\n=QX2d.ini=\n";
constexpr char kEarlierOutput[] = "lt1\r\n0.000000 0.000000 1.000000 1.000000\r\n";
// The straightforward figure search grows with the fourth power of the segments, and cutting at
// crossing division lines multiplies them: six crossing division lines each way (12 coordinate
// lines, 84 pieces) take 9 s under the sanitizers.  With at most 10 coordinate lines every input
// runs in a few seconds, so a fuzzer timeout means a real hang, not legitimate slowness.
constexpr std::size_t kMaxCoordinateLines = 10;

// Lines that the reader may take for coordinate lines: the first field begins like a number.
std::size_t CoordinateLines(const std::string& input) {
  std::size_t count = 0;
  std::size_t position = 0;
  while (position < input.size()) {
    std::size_t end = input.find('\n', position);
    if (end == std::string::npos) end = input.size();
    std::size_t first = input.find_first_not_of(' ', position);
    if (first < end) {
      const char c = input[first];
      if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.') ++count;
    }
    position = end + 1;
  }
  return count;
}

struct Case {
  std::vector<std::string> arguments;
  bool hasInput = true;
  bool hasSettings = true;
  bool hasEarlierOutput = false;
  bool outputFails = false;
  bool settingsFail = false;
  bool inputFails = false;
  std::string input;
  std::string settings;
};

Case Decode(const std::uint8_t* data, std::size_t size) {
  Case decoded;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const unsigned flags = bytes.empty() ? 0u : static_cast<unsigned char>(bytes[0]) ^ '0';
  static const char* const kArguments[] = {nullptr, "/T", "/NX", "/N7"};
  if (const char* argument = kArguments[flags & 3u]) decoded.arguments.emplace_back(argument);
  decoded.hasInput = (flags & 4u) == 0;
  decoded.hasSettings = (flags & 8u) == 0;
  decoded.hasEarlierOutput = (flags & 16u) != 0;
  decoded.outputFails = (flags & 32u) != 0;
  decoded.settingsFail = (flags & 64u) != 0;
  decoded.inputFails = (flags & 128u) != 0;
  const std::string rest = bytes.empty() ? std::string() : bytes.substr(1);
  const std::size_t separator = rest.find(kSeparator);
  decoded.input = rest.substr(0, separator);
  if (separator != std::string::npos)
    decoded.settings = rest.substr(separator + sizeof kSeparator - 1);
  return decoded;
}

struct Outcome {
  int status = 0;
  CMemoryFileSystem files;
  CRecordingMessageBox messages;
};

void Run(const Case& run, bool withFaults, Outcome& outcome) {
  CMemoryFileSystem& files = outcome.files;
  if (run.hasInput) files.files[qx::kInputFileName] = run.input;
  if (run.hasSettings) files.files[qx::kSettingsFileName] = run.settings;
  if (run.hasEarlierOutput) files.files[qx::kOutputFileName] = kEarlierOutput;
  if (withFaults && run.outputFails) files.failWrites[qx::kOutputFileName] = "disk full";
  if (withFaults && run.settingsFail) files.failWrites[qx::kSettingsFileName] = "disk full";
  if (withFaults && run.inputFails) {
    files.failReadsAfter[qx::kInputFileName] =
        static_cast<std::size_t>(std::count(run.input.begin(), run.input.end(), '\n')) / 2;
  }
  qx::CQXApp app(files, outcome.messages, nullptr);
  outcome.status = app.InitInstance(run.arguments);
}

bool Wrote(const Outcome& outcome, const std::string& name) {
  const auto& log = outcome.files.writeLog;
  return std::find(log.begin(), log.end(), name) != log.end();
}

bool Told(const Outcome& outcome, const std::string& name) {
  for (const std::string& message : outcome.messages.messages) {
    if (message.compare(0, name.size() + 1, name + ":") == 0) return true;
  }
  return false;
}

bool IsStateLine(const std::string& line) {
  // Layer, colour, text kind and line type lines carry the input's own texts unchanged.
  static const char* const kStates[] = {"ly", "lc", "cn", "lt"};
  return std::any_of(std::begin(kStates), std::end(kStates),
                     [&](const char* state) { return line.compare(0, 2, state) == 0; });
}

void CheckOutputFile(const std::string& contents) {
  QX_FUZZ_REQUIRE(contents.size() >= 2 && contents.compare(contents.size() - 2, 2, "\r\n") == 0,
                  "the output ends with a whole line");
  const std::vector<std::string> lines = qx::test::SplitCrLf(contents);
  for (const std::string& line : lines) {
    QX_FUZZ_REQUIRE(IsStateLine(line) || !qx::fuzz::HoldsNonFiniteText(line), line);
  }
  if (lines.front().compare(0, 2, "h#") == 0) return;  // the error report has no trailer
  QX_FUZZ_REQUIRE(lines.size() >= 8, "header and trailer");
  for (std::size_t i = lines.size() - 4; i < lines.size(); ++i) {
    QX_FUZZ_REQUIRE(IsStateLine(lines[i]), "trailer line " + lines[i]);
  }
}

void CheckSettingsFile(const std::string& contents) {
  QX_FUZZ_REQUIRE(qx::test::SplitCrLf(contents).size() == qx::kSettingLineCount,
                  "the settings are saved whole");
}

void CheckStatus(int status) {
  QX_FUZZ_REQUIRE(status == qx::kExitOk || status == qx::kExitLinesReported ||
                      status == qx::kExitNothingProcessed || status == qx::kExitWriteFailed,
                  "exit status " + std::to_string(status));
}

// Without faults: every file is written whole and holds no non-finite number.
void CheckSoundRun(const Case& run, const Outcome& sound) {
  CheckStatus(sound.status);
  QX_FUZZ_REQUIRE(sound.status != qx::kExitWriteFailed, "nothing failed to write");
  QX_FUZZ_REQUIRE(!run.hasInput || !Told(sound, qx::kInputFileName), "temp.txt exists");
  if (Wrote(sound, qx::kOutputFileName)) {
    CheckOutputFile(sound.files.files.at(qx::kOutputFileName));
    QX_FUZZ_REQUIRE(sound.status != qx::kExitNothingProcessed,
                    "a file written, yet nothing processed");
  } else {
    QX_FUZZ_REQUIRE(sound.status == qx::kExitNothingProcessed, "no file, yet a success status");
  }
  CheckSettingsFile(sound.files.files.at(qx::kSettingsFileName));
}

// With faults: the files that failed keep their earlier contents, the user is told which file
// failed, and the exit status says so.  A drawing cut short by a read error is not the user's
// drawing: nothing of it reaches the host.
void CheckFaultyRun(const Case& run, const Outcome& sound, const Outcome& faulty) {
  CheckStatus(faulty.status);
  const bool inputFailed = run.inputFails && run.hasInput && !run.input.empty();
  const bool outputFailed = !inputFailed && run.outputFails && Wrote(sound, qx::kOutputFileName);
  if (inputFailed) {
    QX_FUZZ_REQUIRE(Told(faulty, qx::kInputFileName), "the user is told temp.txt failed");
    QX_FUZZ_REQUIRE(!Wrote(faulty, qx::kOutputFileName), "no output from a drawing cut short");
  }
  if (inputFailed || outputFailed) {
    const auto earlier = faulty.files.files.find(qx::kOutputFileName);
    QX_FUZZ_REQUIRE(run.hasEarlierOutput
                        ? earlier != faulty.files.files.end() && earlier->second == kEarlierOutput
                        : earlier == faulty.files.files.end(),
                    "the earlier jwc_temp.txt is left as it was");
  }
  if (outputFailed) {
    QX_FUZZ_REQUIRE(Told(faulty, qx::kOutputFileName), "the user is told jwc_temp.txt failed");
  }
  if (run.settingsFail) {
    QX_FUZZ_REQUIRE(Told(faulty, qx::kSettingsFileName), "the user is told QX2d.ini failed");
    const auto earlier = faulty.files.files.find(qx::kSettingsFileName);
    QX_FUZZ_REQUIRE(run.hasSettings
                        ? earlier != faulty.files.files.end() && earlier->second == run.settings
                        : earlier == faulty.files.files.end(),
                    "the earlier QX2d.ini is left as it was");
  }
  const int expected = outputFailed || run.settingsFail ? qx::kExitWriteFailed
                       : inputFailed                    ? qx::kExitNothingProcessed
                                                        : sound.status;
  QX_FUZZ_REQUIRE(faulty.status == expected, "exit status " + std::to_string(faulty.status) +
                                                 ", expected " + std::to_string(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Case run = Decode(data, size);
  if (CoordinateLines(run.input) > kMaxCoordinateLines) return -1;  // not kept in the corpus
  Outcome sound;
  Run(run, false, sound);
  CheckSoundRun(run, sound);
  if (run.outputFails || run.settingsFail || run.inputFails) {
    Outcome faulty;
    Run(run, true, faulty);
    CheckFaultyRun(run, sound, faulty);
  }
  return 0;
}
