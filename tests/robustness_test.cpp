// Bad input, end to end: every row is a whole calculation run, in memory through CQXApp and,
// where the row says so, for real through the built qx in a scratch directory.  Whatever the
// input, a run must end with a known status, write each file whole or not at all, never print
// "nan" or "inf", and tell the user exactly what the row expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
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
#include "support/bad_input.h"
#include "support/fakes.h"
#include "support/host_files.h"
#include "support/qx_process.h"
#include "support/settings_file.h"
#include "support/scratch_directory.h"

namespace qx::test {
namespace {

// Scale 1:10 on layer group 0, 1:100 on the others.
const Lines kHeader = HostHeader(100);
// A 1 by 1 square: one rectangle whose area prints as 1.00.
const Lines kSquare = {"0 0 1000 0", "1000 0 1000 1000", "1000 1000 0 1000", "0 1000 0 0"};
const std::string kSquareArea = "100 0 \"1.00\r\n";
// "  ×  ", the formula texts' sign by default.
const std::string kTimes = Cp932(texts::kTimesSign);
const std::string kSquareCircle = "ci 500.000000 500.000000 12.500000\r\n";

std::string SquareDrawing(const Lines& before = {}, const Lines& after = {}) {
  return CrLf(Join(Join(Join(kHeader, before), kSquare), after));
}

Lines Without(Lines lines, const std::string& command) {
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [&](const std::string& line) {
                               return line.compare(0, command.size() + 1, command + " ") == 0;
                             }),
              lines.end());
  return lines;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The shipped defaults with some lines changed (the last change of a line counts); `option`
// replaces the name of line 33.
std::string Settings(const std::vector<std::pair<int, std::string>>& values = {},
                     const std::string& option = "/N1") {
  std::map<int, std::string> changes;
  for (const auto& change : values) changes[change.first] = change.second;
  return SettingsFile(changes, {{kLabelOption, option}});
}

// Bytes from a fixed generator, so every run sees the same junk.
std::string Junk(std::size_t size, bool withLineEnds) {
  std::string bytes(size, '\0');
  std::uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 24);
    if (!withLineEnds && (byte == '\n' || byte == '\r')) byte = '\x85';
  }
  return bytes;
}

// Junk lines that cannot be taken for anything: bytes above 0x7f and control bytes only.
Lines JunkLines() {
  Lines lines;
  std::string junk = Junk(4096, false);
  for (char& byte : junk) {
    if (byte >= 0x20 && byte < 0x7f) byte = static_cast<char>(byte | 0x80);
  }
  for (std::size_t at = 0; at < junk.size(); at += 64) lines.push_back(junk.substr(at, 64));
  return lines;
}

