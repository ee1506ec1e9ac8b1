/*
 * Runs one bad input row either inside the test process, against in-memory files and a recording
 * message box, or as the built program in a scratch directory. Both ways end in the same Outcome,
 * where an absent file is nullopt, so the checks don't care which way was taken. ExpectSafe
 * applies to every row; ExpectAsRowSays applies only to rows whose status is not negative. The
 * on-disk test then repeats the run in memory and compares the two outcomes field by field, except
 * for large rows.
 */
#include "support/bad_input.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "drawing/drawing.h"
#include "output/area_output.h"
#include "settings/qx_doc.h"
#include "support/fakes.h"
#include "support/qx_process.h"
#include "support/scratch_directory.h"

namespace qx::test {
namespace {

// Keeps a missing file (nullopt) apart from a file that was written empty.
std::optional<std::string> Find(const CMemoryFileSystem& files, const std::string& name) {
  const auto file = files.files.find(name);
  if (file == files.files.end()) return std::nullopt;
  return file->second;
}

bool IsStateLine(const std::string& line) {
  // Layer, colour, text kind and line type lines carry the input's own texts unchanged.
  for (const char* state : {"ly", "lc", "cn", "lt"}) {
    // Only the first two characters decide; a line shorter than that compares unequal.
    if (line.compare(0, 2, state) == 0) return true;
  }
  return false;
}

// The search matches anywhere in the line, even inside a word such as "info", so lines that carry
// the input's own texts must be exempted by IsStateLine first. The parameter is a copy because it
// is lowercased in place.
bool HoldsNonFiniteText(std::string line) {
  std::transform(line.begin(), line.end(), line.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return line.find("nan") != std::string::npos || line.find("inf") != std::string::npos;
}

}  // namespace

Outcome RunInMemory(const BadInput& row) {
  CMemoryFileSystem files;
  // A row function that gives nullopt leaves no entry at all, so the application finds the file
  // missing rather than empty.
  if (auto input = row.input()) files.files[kInputFileName] = std::move(*input);
  if (auto settings = row.settings()) files.files[kSettingsFileName] = std::move(*settings);
  CRecordingMessageBox messages;
  CQXApp app(files, messages, nullptr);
  Outcome outcome;
  // An empty argument means no argument, not one empty string.
  outcome.status = app.InitInstance(row.argument.empty() ? Lines{} : Lines{row.argument});
  outcome.output = Find(files, kOutputFileName);
  outcome.settings = Find(files, kSettingsFileName);
  outcome.messages = Shown(messages.messages);
  return outcome;
}

// QX_MESSAGES=stderr: a run never waits on a dialog, and its messages can be compared.
Outcome RunOnDisk(const BadInput& row) {
  // Must stay in scope until the files have been read back below.
  CScratchDirectory directory;
  if (auto input = row.input()) directory.Put(kInputFileName, *input);
  if (auto settings = row.settings()) directory.Put(kSettingsFileName, *settings);
  const QxRun run = RunQx(directory.Path(), row.argument.empty() ? Lines{} : Lines{row.argument});
  Outcome outcome;
  outcome.status = run.status;
  if (directory.Has(kOutputFileName)) outcome.output = directory.Get(kOutputFileName);
  if (directory.Has(kSettingsFileName)) outcome.settings = directory.Get(kSettingsFileName);
  outcome.messages = run.messages;
  return outcome;
}

// What holds for every run, whatever the input: files whole, numbers finite.
void ExpectSafe(const Outcome& outcome) {
  EXPECT_TRUE(outcome.status == kExitOk || outcome.status == kExitLinesReported ||
              outcome.status == kExitNothingProcessed || outcome.status == kExitWriteFailed)
      << "status " << outcome.status;
  if (outcome.output) {
    const std::string& output = *outcome.output;
    // Ends the check here for shorter output, where size() - 2 below would wrap around.
    ASSERT_GE(output.size(), 2u);
    EXPECT_EQ(output.substr(output.size() - 2), "\r\n") << "the last line is whole";
    const Lines lines = SplitCrLf(output);
    for (const std::string& line : lines) {
      EXPECT_TRUE(IsStateLine(line) || !HoldsNonFiniteText(line)) << line;
    }
    if (lines.front().compare(0, 2, "h#") != 0) {
      // With eight lines the four header and four trailer lines don't overlap, and the index
      // size() - 4 + i stays in range.
      ASSERT_GE(lines.size(), 8u);
      for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(IsStateLine(lines[i])) << "header line " << lines[i];
        EXPECT_TRUE(IsStateLine(lines[lines.size() - 4 + i])) << "trailer line " << lines[i];
      }
    }
  }
  // Stops before the dereference below when there is no settings file.
  ASSERT_TRUE(outcome.settings.has_value()) << "the settings are saved at the end of every run";
  EXPECT_EQ(SplitCrLf(*outcome.settings).size(), static_cast<std::size_t>(kSettingLineCount));
}

void ExpectAsRowSays(const BadInput& row, const Outcome& outcome) {
  EXPECT_EQ(outcome.status, row.status);
  EXPECT_EQ(outcome.messages, Shown(row.messages));
  switch (row.output) {
    // Returns instead of breaking, since the text search below needs an output to look in.
    case Output::kNone: EXPECT_FALSE(outcome.output.has_value()) << "no file is written"; return;
    case Output::kAreas:
      ASSERT_TRUE(outcome.output.has_value());
      EXPECT_NE(outcome.output->compare(0, 2, "h#"), 0) << "areas, not the error report";
      break;
    case Output::kErrorReport:
      ASSERT_TRUE(outcome.output.has_value());
      EXPECT_EQ(outcome.output->compare(0, 2, "h#"), 0) << "the error report";
      break;
  }
  for (const std::string& text : row.outputHolds) {
    EXPECT_NE(outcome.output->find(text), std::string::npos) << "jwc_temp.txt lacks: " << text;
  }
  for (const std::string& line : row.settingsHold) {
    // Wrapping both sides in line ends makes this a whole-line match that also works for the first
    // line: "5" doesn't match "15".
    EXPECT_NE(("\r\n" + outcome.settings.value_or("")).find("\r\n" + line + "\r\n"),
              std::string::npos)
        << "QX2d.ini lacks the line: " << line.substr(0, 80);
  }
}

BadInput Row(std::string name, std::function<std::optional<std::string>()> input) {
  BadInput row;
  row.name = std::move(name);
  row.input = std::move(input);
  return row;
}

// Takes and returns the row by value so that it can wrap Row(...). Both lists are replaced, by
// empty ones if left out; settings, argument, settingsHold and large are kept.
BadInput Expect(BadInput row, int status, Output output, Lines outputHolds, Lines messages) {
  row.status = status;
  row.output = output;
  row.outputHolds = std::move(outputHolds);
  row.messages = std::move(messages);
  return row;
}

TEST_P(BadInputRun, InMemory) {
  const BadInput& row = GetParam();
  const Outcome outcome = RunInMemory(row);
  ExpectSafe(outcome);
  // A negative status marks a row that states no expectation of its own.
  if (row.status >= 0) ExpectAsRowSays(row, outcome);
}

// The real program gives the very same files and messages as the run in memory.
TEST_P(BadInputRun, OnDisk) {
  const BadInput& row = GetParam();
  const Outcome disk = RunOnDisk(row);
  ExpectSafe(disk);
  if (row.status >= 0) ExpectAsRowSays(row, disk);
  if (row.large) return;
  const Outcome memory = RunInMemory(row);
  EXPECT_EQ(disk.status, memory.status);
  EXPECT_EQ(disk.messages, memory.messages);
  EXPECT_EQ(disk.output, memory.output);
  EXPECT_EQ(disk.settings, memory.settings);
}

// GoogleTest accepts only letters, digits and underscores here and needs names to be unique, so
// two rows must not differ in punctuation alone: "ten million lines" becomes "ten_million_lines".
std::string BadInputName(const ::testing::TestParamInfo<BadInput>& info) {
  std::string name;
  for (const char c : info.param.name) {
    const bool alphanumeric =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    name += alphanumeric ? c : '_';
  }
  return name;
}

}  // namespace qx::test
