// Settings line 31 chooses the recognition of every layer; the chain recognition stops, with a
// status of its own, where its pieces would outgrow its memory bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/qx_app.h"
#include "drawing/drawing.h"
#include "output/area_output.h"
#include "settings/qx_doc.h"
#include "support/fakes.h"
#include "support/host_files.h"
#include "support/memory_run.h"
#include "support/plan.h"
#include "support/settings_file.h"

namespace qx::test {
namespace {

using Lines = std::vector<std::string>;

// The settings file of the defaults with line 31 as given ("name value").
std::string SettingsWithLine31(const std::string& line31) {
  const auto blank = line31.find(' ');
  return SettingsFile({{kRecognition, line31.substr(blank + 1)}},
                      {{kRecognition, line31.substr(0, blank)}});
}

void RunQx(CMemoryRun& run, const Lines& drawing, const std::string& line31) {
  run.files.files[kInputFileName] = CrLf(Join(HostHeader(), drawing));
  run.files.files[kSettingsFileName] = SettingsWithLine31(line31);
  RunInMemory(run);
}

// A square halved by a division line that runs far past its top and bottom walls, as grid lines
// and carelessly drawn division lines do: the faces recognition ignores what lies outside, the
// chain recognition cannot close a figure with it.
const Lines kOvershootingDivision =
    PlanLines(CPlan().Box(kSolid, 0, 0, 1000, 1000).Division(500, -500, 500, 1500));

struct ChoiceCase {
  std::string name;
  std::string line31;
  int status;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class RecognitionChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RecognitionChoice, FollowsSettingsLine31) {
  CMemoryRun run;
  RunQx(run, kOvershootingDivision, GetParam().line31);
  EXPECT_EQ(run.status, GetParam().status);
  const std::string& output = run.files.files[kOutputFileName];
  if (GetParam().status == kExitOk) {
    // Two halves, circled at their centres.
    EXPECT_NE(output.find("ci 250.000000 500.000000"), std::string::npos) << output;
    EXPECT_NE(output.find("ci 750.000000 500.000000"), std::string::npos) << output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Line31, RecognitionChoice,
    ::testing::Values(ChoiceCase{"an_older_file", "Reserved31 0", kExitOk},
                      ChoiceCase{"faces", "Recognition 0", kExitOk},
                      ChoiceCase{"chains", "Recognition 1", kExitLinesReported},
                      ChoiceCase{"any_other_value_is_faces", "Recognition 7", kExitOk}),
    [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace qx::test
