#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/qx_app.h"
#include "support/settings_file.h"

namespace qx::test {

// Bad input, end to end: every row is a whole calculation run, in memory through CQXApp and for
// real through the built qx in a scratch directory.

using Lines = std::vector<std::string>;

enum class Output { kNone, kAreas, kErrorReport };

struct BadInput {
  std::string name;
  std::function<std::optional<std::string>()> input;  // "temp.txt"; none: the file is missing
  std::function<std::optional<std::string>()> settings = [] { return SettingsFile(); };
  std::string argument;
  int status = kExitOk;
  Output output = Output::kAreas;
  Lines messages;      // exactly these message boxes, in this order
  Lines outputHolds;   // texts "jwc_temp.txt" must contain
  Lines settingsHold;  // whole lines the saved "QX2d.ini" must contain
  bool large = false;  // on disk, checked against the row only, not run twice
};

inline void PrintTo(const BadInput& row, std::ostream* out) { *out << row.name; }

struct Outcome {
  int status = -1;
  std::optional<std::string> output;    // "jwc_temp.txt" after the run
  std::optional<std::string> settings;  // "QX2d.ini" after the run
  std::string messages;                 // every message box, one per line, as UTF-8
};

// Runs the row's files through the application in memory, and through the built qx on disk.
Outcome RunInMemory(const BadInput& row);
Outcome RunOnDisk(const BadInput& row);

// What holds for every run, whatever the input: a known status, files whole, numbers finite.
void ExpectSafe(const Outcome& outcome);
// The status, messages and texts the row expects.
void ExpectAsRowSays(const BadInput& row, const Outcome& outcome);

// A row that expects a plain area output until `Expect` says otherwise.
BadInput Row(std::string name, std::function<std::optional<std::string>()> input);
BadInput Expect(BadInput row, int status, Output output, Lines outputHolds = {},
                Lines messages = {});

// Every row is run in memory and on disk (BadInputRun.InMemory, BadInputRun.OnDisk); the test
// programs instantiate the suite with their rows, named by BadInputName.
class BadInputRun : public ::testing::TestWithParam<BadInput> {};
std::string BadInputName(const ::testing::TestParamInfo<BadInput>& info);

}  // namespace qx::test
