// Storeys in layer groups, through whole calculation runs in memory: figures are found per group
// and layer, each gets its own subtotal, the table ends with the total over them, labels go to
// their figure's group, and a problem names its group.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "app/qx_app.h"
#include "app/sheet_text_conversion.h"
#include "drawing/drawing.h"
#include "output/area_output.h"
#include "platform/encoding.h"
#include "settings/qx_doc.h"
#include "support/fakes.h"
#include "support/host_files.h"
#include "support/drawing_generator.h"
#include "support/plan.h"
#include "support/settings_file.h"

namespace qx::test {
namespace {

using Lines = std::vector<std::string>;

// A 1 by 1 square (1.00) and a 2 by 3 rectangle (6.00) with their lower left corner at x.
Lines Square(int x) { return PlanLines(CPlan().Box(kSolid, x, 0, x + 1000, 1000)); }
Lines Rectangle(int x) { return PlanLines(CPlan().Box(kSolid, x, 0, x + 2000, 3000)); }

struct CRun {
  int status = 0;
  Lines output;
  std::vector<std::string> messages;  // as UTF-8
};

CRun RunQx(const Lines& body) {
  CMemoryFileSystem files;
  files.files[kInputFileName] = CrLf(Join(HostHeader(), body));
  files.files[kSettingsFileName] = SettingsFile();
  CRecordingMessageBox messages;
  CQXApp app(files, messages, nullptr);
  CRun run;
  run.status = app.InitInstance({});
  run.output = SplitCrLf(files.files[kOutputFileName]);
  for (const std::string& message : messages.messages) run.messages.push_back(Cp932ToUtf8(message));
  return run;
}

std::string TextOf(const std::string& line) { return line.substr(line.find('"') + 1); }
std::string PlaceOf(const std::string& line, int field) {
  std::size_t at = 0;
  for (int k = 0; k < field; ++k) at = line.find(' ', at) + 1;
  return line.substr(at, line.find(' ', at) - at);
}

// The texts of the subtotal column below its caption, a grand total as "合計 7.00".
Lines Totals(const Lines& output) {
  const CTableCaptions captions = ConvertSheetTexts().captions;
  const std::string& caption = captions.subtotal;
  const std::string& grandCaption = captions.grandTotal;
  std::string column;
  for (const std::string& line : output) {
    if (line.rfind("ch ", 0) == 0 && TextOf(line) == caption) column = PlaceOf(line, 1);
  }
  Lines totals;
  std::string grandY;
  for (const std::string& line : output) {
    if (line.rfind("ch ", 0) != 0) continue;
    if (TextOf(line) == grandCaption) grandY = PlaceOf(line, 2);
    if (PlaceOf(line, 1) != column || TextOf(line) == caption) continue;
    totals.push_back((PlaceOf(line, 2) == grandY ? "合計 " : "") + TextOf(line));
  }
  return totals;
}

struct GroupCase {
  const char* name;
  Lines body;
  Lines totals;
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

Lines Cat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all = Join(all, part);
  return all;
}

const GroupCase kGroupCases[] = {
    {"LayersOfOneGroup",
     Cat({{"ly1"}, Square(0), {"ly2"}, Rectangle(5000)}),
     {"1.00", "6.00", "合計 7.00"}},
    // Drawn over each other, the storeys' lines cross; in their own groups they never meet.
    {"TwoGroupsOverlaid",
     Cat({{"ly1"}, Rectangle(0), {"lg1", "ly1"}, Square(0)}),
     {"6.00", "1.00", "合計 7.00"}},
    {"ThreeGroupsBeside",
     Cat({{"ly1"}, Square(0), {"lg1"}, Square(3000), {"lg2"}, Square(6000)}),
     {"1.00", "1.00", "1.00", "合計 3.00"}},
    // Walked group by group, each group's layers in order, whatever the file's order.
    {"SameLayerNumbersInTwoGroups",
     Cat({{"lg1", "ly3"},
          Square(0),
          {"lg0", "ly5"},
          Rectangle(0),
          {"ly3"},
          Square(0),
          Square(5000)}),
     {"2.00", "6.00", "1.00", "合計 9.00"}},
    // Grid lines alone enclose nothing: no subtotal of 0.00, and one subtotal needs no total.
    {"GroupOfGridLinesOnly",
     Cat({{"ly1"}, Square(0), {"lg1", "ly1", "lt2", "-500 500 9000 500", "500 -500 500 9000"}}),
     {"1.00"}},
};

class LayerGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(LayerGroups, EachGroupsLayerHasItsSubtotalAndTheTableItsTotal) {
  const CRun run = RunQx(GetParam().body);
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_EQ(Totals(run.output), GetParam().totals);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerGroups, ::testing::ValuesIn(kGroupCases),
                         [](const ::testing::TestParamInfo<GroupCase>& row) {
                           return std::string(row.param.name);
                         });

// With the output layer following the input, a storey's labels are drawn in its own group and
// layer, the table in the first group's, and the host gets its group back at the end.
TEST(LayerGroups, LabelsGoToTheirFiguresGroupAndTheTableStaysWhereItWas) {
  const CRun run = RunQx(Cat({{"ly0"}, Square(0), {"lg2", "ly7"}, Square(0)}));
  ASSERT_EQ(run.status, kExitOk);
  const Lines& out = run.output;
  std::vector<std::size_t> labelsAtFigures;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == "ci 500.000000 500.000000 12.500000") labelsAtFigures.push_back(i);
  }
  ASSERT_EQ(labelsAtFigures.size(), 2u);
  // The first storey is on the table's own layer: no switch before its label.
  EXPECT_NE(out[labelsAtFigures[0] - 6], "lg0");
  const std::size_t second = labelsAtFigures[1];
  EXPECT_EQ(Lines(out.begin() + static_cast<std::ptrdiff_t>(second) - 5,
                  out.begin() + static_cast<std::ptrdiff_t>(second) - 1),
            (Lines{"lg2", "ly7", "cc4", "lt1"}));
  EXPECT_EQ(Lines(out.begin() + static_cast<std::ptrdiff_t>(second) + 1,
                  out.begin() + static_cast<std::ptrdiff_t>(second) + 3),
            (Lines{"lg0", "ly0"}));
  EXPECT_EQ(Lines(out.end() - 5, out.end()), (Lines{"lg0", "ly0", "lc1", "cn1", "lt1"}));
}

