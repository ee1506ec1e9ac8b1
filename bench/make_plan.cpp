// Writes a generated plan as "temp.txt" bytes to standard output, for whole-process timings:
//   qx_make_plan FAMILY SIZE > temp.txt
//     FAMILY: strip, layered-strip, staggered, shared-staggered, grid, repeated, squares-grid,
//             hatched, diagonal-copies, through-a-point or divided-polygon (SIZE corners)
//   qx_make_plan squares SIZE [PER_ROW] > temp.txt   (one row by default)
//   qx_make_plan squares-hall SIZE > temp.txt        (one row over a hall)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/drawing_generator.h"

int main(int argc, char** argv) {
  using namespace qx::test;
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr,
                 "usage: qx_make_plan "
                 "strip|layered-strip|staggered|shared-staggered|grid|repeated|squares-grid|hatched"
                 "|diagonal-copies|through-a-point|divided-polygon"
                 " SIZE"
                 " | squares SIZE [PER_ROW] | squares-hall SIZE\n");
    return 2;
  }
  const std::string family = argv[1];
  const int size = std::atoi(argv[2]);
  CPlan plan;
  if (family == "strip") {
    plan = StripPlan(size);
  } else if (family == "layered-strip") {
    plan = LayeredStripPlan(size);
  } else if (family == "staggered") {
    plan = StaggeredPlan(size);
  } else if (family == "shared-staggered") {
    plan = SharedStaggeredPlan(size);
  } else if (family == "repeated") {
    plan = RepeatedPlan(size);
  } else if (family == "squares-grid") {
    plan = SquaresPlan(size);
  } else if (family == "grid") {
    plan = CrossingGrid(size);
  } else if (family == "hatched") {
    plan = HatchedPlan(size);
  } else if (family == "diagonal-copies") {
    plan = DiagonalCopiesPlan(size);
  } else if (family == "through-a-point") {
    plan = LinesThroughAPointPlan(size);
  } else if (family == "divided-polygon") {
    plan = DividedPolygonPlan(size, 0.25);
  } else if (family == "squares-hall") {
    plan = SquaresOverAHall(size);
  } else if (family == "squares") {
    plan = SquareRows(size, argc == 4 ? std::atoi(argv[3]) : size);
  } else {
    std::fprintf(stderr, "unknown plan family: %s\n", argv[1]);
    return 2;
  }
  const std::string text = PlanExchangeFile(plan);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
