// A digest of every answer the faces recognition gives on many drawings, a line per drawing:
// a change meant only to make the recognition faster must leave every line as it was.
//
//   qx_recognition_digest [SEEDS] > digest.txt     (SEEDS random drawings of each kind, 400)
//
// The drawings: random drawings of user habits and faults (at three gap tolerances, divided by
// the recognition or not), the benchmark families at small and middle sizes and random outlines
// the recognition divides; each on one thread and on eight, in parts where a layer has them.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "figures/faces/face_recognition.h"
#include "figures/faces/parts_recognition.h"
#include "oracles/face_drawings.h"
#include "support/drawing_generator.h"

namespace qx::bench {
namespace {

// FNV-1a over the exact bits of every field.
class CDigest {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Each byte is mixed in before the multiplication, which wraps modulo 2^64, so the result
    // depends on the order of the bytes as well as on their values.
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
  }
  // Stricter than ==: 0.0 and -0.0 compare equal but have different bits, so they give different
  // digests.
  void Add(double value) { Add(&value, sizeof value); }
  // Callers cast enums, bools and sizes to this type: a plain int or bool would fit the double
  // overload equally well, and the call would not compile.
  void Add(std::int64_t value) { Add(&value, sizeof value); }
  void Add(const CDPoint& p) { Add(p.x), Add(p.y); }
  void Add(const CSegmentList& list) {
    // The length goes in first to mark where a list ends. One marked line and no cuts hash as 1,
    // segment, 0; no marked line and one cut as 0, 1, segment.
    Add(static_cast<std::int64_t>(list.size()));
    for (const CSegment& s : list) {
      Add(s.p1), Add(s.p2), Add(static_cast<std::int64_t>(s.kind)), Add(s.direction);
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// The order of these calls is part of the digest, and so is the order of the figures: the same
// figures found in another order give another value.
std::uint64_t DigestOf(const CLayerRecognition& r) {
  CDigest d;
  d.Add(static_cast<std::int64_t>(r.problem));
  d.Add(r.markedLines);
  d.Add(r.cuts);
  d.Add(static_cast<std::int64_t>(r.figures.size()));
  for (const CFigure& f : r.figures) {
    d.Add(static_cast<std::int64_t>(f.shape));
    for (const CDPoint& p : f.corners) d.Add(p);
    for (bool solid : f.solid) d.Add(static_cast<std::int64_t>(solid));
  }
  return d.Value();
}

// Prints the name, the figure count of the undivided run, then the digests of the undivided run
// and of the run in parts. The two digests are equal when both answers agree bit for bit.
void Report(const std::string& name, const CSegmentList& segments, const CFaceOptions& options) {
  const CLayerRecognition whole = RecognizeFaces(segments, options);
  // A copy, so that both runs share the gap tolerance and the division setting and differ in the
  // thread count.
  CFaceOptions shared = options;
  shared.threads = 8;
  const CLayerRecognition parts = RecognizeFacesInParts(segments, shared);
  std::printf("%s %zu %016" PRIx64 " %016" PRIx64 "\n", name.c_str(), whole.figures.size(),
              DigestOf(whole), DigestOf(parts));
}

// Each layer is recognised by itself and gets its own line, so a plan of several layers prints
// several.
void ReportPlan(const std::string& name, const test::CPlan& plan, const CFaceOptions& options) {
  for (int layer : test::PlanLayers(plan)) {
    Report(name + " layer " + std::to_string(layer), test::PlanSegments(plan, layer), options);
  }
}

// The name begins the printed lines, so renaming a family changes them even when the answers stay
// the same.
struct CFamily {
  const char* name;
  test::CPlan (*make)(int);
  std::vector<int> sizes;
};

test::CPlan Grid(int cells) { return test::CrossingGrid(cells); }
test::CPlan Comb(int teeth) { return test::OutlinePlan(test::CombOutline(teeth)); }
test::CPlan Site(int corners) { return test::OutlinePlan(test::SiteOutline(corners, true)); }
test::CPlan Polygon(int corners) { return test::DividedPolygonPlan(corners, 0.25); }
// Fixes 40 squares to a row, as the table's makers take one number: 400 squares make 10 rows.
test::CPlan SquareRows(int squares) { return test::SquareRows(squares, 40); }

}  // namespace
}  // namespace qx::bench

int main(int argc, char** argv) {
  using namespace qx;
  using namespace qx::bench;
  // Text that is no number becomes 0: the random drawings are then left out and the families below
  // still run.
  const int seeds = argc > 1 ? std::atoi(argv[1]) : 400;
  for (int seed = 0; seed < seeds; ++seed) {
    const auto s = static_cast<std::uint64_t>(seed);
    const std::string id = std::to_string(seed);
    // Three gaps, two division settings and two kinds of drawing make 12 plans a seed; with the
    // three outlines below that is 15, or 6,000 for 400 seeds.
    for (double gap : {0.0, 0.01, 0.1}) {
      for (bool divide : {true, false}) {
        CFaceOptions options;
        options.gapTolerance = gap;
        options.autoDivision = divide;
        const std::string how = " gap " + std::to_string(gap) + (divide ? " divided" : "");
        ReportPlan("habits " + id + how, oracle::RandomFaceCase(s).drawn, options);
        ReportPlan("plan " + id + how, test::RandomPlan(s), options);
      }
    }
    int bevels = 0;
    const CFaceOptions options;
    ReportPlan("orthogonal " + id, test::OutlinePlan(test::RandomOrthogonalOutline(s, 12)),
               options);
    ReportPlan("bevelled " + id, test::OutlinePlan(test::RandomBevelledOutline(s, 12, bevels)),
               options);
    ReportPlan("star " + id, test::OutlinePlan(test::RandomStarOutline(s, 40)), options);
  }
  const std::vector<CFamily> families = {
      {"strip", test::StripPlan, {1, 10, 1000, 10000}},
      {"staggered", test::StaggeredPlan, {3, 20, 80}},
      {"shared-staggered", test::SharedStaggeredPlan, {3, 10, 40}},
      {"grid", Grid, {1, 8, 40, 160}},
      {"squares", test::SquaresPlan, {1, 2500, 25000}},
      {"square-rows", SquareRows, {400, 12000}},
      {"over-a-hall", test::SquaresOverAHall, {50}},
      {"repeated", test::RepeatedPlan, {10, 1000}},
      {"hatched", test::HatchedPlan, {100, 2000}},
      {"diagonal-copies", test::DiagonalCopiesPlan, {10, 1000}},
      {"through-a-point", test::LinesThroughAPointPlan, {3, 100, 1000}},
      {"divided-polygon", Polygon, {12, 1000}},
      {"divided-comb", Comb, {5, 125}},
      {"divided-site", Site, {8, 100}},
  };
  for (const CFamily& family : families) {
    for (int size : family.sizes) {
      // The 35 sizes of the table at three gaps make 105 plans, with the division setting left at
      // its default.
      for (double gap : {0.0, 0.01, 0.6}) {
        CFaceOptions options;
        options.gapTolerance = gap;
        ReportPlan(
            std::string(family.name) + " " + std::to_string(size) + " gap " + std::to_string(gap),
            family.make(size), options);
      }
    }
  }
  // The status is 0 whatever the digests are: a change shows only when the output is compared with
  // that of an earlier run with the same SEEDS.
  return 0;
}
