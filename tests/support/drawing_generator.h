#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "figures/segment.h"
#include "support/plan.h"

namespace qx::test {

// A small random drawing of the kind users divide: outlines of rectangles, L and U shapes and
// right-triangle bays, divided by division lines (T-junctions, crossings, lines drawn in
// pieces, lines continuing a wall), with drawing faults (segments drawn twice, zero-length and
// stray segments, ends slightly off a line) on one to three layers.  The same seed gives the
// same plan on every platform.
CPlan RandomPlan(std::uint64_t seed);

// `rooms` rooms in a row sharing their walls: the long top and bottom walls are one solid
// segment each, the walls between rooms division lines.
CPlan StripPlan(int rooms);
// Such a strip of `rooms` rooms on each of the 16 layers, at the same coordinates.
CPlan LayeredStripPlan(int rooms);
// `rooms` rows of `rooms` rooms; each row is a strip bounded by its own solid walls, the rows
// are separated by a wall's thickness and every other row is shifted by half a room, so every
// junction is a T.
CPlan StaggeredPlan(int rooms);
// A solid square divided into `cells` by `cells` cells by whole division lines that cross.
CPlan CrossingGrid(int cells);
// `squares` squares, each drawn on its own with four solid segments and apart from the next,
// in rows of `perRow`: the sides of a row lie on two long lines.
CPlan SquareRows(int squares, int perRow);
// One row of `squares` such squares over a hall drawn on its own below the whole row, whose
// top side lies on the line of the squares' bottom sides.
CPlan SquaresOverAHall(int squares);
// `rooms` rows of `rooms` rooms, every other row shifted by half a room; neighbouring rows share
// one division line, on which the walls between rooms end from both sides (T-junctions), and
// the outline's solid pieces continue it where only one row lies beside it.
CPlan SharedStaggeredPlan(int rooms);
// A solid square whose bottom wall is drawn `times` times in all.
CPlan RepeatedPlan(int times);
// `squares` separate solid squares in rows, none touching another.
CPlan SquaresPlan(int squares);
// A solid square of 100 m hatched by `lines` parallel division lines at 45°, 10 mm apart
// along its sides: a hatching selected with its outline, which QX must refuse without a wait.
CPlan HatchedPlan(int lines);
// A 4000 square room whose diagonal division line is drawn `times` times.
CPlan DiagonalCopiesPlan(int times);
// A 20,000 square room divided by `lines` division lines through its centre, ends rounded to
// the hundredth.
CPlan LinesThroughAPointPlan(int lines);
// A regular polygon of radius 10 m, its corners rounded to the hundredth of a host unit, divided
// into triangles by division lines through its centre; its first corner `turn` of a side's
// angle from the x axis (at 0 two of the lines through the centre are horizontal and vertical).
CPlan DividedPolygonPlan(int corners, double turn);

// ---- outlines without division lines, for the division QX makes

// The corners of a closed outline in host units, x then y, in drawing order.
using COutline = std::vector<std::pair<double, double>>;

// The outline as solid lines on layer 0, corner to corner.
CPlan OutlinePlan(const COutline& corners);
// A comb of `teeth` teeth 1 m wide and 3 m long with gaps of 1 m on a back 2 m deep, the teeth
// pointing right: 4 teeth + 4 corners, fewest rectangles teeth + 1.
COutline CombOutline(int teeth);
// A site of `corners` corners around the origin, about 25 m across, none of its sides
// horizontal or vertical; with `concave` every other corner is drawn in to 14 m.
COutline SiteOutline(int corners, bool concave);
// A random polygon of horizontal and vertical sides without holes on a 1 m grid: `columns`
// columns of random heights that overlap their neighbours, turned on its side at random.
COutline RandomOrthogonalOutline(std::uint64_t seed, int columns);
// The same with some convex corners cut off 300 mm along both sides; `bevels` says how many.
COutline RandomBevelledOutline(std::uint64_t seed, int columns, int& bevels);
// A random star-shaped polygon of `corners` corners on whole host units.
COutline RandomStarOutline(std::uint64_t seed, int corners);

}  // namespace qx::test
