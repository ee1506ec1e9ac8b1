// What one piece of the chain recognition's preparation costs in memory: prepares (and, when
// the limit is not reached, searches) one generated layer and prints the segments made, for a
// run under /usr/bin/time -v, whose peak divided by the pieces gives the bytes per piece.
//
//   qx_piece_memory junctions COUNT LIMIT   a division line with COUNT T-junctions, stopped at
//                                           LIMIT pieces
//   qx_piece_memory strip ROOMS [LIMIT]     a strip of rooms: every piece distinct and searched
//   qx_piece_memory grid CELLS [LIMIT]      a square divided by crossing division lines
#include <cstdio>
#include <cstdlib>
#include <string>

#include "figures/chains/shape_finder.h"
#include "support/drawing_generator.h"

namespace {

qx::test::CPlan Junctions(int count) {
  qx::test::CPlan plan;
  plan.Division(0, 0, 0, (count + 1) * 1000.0, 0);
  for (int i = 1; i <= count; ++i) plan.Division(0, i * 1000.0, 0, i * 1000.0, 1000);
  return plan;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qx_piece_memory junctions|strip|grid SIZE [LIMIT]\n");
    return 2;
  }
  const std::string family = argv[1];
  const int size = std::atoi(argv[2]);
  const qx::test::CPlan plan = family == "strip"  ? qx::test::StripPlan(size)
                               : family == "grid" ? qx::test::CrossingGrid(size)
                                                  : Junctions(size);
  qx::CShapeFinder finder;
  finder.segments = qx::test::PlanSegments(plan, 0);
  finder.divisionLines = qx::test::PlanDivisionLines(plan, 0);
  const std::size_t asRead = finder.segments.size();
  if (argc > 3) finder.pieceLimit = std::strtoull(argv[3], nullptr, 10);
  const int count = finder.Run();
  std::printf("segments as read %zu, left %zu, figures %zu, count %d, limit reached %d\n", asRead,
              finder.segments.size(), finder.rectangleEdges.size() / 4, count,
              finder.pieceLimitReached ? 1 : 0);
  return 0;
}