std::vector<BadInput> InputFileRows() {
  std::vector<BadInput> rows;
  rows.push_back(Expect(Row("missing temp.txt", [] { return std::nullopt; }), kExitNothingProcessed,
                        Output::kNone, {},
                        {ReadProblemMessage(kInputFileName, ReadProblem::kMissing)}));
  rows.push_back(Expect(Row("empty temp.txt", [] { return std::string(); }), kExitNothingProcessed,
                        Output::kNone));
  // Random bytes can happen to hold anything; only the properties every run has are checked.
  BadInput binary = Row("binary temp.txt", [] { return Junk(1 << 16, true); });
  binary.status = -1;
  rows.push_back(binary);
  rows.push_back(
      Expect(Row("binary junk lines before a square", [] { return SquareDrawing(JunkLines()); }),
             kExitOk, Output::kAreas, {kSquareArea, kSquareCircle}));
  rows.push_back(Expect(Row("NUL bytes in lines and after a number",
                            [] {
                              return Replace(SquareDrawing({std::string("\0\0\0 ly\0", 7)}),
                                             "1000 0 1000 1000",
                                             std::string("1000 0 1000 1000\0", 17));
                            }),
                        kExitOk, Output::kAreas, {kSquareArea}));
  // Lines of megabytes are skipped unread; a number of 60,000 digits still reads as 1000.
  rows.push_back(Expect(
      Row("lines of several megabytes",
          [] {
            return Replace(
                SquareDrawing({std::string(8 << 20, '7') + " 0 0 0", std::string(8 << 20, 'x')}),
                "0 0 1000 0", "0 0 " + std::string(60000, '0') + "1000 0");
          }),
      kExitOk, Output::kAreas, {kSquareArea}));
  // A side beyond the line bound is no side: the other three are reported.
  rows.push_back(Expect(Row("a side longer than the line bound",
                            [] {
                              return Replace(SquareDrawing(), "0 0 1000 0",
                                             "0 0 " + std::string(kMaxLineBytes, '0') + "1000 0");
                            }),
                        kExitLinesReported, Output::kErrorReport, {}, {OpenOutlineMessage("0")}));
  rows.push_back(Expect(
      Row("CR-only line ends make one line", [] { return Replace(SquareDrawing(), "\r\n", "\r"); }),
      kExitNothingProcessed, Output::kNone));
  rows.push_back(
      Expect(Row("invalid code page 932 bytes",
                 [] {
                   return Replace(Replace(SquareDrawing({"\x82 \x81 \xff \xa0"}), "lc1", "lc\x81"),
                                  "cn1", "cn\xfd\x80");
                 }),
             kExitOk, Output::kAreas, {kSquareArea, "\r\nlc\x81\r\ncn\xfd\x80\r\nlt1\r\n"}));
  return rows;
}

std::vector<BadInput> NumberRows() {
  std::vector<BadInput> rows;
  rows.push_back(Expect(Row("1e400 makes a coordinate line no segment",
                            [] {
                              return SquareDrawing({"0 0 1e400 0", "0 -1e400 0 0"});
                            }),
                        kExitOk, Output::kAreas, {kSquareArea}));
  rows.push_back(Expect(Row("inf and nan as the first field make no segment",
                            [] {
                              return SquareDrawing({"inf 0 1000 0", "nan 0 0 0"});
                            }),
                        kExitOk, Output::kAreas, {kSquareArea}));
  // Later fields read 0, as every text that is no decimal number: a segment of length zero at
  // (500, 0) that no figure uses, marked in the error report.
  // Read as 0, both lines divide the square at x = 500: two rooms, circled at their centres.
  rows.push_back(
      Expect(Row("inf and nan after the first field read 0",
                 [] {
                   return SquareDrawing({}, {"lt2", "500 inf 500 1000", "500 1000 500 nan"});
                 }),
             kExitOk, Output::kAreas,
             {"\r\nci 250.000000 500.000000 12.500000\r\n",
              "\r\nci 750.000000 500.000000 12.500000\r\n"}));
  rows.push_back(Expect(Row("0x10, 12abc and -0 read their decimal start",
                            [] {
                              return CrLf(Join(kHeader, {"-0 0x10 1000abc 0", "1000 0 1000 1000",
                                                         "1000 1e3 0 1000", "0 1000 -0 -0.0"}));
                            }),
                        kExitOk, Output::kAreas, {kSquareArea, kSquareCircle}));
  rows.push_back(Expect(Row("coordinates of 1e11 make a drawing",
                            [] {
                              return CrLf(Join(kHeader, {"0 0 1e11 0", "1e11 0 1e11 1e11",
                                                         "1e11 1e11 0 1e11", "0 1e11 0 0"}));
                            }),
                        kExitOk, Output::kAreas, {"\"10000000000000000.00\r\n"}));
  rows.push_back(Expect(Row("a coordinate of 1e13 makes no segment",
                            [] {
                              return SquareDrawing({"0 0 1e13 0", "-1e13 0 0 0"});
                            }),
                        kExitOk, Output::kAreas, {kSquareArea}));
  return rows;
}

