#include "figures/faces/parts_recognition.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "figures/faces/figure_numbering.h"
#include "figures/faces/parts_apart.h"
#include "figures/faces/plane_geometry.h"
#include "parallel/ordered_ranges.h"

namespace qx {
namespace {

// Parts per thread: parts of unequal work then even out over the threads.
constexpr unsigned kPartsPerThread = 4;

// How far apart two parts must be.  Of what the recognition does to horizontal and vertical
// lines only the gap rule reaches beyond the points where lines touch: it moves an end by less
// than the tolerance, to a line it finds within the tolerance and the oblique reach.  A part
// is more than twice the margin away from the next, and the margin is twice that reach and a
// centimetre more.
double PartMargin(const CFaceOptions& options) {
  const double gap = options.gapTolerance > 0.0 ? options.gapTolerance : 0.0;
  return 2.0 * (gap + faces::kObliqueReach) + 0.01;
}

// Each part's recognition, on up to `threads` threads, this one among them; an exception of
// any part (memory running out) is thrown here.
std::vector<CLayerRecognition> RecognizeEach(const CSegmentList& layerSegments,
                                             const faces::CPartsApart& parts,
                                             const CFaceOptions& options, unsigned threads) {
  std::vector<CLayerRecognition> results;
  results.reserve(parts.Count());
  ForOrderedRanges(
      parts.Count(), 1, threads,
      [&](std::size_t part, std::size_t) {
        return RecognizeFaces(parts.Segments(layerSegments, part), options);
      },
      [&](CLayerRecognition result) { results.push_back(std::move(result)); });
  return results;
}

bool AllPlain(const std::vector<CLayerRecognition>& results) {
  return std::all_of(results.begin(), results.end(),
                     [](const CLayerRecognition& r) { return r.Ok() && r.cuts.empty(); });
}

}  // namespace

CLayerRecognition RecognizeFacesInParts(const CSegmentList& layerSegments,
                                        const CFaceOptions& options) {
  const unsigned threads = options.threads;
  if (threads < 2) return RecognizeFaces(layerSegments, options);
  std::vector<CLayerRecognition> results;
  {
    const faces::CPartsApart parts = faces::PartsApart(layerSegments, PartMargin(options),
                                                       std::size_t{threads} * kPartsPerThread);
    if (parts.Count() == 0) return RecognizeFaces(layerSegments, options);
    // Each part on one thread: the parts share the threads out.
    CFaceOptions partOptions = options;
    partOptions.threads = 1;
    results = RecognizeEach(layerSegments, parts, partOptions, threads);
  }
  if (!AllPlain(results)) {
    results.clear();
    return RecognizeFaces(layerSegments, options);
  }
  std::vector<std::vector<CFigure>> figures;
  figures.reserve(results.size());
  for (CLayerRecognition& part : results) figures.push_back(std::move(part.figures));
  results.clear();
  // The parts lie side by side, so a figure's place in the reading order of the layer is that
  // of the figures of all parts together.
  CLayerRecognition whole;
  whole.figures = faces::MergeNumbered(figures);
  return whole;
}

}  // namespace qx