// An L-shaped outline of 2 by 1 and 1 by 1 without division lines, with its lower left corner
// at x: both cuts are 1 long, so the horizontal one is drawn, from (1, 1) to (0, 1).
Lines LShape(int x) {
  return PlanLines(OutlinePlan(
      {{x, 0}, {x + 2000, 0}, {x + 2000, 1000}, {x + 1000, 1000}, {x + 1000, 2000}, {x, 2000}}));
}

// The division QX drew stands with the labels: on the table's layer for the first storey, on
// its own group and layer for the other.
TEST(LayerGroups, DivisionLinesGoToTheirFacesGroup) {
  const CRun run = RunQx(Cat({{"ly0"}, LShape(0), {"lg2", "ly7"}, LShape(5000)}));
  ASSERT_EQ(run.status, kExitOk);
  const Lines& out = run.output;
  EXPECT_EQ(Lines(out.begin() + 4, out.begin() + 11),
            (Lines{"lt9", "1000.000000 1000.000000 0.000000 1000.000000", "lg2", "ly7",
                   "6000.000000 1000.000000 5000.000000 1000.000000", "lg0", "ly0"}));
  EXPECT_EQ(out[11], "lt1");
  EXPECT_EQ(Totals(out), (Lines{"3.00", "3.00", "合計 6.00"}));
}

// A drawing of one group names no group anywhere, as it always has.
TEST(LayerGroups, OneGroupWritesNoGroupLines) {
  const CRun run = RunQx(Cat({{"lg3", "ly1"}, Square(0), {"ly2"}, Square(3000)}));
  ASSERT_EQ(run.status, kExitOk);
  for (const std::string& line : run.output) EXPECT_NE(line.rfind("lg", 0), 0u) << line;
}

TEST(LayerGroups, AProblemInALaterGroupIsNamedWithItsGroup) {
  const Lines open =
      PlanLines(CPlan().Solid(0, 0, 1000, 0).Solid(1000, 0, 1000, 1000).Solid(1000, 1000, 0, 1000));
  const CRun run = RunQx(Cat({{"ly1"}, Square(0), {"lg1", "ly1"}, open}));
  EXPECT_EQ(run.status, kExitLinesReported);
  EXPECT_EQ(run.messages,
            (std::vector<std::string>{"閉じていない線があります。（レイヤグループ 1 レイヤ 1）"}));
  ASSERT_GE(run.output.size(), 3u);
  EXPECT_EQ(Cp932ToUtf8(run.output[0]),
            "h# 閉じていない線が　レイヤグループ 1 の 1 レイヤに　2 本有ります｡");
  EXPECT_EQ(Lines(run.output.begin() + 1, run.output.begin() + 3), (Lines{"lg1", "ly1"}));

  // The same problem in a drawing of one group reads as it always has.
  const CRun alone = RunQx(Cat({{"ly1"}, open}));
  EXPECT_EQ(alone.messages, (std::vector<std::string>{"閉じていない線があります。（レイヤ 1）"}));
}

}  // namespace
}  // namespace qx::test