std::vector<BadInput> HeaderRows() {
  std::vector<BadInput> rows;
  for (const char* layer : {"lyJww", "ly-1", "ly99", "ly16"}) {
    rows.push_back(Expect(Row(std::string("a square on layer ") + layer + " is never walked",
                              [layer] { return Replace(SquareDrawing(), "ly0", layer); }),
                          kExitNothingProcessed, Output::kNone));
  }
  for (const char* command : {"hs", "hch", "hcw", "hcd", "hp1"}) {
    rows.push_back(Expect(Row(std::string("no ") + command + " line",
                              [command] { return CrLf(Join(Without(kHeader, command), kSquare)); }),
                          kExitOk, Output::kAreas, {kSquareArea}));
  }
  // Positions and sizes of the table overflow a double; they must not print as "inf".
  rows.push_back(Expect(Row("text metrics of 1e300 and a scale of 2147483647",
                            [] {
                              return Replace(
                                  Replace(Replace(SquareDrawing(), "hs 10 ", "hs 2147483647 "),
                                          "hch 2 2 2.5", "hch 1e300 1e300 1e300"),
                                  "hcw 2 2 2.5", "hcw 1e300 1e300 1e300");
                            }),
                        kExitOk, Output::kAreas, {"\"1.00\r\n"}));
  // A layer group without a scale of its own takes the scale of group 0: the circle stays 12.5.
  rows.push_back(
      Expect(Row("layer group lgz", [] { return Replace(SquareDrawing(), "lg0", "lgz"); }), kExitOk,
             Output::kAreas, {kSquareArea, kSquareCircle}));
  rows.push_back(
      Expect(Row("layer group lg99", [] { return Replace(SquareDrawing(), "lg0", "lg99"); }),
             kExitOk, Output::kAreas, {kSquareArea, kSquareCircle}));
  return rows;
}

BadInput SettingsRow(std::string name, std::function<std::optional<std::string>()> settings,
                     Lines outputHolds, Lines settingsHold = {}) {
  BadInput row = Expect(Row(std::move(name), [] { return SquareDrawing(); }), kExitOk,
                        Output::kAreas, std::move(outputHolds));
  row.settings = std::move(settings);
  row.settingsHold = std::move(settingsHold);
  return row;
}

