// Many oblique lines through one point, run for real: every crossing of every pair was once
// computed, cut and joined (10,000 lines: 3.9 GB); their crossings are one point of the drawing
// now, so a run gives every piece and stays within the memory of its lines.  Measured as the
// peak resident memory of the waited run, so these are slow tests of an optimised build.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <cstddef>
#include <fstream>
#include <string>

#include "support/drawing_generator.h"
#include "support/qx_process.h"
#include "support/sanitizer.h"
#include "support/scratch_directory.h"

namespace qx::test {
namespace {

struct CPencilRun {
  int status = -1;
  std::size_t figures = 0;  // each has a circle at its label and one beside its row
  double peakBytes = 0.0;
};

CPencilRun RunPlan(const CPlan& plan) {
  CScratchDirectory scratch;
  std::ofstream(scratch.Path() / "temp.txt", std::ios::binary) << PlanExchangeFile(plan);
  CPencilRun run;
  run.status = RunQx(scratch.Path(), QxStart{}).status;
  const std::string output = ReadWhole(scratch.Path() / "jwc_temp.txt");
  for (std::size_t at = output.find("\nci "); at != std::string::npos;
       at = output.find("\nci ", at + 1)) {
    ++run.figures;
  }
  run.figures /= 2;
  struct rusage usage {};
  if (::getrusage(RUSAGE_CHILDREN, &usage) == 0) {
    run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
  }
  return run;
}

// A regular 10,000-gon divided into its 10,000 triangles by 5,000 lines through its centre.
TEST(LinesThroughAPoint, APolygonDividedThroughItsCentreGivesEveryTriangle) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer's shadow memory is no measure";
  const CPencilRun run = RunPlan(DividedPolygonPlan(10000, 0.25));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.figures, 10000u);
  EXPECT_LT(run.peakBytes, 150e6) << "peak " << run.peakBytes / 1e6 << " MB";
}

// 10,000 lines through the centre of a square: 20,000 pieces, the four holding a corner of the
// square divided in two each.
TEST(LinesThroughAPoint, TenThousandLinesThroughTheCentreOfARoomGiveEveryPiece) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer's shadow memory is no measure";
  const CPencilRun run = RunPlan(LinesThroughAPointPlan(10000));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.figures, 20004u);
  EXPECT_LT(run.peakBytes, 150e6) << "peak " << run.peakBytes / 1e6 << " MB";
}

}  // namespace
}  // namespace qx::test
