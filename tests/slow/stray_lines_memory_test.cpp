#include <gtest/gtest.h>

#include <sys/resource.h>

#include <fstream>
#include <string>

#include "drawing/drawing.h"
#include "support/qx_process.h"
#include "support/sanitizer.h"
#include "support/scratch_directory.h"

namespace qx::test {
namespace {

using Lines = std::vector<std::string>;

// A million short lines that belong to no figure, the error report's worst case: the report
// once held the noded drawing beside a copy of every marked line and took 13 times the input
// (ten million lines: 2.9 GB for 265 MB); the run's peak is now the recognition's own.  Measured
// as the peak resident memory of the real run, so this is a slow test of an optimised build.
TEST(StrayLinesMemory, TheErrorReportOfAMillionStrayLinesStaysWithinElevenTimesTheInput) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer's shadow memory is no measure";
  CScratchDirectory scratch;
  std::string input =
      "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\nhp1 0 -5000\r\n"
      "lg0\r\nlc1\r\ncn1\r\nly0\r\nlt1\r\n";
  for (int i = 0; i < 1000000; ++i) {
    const std::string x = std::to_string(i % 10000 * 100), y = std::to_string(i / 10000 * 100);
    input += x + " " + y + " " + std::to_string(i % 10000 * 100 + 50) + " " + y + "\r\n";
  }
  std::ofstream(scratch.Path() / kInputFileName, std::ios::binary) << input;
  EXPECT_EQ(RunQx(scratch.Path(), Lines{}).status, 1);
  struct rusage usage {};
  ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
  const double peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
  EXPECT_LT(peakBytes, 11.0 * static_cast<double>(input.size()))
      << "peak " << peakBytes / 1e6 << " MB for " << input.size() << " bytes of input";
}

}  // namespace
}  // namespace qx::test
