// The fast figure search against the straightforward one on every layer of a fuzzed
// "temp.txt": the same figures in the same order and orientation, the same leftovers and count.
#include <string>

#include "drawing/drawing_reader.h"
#include "figures/chains/chain_recognition.h"
#include "figures/chains/chain_search.h"
#include "fuzz_support.h"
#include "oracles/straight_figure_search.h"
#include "support/fakes.h"

namespace {

using qx::CSegment;
using qx::CSegmentList;

// The straightforward search is the oracle and grows with the fourth power of the segments.
constexpr std::size_t kMaxSegmentsPerLayer = 12;

// Direction is not printed, and std::to_string keeps six decimals, so two lists that Same tells
// apart can read alike in a failure report.
std::string Describe(const CSegmentList& list) {
  std::string text;
  for (const CSegment& s : list) {
    text += "(" + std::to_string(s.p2.x) + "," + std::to_string(s.p2.y) + ")-(" +
            std::to_string(s.p1.x) + "," + std::to_string(s.p1.y) + ") k" + std::to_string(s.kind) +
            " m" + std::to_string(s.mark) + "; ";
  }
  return text;
}

// Position matters: the same segments in another order, or one with its ends swapped, count as
// different. That is how order and orientation are checked.
bool Same(const CSegmentList& a, const CSegmentList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!(a[i].p1 == b[i].p1) || !(a[i].p2 == b[i].p2) || a[i].kind != b[i].kind ||
        a[i].mark != b[i].mark || a[i].direction != b[i].direction) {
      return false;
    }
  }
  return true;
}

void Compare(const char* what, const CSegmentList& straight, const CSegmentList& fast) {
  QX_FUZZ_REQUIRE(Same(straight, fast), std::string(what) + "\n  straightforward: " +
                                            Describe(straight) + "\n  fast: " + Describe(fast));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qx::test::CMemoryFileSystem files;
  files.files[qx::kInputFileName] = std::string(reinterpret_cast<const char*>(data), size);
  qx::CDrawing file;
  qx::ReadDrawing(files, file);
  // The search sees one layer at a time; the first group's layers are enough to compare it.
  const auto& layerSegments = file.layerSegments[0];
  for (std::size_t layer = 0; layer < 16; ++layer) {
    if (layerSegments[layer].size() > kMaxSegmentsPerLayer) return -1;
  }
  static const qx::CStraightFigureSearch straightSearch;
  static const qx::CChainSearch fastSearch;
  for (std::size_t layer = 0; layer < 16; ++layer) {
    if (layerSegments[layer].empty()) continue;
    qx::CShapeFinder straight(straightSearch);
    qx::CShapeFinder fast(fastSearch);
    for (qx::CShapeFinder* finder : {&straight, &fast}) {
      finder->segments = layerSegments[layer];
      finder->divisionLines = qx::DivisionLinesOf(layerSegments[layer]);
    }
    const int straightCount = straight.Run();
    const int fastCount = fast.Run();
    Compare("rectangles", straight.rectangleEdges, fast.rectangleEdges);
    Compare("triangles", straight.triangleEdges, fast.triangleEdges);
    Compare("leftover segments", straight.segments, fast.segments);
    Compare("uncovered segments", straight.uncoveredSegments, fast.uncoveredSegments);
    QX_FUZZ_REQUIRE(straightCount == fastCount, "count " + std::to_string(straightCount) +
                                                    " against " + std::to_string(fastCount));
  }
  return 0;
}