std::vector<BadInput> SettingsRows() {
  std::vector<BadInput> rows;
  // Digits are clamped into 0..15 for rounding and printing; the file keeps what the user wrote.
  rows.push_back(SettingsRow("factor digits 400 print 15 decimals",
                             [] {
                               return Settings({{kFactorDigits, "400"}});
                             },
                             {"\"1.000000000000000" + kTimes + "1.000000000000000\r\n"},
                             {"FactorDigits 400"}));
  rows.push_back(SettingsRow("factor digits -5 print none",
                             [] {
                               return Settings({{kFactorDigits, "-5"}});
                             },
                             {"\" 1" + kTimes + " 1\r\n", kSquareArea}, {"FactorDigits -5"}));
  rows.push_back(SettingsRow(
      "area digits 2147483647 and total digits -2147483648",
      [] {
        return Settings({{kProductDigits, "2147483647"}, {kTotalDigits, "-2147483648"}});
      },
      {"100 0 \"1.000000000000000\r\n", "100 0 \"1 \r\n"}));
  // A text kind the host does not have takes the metrics of the input's text kind (1: 2 high).
  for (const char* kind : {"-3", "11"}) {
    rows.push_back(SettingsRow(std::string("text kind ") + kind,
                               [kind] {
                                 return Settings({{kTextKind, kind}});
                               },
                               {"ci 500.000000 500.000000 10.000000\r\n", kSquareArea}));
  }
  rows.push_back(SettingsRow("row pitch 2147483647",
                             [] {
                               return Settings({{kRowPitch, "2147483647"}});
                             },
                             {kSquareArea}));
  rows.push_back(SettingsRow("marker size -100",
                             [] {
                               return Settings({{kMarkerSize, "-100"}});
                             },
                             {kSquareArea}));
  // The offset is 32-bit arithmetic (scale times offset) that wraps, never overflows.
  BadInput sideLengths = SettingsRow("side-length offset 2147483647 at scale 2147483647",
                                     [] {
                                       return Settings({{kShowSideLengths, "1"},
                                                        {kSideLengthOffset, "2147483647"},
                                                        {kOutsideSideLengths, "1"}});
                                     },
                                     {kSquareArea});
  sideLengths.input = [] { return Replace(SquareDrawing(), "hs 10 ", "hs 2147483647 "); };
  rows.push_back(sideLengths);
  rows.push_back(SettingsRow("output layer zz reads 0",
                             [] {
                               return Settings({{kOutputLayer, "zz"}});
                             },
                             {"ly0\r\n"}));
  rows.push_back(SettingsRow("junk settings", [] { return Junk(4096, true); }, {}));
  rows.push_back(SettingsRow("a settings file of a million lines",
                             [] {
                               std::string bytes = Settings();
                               for (int i = 0; i < 1000000; ++i) bytes += "Reserved 7\r\n";
                               return bytes;
                             },
                             {kSquareArea}, {"Reserved34 0"}));
  // Beyond the line bound a settings line is junk: it reads as an empty line (the default name,
  // value 0) and the lines after it keep their places.
  rows.push_back(SettingsRow("a settings line beyond the line bound",
                             [] {
                               return Settings({{kRowPitch, std::string(kMaxLineBytes, '7')}});
                             },
                             {kSquareArea}, {"RowPitch 0", "MarkerSize 100"}));
  // "/T" takes the stored option; a rest without digits counts from 0.
  BadInput longOption = SettingsRow("a label option of ten thousand characters, continued",
                                    [] { return Settings({}, "/N" + std::string(10000, 'x')); },
                                    {"100 0 \"0\r\n"}, {"/N1 0"});
  longOption.argument = "/T";
  rows.push_back(longOption);
  // A run that writes no figure keeps the option as it was, however long.
  BadInput keptOption =
      Expect(Row("a label option of ten thousand characters, kept",
                 [] { return SquareDrawing({}, {"0 0 2000 0"}); }),
             kExitLinesReported, Output::kErrorReport, {}, {OpenOutlineMessage("0")});
  keptOption.settings = [] { return Settings({}, "/N" + std::string(10000, 'x')); };
  keptOption.settingsHold = {"/N" + std::string(10000, 'x') + " 0"};
  rows.push_back(keptOption);
  return rows;
}

std::vector<BadInput> AllRows() {
  std::vector<BadInput> rows;
  for (auto part : {InputFileRows, NumberRows, HeaderRows, SettingsRows}) {
    for (BadInput& row : part()) rows.push_back(std::move(row));
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, BadInputRun, ::testing::ValuesIn(AllRows()), BadInputName);

// Found while building the fault cases: figures apart on one layer whose sides lie on one line
// (rooms in a row, each drawn on its own) were reported as lines that belong to no figure,
// because the sides of the other figures further along the line counted as a gap.
TEST(FiguresApartOnOneLine, AreAllAreas) {
  for (const bool withDivisionLine : {false, true}) {
    Lines body = kSquare;
    for (const char* line :
         {"2000 0 3000 0", "3000 0 3000 1000", "3000 1000 2000 1000", "2000 1000 2000 0"}) {
      body.push_back(line);
    }
    if (withDivisionLine) body.insert(body.end(), {"lt2", "2500 0 2500 1000"});
    BadInput row =
        Expect(Row("two squares apart", [&] { return CrLf(Join(kHeader, body)); }), kExitOk,
               Output::kAreas, {"ci 500.000000 500.000000 12.500000", "\"1.00\r\n"});
    const Outcome outcome = RunInMemory(row);
    ExpectSafe(outcome);
    ExpectAsRowSays(row, outcome);
    EXPECT_NE(outcome.output.value_or("").find(withDivisionLine ? "ch 2250.000000 500.000000"
                                                                : "ch 2500.000000 500.000000"),
              std::string::npos)
        << "the second figure is found";
  }
}

}  // namespace
}  // namespace qx::test
