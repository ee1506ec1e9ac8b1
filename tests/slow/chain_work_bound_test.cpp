#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/qx_app.h"
#include "support/host_files.h"
#include "support/qx_process.h"
#include "support/scratch_directory.h"
#include "support/worked_example.h"

namespace qx::test {
namespace {

using Lines = std::vector<std::string>;

const Lines& kExampleRectangle = WorkedExampleRectangle();

// The chain recognition's work bound, on the drawings that kept it busy for minutes: the run
// stops with status 5 and the message that names the layer and suggests Recognition 0, and
// writes nothing; the same kind of drawing below the bound gives its figures as before.
struct CWorkBoundCase {
  std::string name;
  Lines layer;  // the lines of layer 1
  int status;
  Lines outputHolds;
};
void PrintTo(const CWorkBoundCase& row, std::ostream* out) { *out << row.name; }

Lines RectangleDrawn(int times) {
  Lines lines;
  for (int i = 0; i < times; ++i) {
    lines.insert(lines.end(), kExampleRectangle.begin(), kExampleRectangle.end());
  }
  return lines;
}

// The rectangle halved by a division line drawn in `pieces` pieces.
Lines HalvedByPieces(int pieces) {
  Lines lines = kExampleRectangle;
  lines.push_back("lt2");
  const double length = 970.0 / pieces;
  for (int i = 0; i < pieces; ++i) {
    lines.push_back(std::to_string(i * length) + " 170 " + std::to_string((i + 1) * length) +
                    " 170");
  }
  return lines;
}

class ChainWorkBound : public ::testing::TestWithParam<CWorkBoundCase> {};

TEST_P(ChainWorkBound, StopsTheRunWithStatusFiveThroughQx) {
  CScratchDirectory directory;
  directory.Put("temp.txt", CrLf(Join(Join(HostHeader(), {"ly1"}), GetParam().layer)));
  std::map<int, std::string> settings = WorkedExampleSettings();
  settings[31] = "1";
  directory.Put("QX2d.ini", WorkedExampleSettingsFile(settings, "/NA"));
  directory.Put("jwc_temp.txt", "earlier\r\n");
  const QxRun run = RunQx(directory.Path(), Lines{});
  EXPECT_EQ(run.status, GetParam().status) << run.messages;
  if (GetParam().status == kExitTooManyPieces) {
    EXPECT_EQ(run.messages.rfind("QX: 1 ", 0), 0u) << run.messages;
    EXPECT_NE(run.messages.find("Recognition 1 "), std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find("QX2d.ini "), std::string::npos) << run.messages;
    EXPECT_EQ(directory.Get("jwc_temp.txt"), "earlier\r\n");
    EXPECT_EQ(LineOf(directory.Get("QX2d.ini"), 33), "/NA 0");
  }
  for (const std::string& text : GetParam().outputHolds) {
    EXPECT_NE(directory.Get("jwc_temp.txt").find(text), std::string::npos) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, ChainWorkBound,
    ::testing::Values(
        CWorkBoundCase{"a_rectangle_drawn_100_times", RectangleDrawn(100), kExitTooManyPieces, {}},
        CWorkBoundCase{
            "a_division_line_in_1000_pieces", HalvedByPieces(1000), kExitTooManyPieces, {}},
        // Below the bound: two halves of 0.97 by 0.17, labelled 1 and 2.
        CWorkBoundCase{"a_division_line_in_100_pieces",
                       HalvedByPieces(100),
                       kExitOk,
                       {"\"0.97  x   0.17", "100 0 \"2\r\n"}}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace qx::test
