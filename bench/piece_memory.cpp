// What one piece of the chain recognition's preparation costs in memory, and what a step of its
// work costs in time: prepares (and, when no limit is reached, searches) one generated layer
// and prints the segments made and the steps taken, for a run under /usr/bin/time -v, whose
// peak divided by the pieces gives the bytes per piece and whose time divided by the steps
// the time per step.
//
//   qx_piece_memory junctions COUNT LIMIT   a division line with COUNT T-junctions, stopped at
//                                           LIMIT pieces
//   qx_piece_memory strip ROOMS [LIMIT]     a strip of rooms: every piece distinct and searched
//   qx_piece_memory grid CELLS [LIMIT]      a square divided by crossing division lines
//   qx_piece_memory staggered ROOMS [LIMIT] ROOMS rows of ROOMS rooms, every junction a T
//   qx_piece_memory hall SQUARES [LIMIT]    a row of squares over a hall drawn on its own
//   qx_piece_memory copies COUNT [LIMIT]    a rectangle drawn COUNT times
//   qx_piece_memory pieces COUNT [LIMIT]    a rectangle halved by a division line drawn in
//                                           COUNT pieces
//
// A fourth argument sets the work limit instead of the product's.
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

// The same four walls, again and again: every closed chain of copies overlaps the first.
qx::test::CPlan Copies(int count) {
  qx::test::CPlan plan;
  for (int i = 0; i < count; ++i) {
    plan.Solid(0, 0, 0, 3000, 0);
    plan.Solid(0, 3000, 0, 3000, 2000);
    plan.Solid(0, 3000, 2000, 0, 2000);
    plan.Solid(0, 0, 2000, 0, 0);
  }
  return plan;
}

// Every run of consecutive pieces is joined into a segment of its own.
qx::test::CPlan Pieces(int count) {
  qx::test::CPlan plan = Copies(1);
  for (int i = 0; i < count; ++i) plan.Division(0, 3.0 * i, 1000, 3.0 * i + 3, 1000);
  return plan;
}

qx::test::CPlan PlanOf(const std::string& family, int size) {
  if (family == "strip") return qx::test::StripPlan(size);
  if (family == "grid") return qx::test::CrossingGrid(size);
  if (family == "staggered") return qx::test::StaggeredPlan(size);
  if (family == "hall") return qx::test::SquaresOverAHall(size);
  if (family == "copies") return Copies(size);
  if (family == "pieces") return Pieces(size);
  return Junctions(size);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: qx_piece_memory junctions|strip|grid|staggered|hall|copies|pieces SIZE "
                 "[LIMIT [WORK]]\n");
    return 2;
  }
  const std::string family = argv[1];
  const int size = std::atoi(argv[2]);
  const qx::test::CPlan plan = PlanOf(family, size);
  qx::CShapeFinder finder;
  finder.segments = qx::test::PlanSegments(plan, 0);
  finder.divisionLines = qx::test::PlanDivisionLines(plan, 0);
  const std::size_t asRead = finder.segments.size();
  if (argc > 3) finder.pieceLimit = std::strtoull(argv[3], nullptr, 10);
  if (argc > 4) finder.work = qx::CWorkBudget(std::strtoull(argv[4], nullptr, 10));
  const int count = finder.Run();
  std::printf(
      "segments as read %zu, left %zu, figures %zu, count %d, piece limit reached %d, steps %llu, "
      "work limit reached %d\n",
      asRead, finder.segments.size(), finder.rectangleEdges.size() / 4, count,
      finder.pieceLimitReached ? 1 : 0, static_cast<unsigned long long>(finder.work.Spent()),
      finder.WorkLimitReached() ? 1 : 0);
  return 0;
}
