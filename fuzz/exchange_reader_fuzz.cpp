// The exchange reader on any bytes as "temp.txt": what it keeps must be safe for every later
// step, whatever the file held.
#include <cmath>
#include <string>

#include "drawing/drawing_reader.h"
#include "fuzz_support.h"
#include "support/fakes.h"

namespace {

using qx::CSegment;

// Coordinates of 1e12 host units or more are refused by the reader; it keeps them in
// thousandths of a host unit.
constexpr double kLargestKept = 1e9;

void CheckSegment(const CSegment& segment) {
  for (const double value : {segment.p1.x, segment.p1.y, segment.p2.x, segment.p2.y}) {
    QX_FUZZ_REQUIRE(std::isfinite(value) && std::fabs(value) <= kLargestKept,
                    "coordinate " + std::to_string(value));
  }
  const double expected = segment.p1.x == segment.p2.x   ? qx::kVertical
                          : segment.p1.y == segment.p2.y ? qx::kHorizontal
                                                         : qx::kOblique;
  QX_FUZZ_REQUIRE(segment.direction == expected, "direction " + std::to_string(segment.direction));
  QX_FUZZ_REQUIRE(segment.kind == qx::kSolid || segment.kind == qx::kDivision,
                  "kind " + std::to_string(segment.kind));
  QX_FUZZ_REQUIRE(segment.mark == qx::kAsRead, "mark " + std::to_string(segment.mark));
}

void CheckHeader(const qx::CDrawing& file) {
  QX_FUZZ_REQUIRE(std::isfinite(file.originX) && std::isfinite(file.originY), "origin");
  for (std::size_t k = 1; k <= 10; ++k) {
    QX_FUZZ_REQUIRE(std::isfinite(file.textWidth[k]) && std::isfinite(file.textHeight[k]) &&
                        std::isfinite(file.textSpacing[k]),
                    "text metrics of kind " + std::to_string(k));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qx::test::CMemoryFileSystem files;
  files.files[qx::kInputFileName] = std::string(reinterpret_cast<const char*>(data), size);
  qx::CDrawing file;
  const qx::ReadProblem read = qx::ReadDrawing(files, file);

  QX_FUZZ_REQUIRE(read == qx::ReadProblem::kNone, "a file that exists reads without a problem");
  CheckHeader(file);
  for (std::size_t group = 0; group < qx::kLayerGroupCount; ++group) {
    for (std::size_t layer = 0; layer < qx::kWalkedLayers; ++layer) {
      for (const CSegment& segment : file.layerSegments[group][layer]) CheckSegment(segment);
    }
  }
  return 0;
}
