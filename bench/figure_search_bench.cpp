// The figure search on the three plan families of the benchmark table, measured against the
// straightforward search (while it stays under a minute) and against GEOS noding and
// polygonizing the same lines, in the same run.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "figures/chains/chain_search.h"
#include "geos_faces.h"
#include "oracles/straight_figure_search.h"
#include "support/drawing_generator.h"

namespace qx::bench {
namespace {

using test::CPlan;

struct CFamily {
  std::string name;
  std::function<CPlan(int)> make;
  std::vector<int> sizes;
  int fastUpTo;      // beyond it the pieces the cutting rules make no longer fit in memory
  int straightUpTo;  // the largest size at which the straightforward search stays under a minute
};

struct CLayer {
  CSegmentList segments;
  CSegmentList divisionLines;
};

CLayer LayerOf(const CPlan& plan) {
  return CLayer{test::PlanSegments(plan, 0), test::PlanDivisionLines(plan, 0)};
}

void Search(benchmark::State& state, const CLayer& layer, const IFigureSearch& search) {
  std::size_t figures = 0;
  for (auto _ : state) {
    CShapeFinder finder(search);
    finder.segments = layer.segments;
    finder.divisionLines = layer.divisionLines;
    benchmark::DoNotOptimize(finder.Run());
    figures = finder.rectangleEdges.size() / 4 + finder.triangleEdges.size() / 3;
  }
  state.counters["lines"] = static_cast<double>(layer.segments.size());
  state.counters["figures"] = static_cast<double>(figures);
}

void Geos(benchmark::State& state, const CLayer& layer) {
  std::size_t faces = 0;
  for (auto _ : state) benchmark::DoNotOptimize(faces = GeosFaceCount(layer.segments));
  state.counters["lines"] = static_cast<double>(layer.segments.size());
  state.counters["figures"] = static_cast<double>(faces);
}

void Register(const CFamily& family) {
  static const CChainSearch fast;
  static const CStraightFigureSearch straight;
  for (int size : family.sizes) {
    const CLayer layer = LayerOf(family.make(size));
    const std::string suffix = family.name + "/" + std::to_string(size);
    if (size <= family.fastUpTo) {
      benchmark::RegisterBenchmark(("fast/" + suffix).c_str(),
                                   [layer](benchmark::State& s) { Search(s, layer, fast); })
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.3);
    }
    benchmark::RegisterBenchmark(("geos/" + suffix).c_str(),
                                 [layer](benchmark::State& s) { Geos(s, layer); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.3);
    if (size <= family.straightUpTo) {
      benchmark::RegisterBenchmark(("straight/" + suffix).c_str(),
                                   [layer](benchmark::State& s) { Search(s, layer, straight); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    }
  }
}

}  // namespace
}  // namespace qx::bench

int main(int argc, char** argv) {
  using namespace qx::bench;
  Register({"strip", qx::test::StripPlan, {10, 100, 1000, 2000, 10000, 100000}, 100000, 2000});
  Register({"staggered", qx::test::StaggeredPlan, {5, 10, 20, 40, 80, 160, 320}, 320, 40});
  Register({"grid", qx::test::CrossingGrid, {4, 6, 8, 10, 12, 14, 16, 32, 64}, 14, 12});
  // Squares drawn on their own in one row: the check that their sides cover the lines as read
  // once compared every side with all the others of its line.
  Register({"square-row",
            [](int n) { return qx::test::SquareRows(n, n); },
            {1000, 10000, 40000},
            40000,
            1000});
  Register({"squares-over-a-hall", qx::test::SquaresOverAHall, {1000, 10000, 40000}, 40000, 1000});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
