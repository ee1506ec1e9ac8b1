// The faces recognition against GEOS noding and polygonizing the same lines and against the
// arrangement of the same lines (scripts/bench-recognition.sh puts them side by side), in the
// same run, on the plan families of the speed targets; and the growth table: time per
// (n + k) log2(n + k) for n segments and k junctions (the "per_nlogn" counter, in seconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cgal_faces.h"
#include <thread>

#include "figures/faces/face_recognition.h"
#include "figures/faces/parts_recognition.h"
#include "geos_faces.h"
#include "support/drawing_generator.h"

namespace qx::bench {
namespace {

using test::CPlan;

struct CFamily {
  std::string name;
  std::function<CPlan(int)> make;
  std::vector<int> sizes;
  int geosUpTo;  // GEOS nodes collinear overlaps pair by pair: beyond, minutes
  // The arrangement merges collinear overlaps one by one too (1,000 copies of a wall: 4 s), and
  // with inexact constructions its sweep crashes on hatchings and on lines through a point.
  int cgalUpTo;
  std::function<double(int)> crossings;  // proper crossings, which are junctions no end makes
  bool parts = false;                    // lines far apart, recognised in parts
};

// Junctions: the distinct segment ends, and the crossings no end makes.
double Junctions(const CSegmentList& segments, double crossings) {
  std::vector<std::pair<double, double>> ends;
  ends.reserve(2 * segments.size());
  for (const CSegment& s : segments) {
    ends.emplace_back(s.p1.x, s.p1.y);
    ends.emplace_back(s.p2.x, s.p2.y);
  }
  std::sort(ends.begin(), ends.end());
  const auto distinct = std::unique(ends.begin(), ends.end()) - ends.begin();
  return static_cast<double>(distinct) + crossings;
}

void Counters(benchmark::State& state, const CSegmentList& segments, double junctions,
              std::size_t figures) {
  const double n = static_cast<double>(segments.size());
  const double size = n + junctions;
  state.counters["n"] = n;
  state.counters["k"] = junctions;
  state.counters["figures"] = static_cast<double>(figures);
  state.counters["per_nlogn"] =
      benchmark::Counter(size * std::log2(size), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

// As qx recognises the only layer of a run: its parts far apart, if it has any, on every core.
std::size_t FacesFigureCount(const CSegmentList& segments) {
  // Asked once, as qx asks once a run: the answer is read from files.
  static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  CFaceOptions options;
  options.threads = cores;
  return RecognizeFacesInParts(segments, options).figures.size();
}

// On one thread, where a layer falls into parts: what each core does.
std::size_t OneThreadFigureCount(const CSegmentList& segments) {
  return RecognizeFaces(segments, CFaceOptions{}).figures.size();
}

// What each side found is kept, so that none of its work can be left out, and reported.
using Counting = std::size_t (*)(const CSegmentList&);

// A plan's lines and junctions, made when a benchmark of the plan first runs: a filtered run
// makes only the plans it times, and a profile of it shows the recognition, not the plans.
struct CPlanLines {
  CSegmentList segments;
  double junctions = 0;
};
using LazyPlan = std::shared_ptr<std::optional<CPlanLines>>;

const CPlanLines& Made(const LazyPlan& plan, const CFamily& family, int size) {
  if (!plan->has_value()) {
    CSegmentList segments = test::PlanSegments(family.make(size), 0);
    const double junctions = Junctions(segments, family.crossings(size));
    plan->emplace(CPlanLines{std::move(segments), junctions});
  }
  return **plan;
}

void RegisterOne(const std::string& name, Counting count, const LazyPlan& plan,
                 const CFamily& family, int size) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [=](benchmark::State& state) {
                                 const CPlanLines& lines = Made(plan, family, size);
                                 std::size_t found = 0;
                                 for (auto _ : state)
                                   benchmark::DoNotOptimize(found = count(lines.segments));
                                 Counters(state, lines.segments, lines.junctions, found);
                               })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(0.5);
}

void Register(const CFamily& family) {
  for (int size : family.sizes) {
    const auto plan = std::make_shared<std::optional<CPlanLines>>();
    const std::string suffix = family.name + "/" + std::to_string(size);
    RegisterOne("faces/" + suffix, FacesFigureCount, plan, family, size);
    if (family.parts) RegisterOne("faces1/" + suffix, OneThreadFigureCount, plan, family, size);
    if (size <= family.geosUpTo) RegisterOne("geos/" + suffix, GeosFaceCount, plan, family, size);
    if (size <= family.cgalUpTo) RegisterOne("cgal/" + suffix, CgalFaceCount, plan, family, size);
  }
}

double NoCrossings(int) { return 0.0; }
double GridCrossings(int cells) { return static_cast<double>(cells - 1) * (cells - 1); }

}  // namespace
}  // namespace qx::bench

int main(int argc, char** argv) {
  using namespace qx::bench;
  using namespace qx::test;
  Register({"shared-staggered", SharedStaggeredPlan, {10, 40, 160, 320}, 320, 320, NoCrossings});
  Register({"grid", CrossingGrid, {8, 16, 40, 80, 160, 320}, 320, 320, GridCrossings});
  Register({"strip", StripPlan, {1000, 10000, 100000}, 100000, 100000, NoCrossings});
  Register({"repeated", RepeatedPlan, {1000, 10000, 100000, 1000000}, 1000, 1000, NoCrossings});
  Register({"squares", SquaresPlan, {2500, 25000, 250000}, 250000, 250000, NoCrossings, true});
  // One outline without division lines, divided by the recognition: a comb of 4 teeth + 4
  // corners (500 teeth: 2,000 corners) and a convex site of n corners.  GEOS has nothing to
  // divide, and neither has the arrangement, so they are not timed.
  Register({"divided-comb",
            [](int teeth) { return OutlinePlan(CombOutline(teeth)); },
            {50, 125, 500},
            0,
            0,
            NoCrossings});
  Register({"divided-site",
            [](int corners) { return OutlinePlan(SiteOutline(corners, false)); },
            {50, 100, 200},
            0,
            0,
            NoCrossings});
  // Obliques: a diagonal drawn many times, a hatching (an error report), lines through a point,
  // a polygon divided into triangles by lines through its centre.
  Register({"diagonal-copies", DiagonalCopiesPlan, {1000, 10000, 80000}, 1000, 1000, NoCrossings});
  Register({"hatched", HatchedPlan, {2000, 8000, 32000}, 2000, 0, NoCrossings});
  Register({"through-a-point", LinesThroughAPointPlan, {100, 1000, 10000}, 100, 0, NoCrossings});
  Register({"divided-polygon",
            [](int corners) { return DividedPolygonPlan(corners, 0.25); },
            {1000, 10000},
            0,
            0,
            NoCrossings});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
