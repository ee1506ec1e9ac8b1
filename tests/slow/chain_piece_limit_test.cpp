// Settings line 31 chooses the recognition of every layer; the chain recognition stops, with a
// status of its own, where its pieces would outgrow its memory bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/qx_app.h"
#include "drawing/drawing.h"
#include "output/area_output.h"
#include "settings/qx_doc.h"
#include "support/host_files.h"
#include "support/memory_run.h"
#include "support/plan.h"
#include "support/settings_file.h"

namespace qx::test {
namespace {

using Lines = std::vector<std::string>;

// 25 division lines ending on one division line from alternate sides: each junction doubles the
// chain recognition's copies of that line, far beyond its bound.
Lines BlowingUpLine() {
  CPlan plan;
  plan.Box(kSolid, 0, 0, 26000, 2000).Division(0, 1000, 26000, 1000);
  for (int i = 1; i <= 25; ++i) plan.Division(i * 1000.0, i % 2 == 0 ? 0 : 2000, i * 1000.0, 1000);
  return PlanLines(plan);
}

void RunWithRecognition(CMemoryRun& run, const std::string& value) {
  run.files.files[kInputFileName] = CrLf(Join(HostHeader(), BlowingUpLine()));
  run.files.files[kSettingsFileName] = SettingsFile({{kRecognition, value}});
  RunInMemory(run);
}

TEST(RecognitionChoiceBound, ChainLayerBeyondThePieceLimitStopsWithItsOwnStatus) {
  CMemoryRun chains;
  RunWithRecognition(chains, "1");
  EXPECT_EQ(chains.status, kExitTooManyPieces);
  EXPECT_FALSE(chains.files.Has(kOutputFileName));
  ASSERT_EQ(chains.messages.messages.size(), 1u);
  EXPECT_NE(chains.messages.messages[0].find("Recognition"), std::string::npos);

  CMemoryRun faces;
  RunWithRecognition(faces, "0");
  EXPECT_EQ(faces.status, kExitOk);
  EXPECT_TRUE(faces.messages.messages.empty());
}

}  // namespace
}  // namespace qx::test
