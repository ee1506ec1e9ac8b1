// Whole runs over drawings on the 910 mm module, whose half modules (455, 2275, 4095 mm) end in
// 5 exactly where the default rounding decides: the table shows what a hand or a spreadsheet
// gets, under both recognitions.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/qx_app.h"
#include "drawing/drawing.h"
#include "output/area_output.h"
#include "settings/qx_doc.h"
#include "support/fakes.h"
#include "support/host_files.h"
#include "support/plan.h"
#include "support/settings_file.h"

namespace qx::test {
namespace {

using Lines = std::vector<std::string>;
using Settings = std::map<int, std::string>;

// The shipped defaults with some lines changed, and the letter x as the multiplication sign.
std::string RunSettings(Settings values) {
  values.emplace(kMultiplicationSign, "0");
  return SettingsFile(values);
}

// The texts of the output that hold a decimal point: formulas, areas and subtotals, in order.
Lines TableNumbers(const std::string& output) {
  Lines numbers;
  for (const std::string& line : SplitCrLf(output)) {
    const auto quote = line.find('"');
    if (line.rfind("ch ", 0) != 0 || quote == std::string::npos) continue;
    const std::string text = line.substr(quote + 1);
    if (text.find('.') != std::string::npos) numbers.push_back(text);
  }
  return numbers;
}

Lines Rectangle(int x0, int y0, int x1, int y1) {
  return PlanLines(CPlan().Box(kSolid, x0, y0, x1, y1));
}

// 455 mm legs from (7735, 15925): 8.19 - 7.735 is 0.4549999999999992 and 16.38 - 15.925 is
// 0.4549999999999983 in double.
const Lines kHalfModuleTriangle = PlanLines(CPlan()
                                                .Solid(7735, 15925, 8190, 15925)
                                                .Solid(8190, 15925, 8190, 16380)
                                                .Solid(8190, 16380, 7735, 15925));
// A room 2275 mm wide (9.1 - 6.825 is 2.2749999999999995) and one of 4550 x 9100 mm
// (4.55 x 9.1 is 41.404999999999994).
const Lines kHalfModuleRooms =
    Join(Rectangle(6825, 0, 9100, 9100), Rectangle(10000, 0, 14550, 9100));
// 4095 x 2730 mm turned by 6.6 degrees, its corners as the host writes them: from the corners
// the reader rounds to 0.01 mm both long sides measure 4.094998806898483.
const Lines kTurnedHalfModuleRoom = {"20000.000000 1000.000000 24067.861475 1470.667631",
                                     "24067.861475 1470.667631 23754.083054 4182.575281",
                                     "23754.083054 4182.575281 19686.221579 3711.907650",
                                     "19686.221579 3711.907650 20000.000000 1000.000000"};
// 8000 x 3000 mm turned by 26.5 degrees: the long sides measure 7.999994503579361 and
// 7.999998965562435, the short ones 3.0000046540297216 and 2.9999957046802583.
const Lines kTurnedEightMetreRoom = {"30000.000000 1000.000000 37159.474893 4569.582505",
                                     "37159.474893 4569.582505 35820.881453 7254.385590",
                                     "35820.881453 7254.385590 28661.406561 3684.803085",
                                     "28661.406561 3684.803085 30000.000000 1000.000000"};

// 48 rooms of 2275 x 9100 mm in a row, whose areas 20.7025 add up to 993.72: added one by one
// they make 993.7199999999995.
Lines FortyEightRooms() {
  Lines lines;
  for (int room = 0; room < 48; ++room) {
    lines = Join(lines, Rectangle(room * 2500, 0, room * 2500 + 2275, 9100));
  }
  return lines;
}

Lines FortyEightAreasAndTheirTotal() {
  Lines numbers;
  for (int room = 0; room < 48; ++room) numbers = Join(numbers, {"2.275  x   9.100", "20.702500"});
  numbers.push_back("993.72");
  return numbers;
}

// What an application wants: sides of 3 decimals and areas of 6 unrounded, the total truncated.
const Settings kExactRowsTruncatedTotal = {{kFactorDigits, "3"},  {kFactorRounding, "0"},
                                           {kProductDigits, "6"}, {kProductRounding, "0"},
                                           {kTotalDigits, "2"},   {kTotalRounding, "3"}};

struct RunCase {
  std::string name;
  std::string recognition;  // settings line 31
  Lines drawing;
  Settings settings;
  Lines numbers;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class DecimalRoundingRun : public testing::TestWithParam<RunCase> {};

TEST_P(DecimalRoundingRun, TableShowsTheDecimalsTheDrawingStandsFor) {
  const RunCase& c = GetParam();
  CMemoryFileSystem files;
  CRecordingMessageBox messages;
  files.files[kInputFileName] = CrLf(Join(HostHeader(), c.drawing));
  Settings settings = c.settings;
  settings.emplace(kRecognition, c.recognition);
  files.files[kSettingsFileName] = RunSettings(settings);
  CQXApp app(files, messages, nullptr);
  ASSERT_EQ(app.InitInstance({}), kExitOk);
  EXPECT_EQ(messages.messages, Lines{});
  EXPECT_EQ(TableNumbers(files.files[kOutputFileName]), c.numbers);
}

// Before, binary noise decided: the first two cases printed 0.45 x 0.45 / 2 = 0.10,
// 2.27 x 9.10 = 20.66, 41.40 and 62.16; the turned room 2.73 x 4.09 = 11.17; truncation
// 4.34 x 2.00 = 8.68 and 3.00 x 7.99 = 23.97.
INSTANTIATE_TEST_SUITE_P(
    HalfModules, DecimalRoundingRun,
    testing::Values(RunCase{"LegsAndRoomsUnderTheDefaultsFaces",
                            "0",
                            Join(kHalfModuleTriangle, kHalfModuleRooms),
                            {},
                            {"0.46  x   0.46  /  2", "0.11", "2.28  x   9.10", "20.75",
                             "4.55  x   9.10", "41.41", "62.27"}},
                    RunCase{"LegsAndRoomsUnderTheDefaultsChains",
                            "1",
                            Join(kHalfModuleTriangle, kHalfModuleRooms),
                            {},
                            {"2.28  x   9.10", "20.75", "4.55  x   9.10", "41.41",
                             "0.46  x   0.46  /  2", "0.11", "62.27"}},
                    RunCase{"TurnedRoomMeasuredToATenthOfAMillimetre",
                            "0",
                            kTurnedHalfModuleRoom,
                            {},
                            {"2.73  x   4.10", "11.19", "11.19"}},
                    RunCase{"SideOfFourPointThreeFiveTruncatedFaces",
                            "0",
                            Rectangle(0, 20000, 4350, 22000),
                            {{kFactorRounding, "3"}},
                            {"4.35  x   2.00", "8.70", "8.70"}},
                    RunCase{"SideOfFourPointThreeFiveTruncatedChains",
                            "1",
                            Rectangle(0, 20000, 4350, 22000),
                            {{kFactorRounding, "3"}},
                            {"4.35  x   2.00", "8.70", "8.70"}},
                    // 45127.806 - 45123.456 is 4.349999999998545: beyond the 15 digits, the
                    // length stands for its 0.01 mm value.
                    RunCase{"SideOfFourPointThreeFiveAtSurveyCoordinatesFaces",
                            "0",
                            Rectangle(45123456, -30000000, 45127806, -29998000),
                            {{kFactorRounding, "3"}},
                            {"4.35  x   2.00", "8.70", "8.70"}},
                    RunCase{"SideOfFourPointThreeFiveAtSurveyCoordinatesChains",
                            "1",
                            Rectangle(45123456, -30000000, 45127806, -29998000),
                            {{kFactorRounding, "3"}},
                            {"4.35  x   2.00", "8.70", "8.70"}},
                    RunCase{"TurnedEightMetreSideTruncated",
                            "0",
                            kTurnedEightMetreRoom,
                            {{kFactorRounding, "3"}},
                            {"3.00  x   8.00", "24.00", "24.00"}},
                    RunCase{"ManyRoomsTotalTruncatedFaces", "0", FortyEightRooms(),
                            kExactRowsTruncatedTotal, FortyEightAreasAndTheirTotal()},
                    RunCase{"ManyRoomsTotalTruncatedChains", "1", FortyEightRooms(),
                            kExactRowsTruncatedTotal, FortyEightAreasAndTheirTotal()}),
    [](const testing::TestParamInfo<RunCase>& row) { return row.param.name; });

}  // namespace
}  // namespace qx::test
