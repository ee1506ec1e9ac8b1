/*
 * Builds drawings as lists of solid and division lines for tests and benchmarks. The random plans
 * are composed by CLayerBuilder in grid units, layer by layer: components first, then faults, then
 * the lines are shuffled, turned round and appended to the plan. The fixed plans and the outlines
 * work directly in host units; an outline is a ring of corners that OutlinePlan turns into closed
 * solid lines. Everything random comes from a generator seeded by the caller, so a seed reproduces
 * its drawing as long as the number and order of draws stay the same.
 */
#include "support/drawing_generator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "support/seeded_random.h"

namespace qx::test {
namespace {

// Applied once, in CLayerBuilder::Add; the plans and outlines further down are already in host
// units and must not be scaled again.
constexpr double kUnit = 1000.0;  // host units per reader unit

// Distinct grid positions strictly between `low` and `high`, ascending.
std::vector<int> InteriorPositions(CRandom& random, int low, int high, int most) {
  // Shuffles every candidate, keeps the first few and sorts them, which makes the positions
  // distinct without retries. Between 0 and 5 the candidates are 1 to 4; between neighbours such
  // as 2 and 3 there are none and the result is empty.
  std::vector<int> positions;
  for (int p = low + 1; p < high; ++p) positions.push_back(p);
  for (std::size_t i = positions.size(); i > 1; --i) {
    std::swap(positions[i - 1],
              positions[static_cast<std::size_t>(random.Between(0, static_cast<int>(i) - 1))]);
  }
  // The count is drawn before it is capped, so a narrow range often gets all its positions.
  const int count = std::min(random.Between(0, most), static_cast<int>(positions.size()));
  positions.resize(static_cast<std::size_t>(count));
  std::sort(positions.begin(), positions.end());
  return positions;
}

// Lines of one layer in grid units; the layer's lines go to the plan at the end.
class CLayerBuilder {
 public:
  // Keeps a reference to the caller's generator, which must outlive the builder; both draw from
  // the same sequence.
  CLayerBuilder(CRandom& random, int layer) : random_(random), layer_(layer) {}

  void Add(std::int32_t kind, double x1, double y1, double x2, double y2) {
    lines_.push_back(CPlanLine{layer_, kind, x1 * kUnit, y1 * kUnit, x2 * kUnit, y2 * kUnit});
  }
  // A wall, sometimes drawn as two pieces that meet at a grid point.
  void Wall(std::int32_t kind, int x1, int y1, int x2, int y2) {
    const int length = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    // A wall of length 1 has no grid point between its ends, and Between(1, 0) would be an empty
    // range.
    if (length >= 2 && random_.Chance(12)) {
      const int at = random_.Between(1, length - 1);
      // The integer quotient is a unit step of -1, 0 or 1, which holds only for axis-parallel
      // walls. From x 5 to x 1 the length is 4, and at 3 gives 5 - 3 = 2.
      const int xm = x1 + (x2 - x1) / length * at;
      const int ym = y1 + (y2 - y1) / length * at;
      Add(kind, x1, y1, xm, ym);
      Add(kind, xm, ym, x2, y2);
      return;
    }
    Add(kind, x1, y1, x2, y2);
  }

  void DividedRectangle(int x0, int y0);
  void LShape(int x0, int y0);
  void UShape(int x0, int y0);
  void TriangleBay(int x0, int y0);
  void Faults();
  void AppendTo(CPlan& plan);

 private:
  void Divide(int x0, int y0, int x1, int y1);
  void ContinueWall(int x0, int y0, int x1, int y1);

  CRandom& random_;
  int layer_;
  std::vector<CPlanLine> lines_;
};

// The outline is closed by four walls in ring order. A side of length 1 has no interior grid
// position, so Divide puts no line across it.
void CLayerBuilder::DividedRectangle(int x0, int y0) {
  const int x1 = x0 + random_.Between(1, 5);
  const int y1 = y0 + random_.Between(1, 4);
  Wall(kSolid, x0, y0, x1, y0);
  Wall(kSolid, x1, y0, x1, y1);
  Wall(kSolid, x1, y1, x0, y1);
  Wall(kSolid, x0, y1, x0, y0);
  Divide(x0, y0, x1, y1);
  if (random_.Chance(15)) ContinueWall(x0, y0, x1, y1);
}

// Columns with rooms stacked in some of them (T-junctions on division lines), whole lines
// that cross, or lines drawn from junction to junction.
void CLayerBuilder::Divide(int x0, int y0, int x1, int y1) {
  const std::vector<int> xs = InteriorPositions(random_, x0, x1, 3);
  const std::vector<int> ys = InteriorPositions(random_, y0, y1, 2);
  // Style 0 keeps each horizontal line inside one column, style 2 cuts the vertical lines at each
  // horizontal one, and styles 1 and 3 draw both whole so that they cross.
  const int style = random_.Between(0, 3);
  for (int x : xs) {
    if (style == 2 && !ys.empty()) {
      // Each piece starts where the last one ended: with ys {1, 3} in a rectangle from 0 to 4 the
      // pieces are 0-1, 1-3 and 3-4.
      int from = y0;
      for (int y : ys) {
        Add(kDivision, x, from, x, y);
        from = y;
      }
      Add(kDivision, x, from, x, y1);
    } else {
      Add(kDivision, x, y0, x, y1);
    }
  }
  // Column borders including both walls: xs {2, 4} between 0 and 5 gives {0, 2, 4, 5}. The index
  // drawn below stops at size - 2 so that its right neighbour exists; without xs the only column
  // is the whole width.
  std::vector<int> columns = {x0};
  columns.insert(columns.end(), xs.begin(), xs.end());
  columns.push_back(x1);
  for (int y : ys) {
    if (style == 0) {  // inside one column only
      const auto c =
          static_cast<std::size_t>(random_.Between(0, static_cast<int>(columns.size()) - 2));
      Add(kDivision, columns[c], y, columns[c + 1], y);
    } else {
      Add(kDivision, x0, y, x1, y);
    }
  }
}

// A division line that carries a wall on beyond the outline's corner.
void CLayerBuilder::ContinueWall(int x0, int y0, int x1, int y1) {
  // Each case starts at a different corner and runs outwards along one of the walls that meet
  // there, so the line touches the outline at its end only.
  const int reach = random_.Between(1, 2);
  switch (random_.Between(0, 3)) {
    case 0: Add(kDivision, x1, y0, x1 + reach, y0); break;
    case 1: Add(kDivision, x1, y1, x1, y1 + reach); break;
    case 2: Add(kDivision, x0 - reach, y1, x0, y1); break;
    default: Add(kDivision, x0, y0 - reach, x0, y0); break;
  }
}

// Since w1 < w and h1 < h, the notch is never empty. Its inner corner is (x0 + w1, y0 + h1), and a
// single division line from there, to the wall at y0 or to the one at x0, leaves two rectangles.
void CLayerBuilder::LShape(int x0, int y0) {
  const int w = random_.Between(2, 5), h = random_.Between(2, 4);
  const int w1 = random_.Between(1, w - 1), h1 = random_.Between(1, h - 1);
  Wall(kSolid, x0, y0, x0 + w, y0);
  Wall(kSolid, x0 + w, y0, x0 + w, y0 + h1);
  Wall(kSolid, x0 + w, y0 + h1, x0 + w1, y0 + h1);
  Wall(kSolid, x0 + w1, y0 + h1, x0 + w1, y0 + h);
  Wall(kSolid, x0 + w1, y0 + h, x0, y0 + h);
  Wall(kSolid, x0, y0 + h, x0, y0);
  if (random_.Chance(50)) {
    Add(kDivision, x0 + w1, y0 + h1, x0 + w1, y0);
  } else {
    Add(kDivision, x0 + w1, y0 + h1, x0, y0 + h1);
  }
}

void CLayerBuilder::UShape(int x0, int y0) {
  // The width is two arms of a plus an opening of 1 or 2, so the arms never meet: a = 1 with an
  // opening of 2 gives w = 4, open from 1 to 3.
  const int a = random_.Between(1, 2), w = 2 * a + random_.Between(1, 2);
  const int b = random_.Between(1, 2), h = b + random_.Between(1, 3);
  Wall(kSolid, x0, y0, x0 + w, y0);
  Wall(kSolid, x0 + w, y0, x0 + w, y0 + h);
  Wall(kSolid, x0 + w, y0 + h, x0 + w - a, y0 + h);
  Wall(kSolid, x0 + w - a, y0 + h, x0 + w - a, y0 + b);
  Wall(kSolid, x0 + w - a, y0 + b, x0 + a, y0 + b);
  Wall(kSolid, x0 + a, y0 + b, x0 + a, y0 + h);
  Wall(kSolid, x0 + a, y0 + h, x0, y0 + h);
  Wall(kSolid, x0, y0 + h, x0, y0);
  // Lines from both inner corners to the base give three rectangles: two arms of full height and
  // the piece of height b between them.
  Add(kDivision, x0 + a, y0 + b, x0 + a, y0);
  Add(kDivision, x0 + w - a, y0 + b, x0 + w - a, y0);
}

// A right triangle with its legs along the axes, alone, as a bay on a rectangle, or divided
// into a rectangle and two triangles by division lines that end on the hypotenuse.
void CLayerBuilder::TriangleBay(int x0, int y0) {
  const int k = random_.Between(1, 3);
  // Both legs are even, so the middle of the hypotenuse falls on a grid point.
  const int w = 2 * k, h = 2 * random_.Between(1, 2);
  // The signs mirror the triangle into any of the four quadrants around its right angle at (x0,
  // y0).
  const int sx = random_.Chance(50) ? 1 : -1, sy = random_.Chance(50) ? 1 : -1;
  const double cx = x0, cy = y0, ex = x0 + sx * w, ey = y0 + sy * h;
  const int style = random_.Between(0, 3);
  Add(kSolid, cx, cy, ex, cy);
  if (style == 1) {  // the vertical leg is shared with a rectangle beside it
    // Steps away from the triangle, so the rectangle lies on the other side of the leg. That leg
    // is drawn as a division line because there is a figure on both sides of it.
    const double rx = cx - sx * random_.Between(1, 3);
    Add(kSolid, cx, ey, rx, ey);
    Add(kSolid, rx, ey, rx, cy);
    Add(kSolid, rx, cy, cx, cy);
    Add(kDivision, cx, cy, cx, ey);
  } else {
    Add(kSolid, cx, ey, cx, cy);
  }
  // Only style 3 can split the hypotenuse, at the same middle point where the division lines below
  // end.
  if (style == 3 && random_.Chance(50)) {  // the hypotenuse continued by a division line
    const double mx = (cx + ex) / 2, my = (cy + ey) / 2;
    Add(kSolid, ex, cy, mx, my);
    Add(kDivision, mx, my, cx, ey);
  } else {
    Add(kSolid, ex, cy, cx, ey);
  }
  if (style == 2 || style == 3) {
    // Through the hypotenuse's middle; its end sometimes a little off the line.
    const double mx = (cx + ex) / 2, my = (cy + ey) / 2;
    // In grid units, so after scaling the ends lie exactly on the line or 0.5 or 2 host units off
    // it. Zero is listed twice to be drawn more often. Whether an offset falls short of the
    // hypotenuse or passes it depends on sy.
    const double offsets[] = {0.0, 0.0, 0.0005, -0.0005, 0.002};
    const double off = offsets[random_.Between(0, 4)];
    Add(kDivision, mx, cy, mx, my + off);
    // Starts at the end of the vertical line, offset included, so the two join exactly. Without it
    // the part at the right angle stays a four-sided piece with one oblique side.
    if (random_.Chance(70)) Add(kDivision, mx, my + off, cx, my + off);
  }
}

// The faults of real drawings.
void CLayerBuilder::Faults() {
  const std::size_t drawn = lines_.size();
  // Nothing can be copied from an empty layer, and the range for the index would be empty.
  if (drawn > 0 && random_.Chance(30)) {  // drawn twice, sometimes the other way round
    CPlanLine copy =
        lines_[static_cast<std::size_t>(random_.Between(0, static_cast<int>(drawn) - 1))];
    if (random_.Chance(50)) {
      std::swap(copy.x1, copy.x2);
      std::swap(copy.y1, copy.y2);
    }
    // The copy then lies on its original as the other kind of line, solid over division or the
    // reverse.
    if (random_.Chance(20)) copy.kind = copy.kind == kSolid ? kDivision : kSolid;
    lines_.push_back(copy);
  }
  if (random_.Chance(15)) {
    const int x = random_.Between(0, 12), y = random_.Between(0, 8);
    // A line of no length: both ends are the same point.
    Add(random_.Chance(50) ? kSolid : kDivision, x, y, x, y);
  }
  if (random_.Chance(20)) {  // a stray line, axis-parallel or oblique
    const int x = random_.Between(0, 12), y = random_.Between(0, 8);
    // Both steps can come out as 0, which gives one more line without length.
    const int dx = random_.Between(-3, 3), dy = random_.Chance(50) ? 0 : random_.Between(-3, 3);
    Add(random_.Chance(60) ? kSolid : kDivision, x, y, x + dx, y + dy);
  }
  if (random_.Chance(10)) {  // two oblique division lines of different slopes meeting
    const int x = random_.Between(0, 10), y = random_.Between(0, 6);
    // The slopes are 2 and 1/2, and the lines share the point (x + 1, y + 2).
    Add(kDivision, x, y, x + 1, y + 2);
    Add(kDivision, x + 1, y + 2, x + 3, y + 3);
  }
}

// Lines come in the order drawn, or shuffled; some are given end first.
void CLayerBuilder::AppendTo(CPlan& plan) {
  // Works on lines_ in place and leaves it filled, so a second call would add the layer's lines
  // again. Neither the shuffle nor the swapped ends change what is drawn, only the order and
  // direction in which it is given.
  if (random_.Chance(30)) {
    for (std::size_t i = lines_.size(); i > 1; --i) {
      std::swap(lines_[i - 1],
                lines_[static_cast<std::size_t>(random_.Between(0, static_cast<int>(i) - 1))]);
    }
  }
  for (CPlanLine& line : lines_) {
    if (random_.Chance(35)) {
      std::swap(line.x1, line.x2);
      std::swap(line.y1, line.y2);
    }
    plan.lines.push_back(line);
  }
}

// Rectangles and triangles each take two of the six numbers, the L and the U one each.
void AddComponent(CLayerBuilder& builder, CRandom& random, int x0, int y0) {
  switch (random.Between(0, 5)) {
    case 0:
    case 1: builder.DividedRectangle(x0, y0); break;
    case 2: builder.LShape(x0, y0); break;
    case 3: builder.UShape(x0, y0); break;
    default: builder.TriangleBay(x0, y0); break;
  }
}

}  // namespace

// All layers draw from one generator, so one more or one fewer draw anywhere changes everything
// after it. Tests that list seeds and layers as exceptions depend on this sequence.
CPlan RandomPlan(std::uint64_t seed) {
  CRandom random(seed);
  CPlan plan;
  const int layerCount = random.Between(1, 3);
  for (int n = 0; n < layerCount; ++n) {
    // Layer numbers may repeat within a plan; the lines of both builders then share the layer.
    CLayerBuilder builder(random, random.Between(0, 15));
    const int components = random.Between(1, 3);
    for (int c = 0; c < components; ++c) {
      // Mostly side by side; sometimes on top of each other, so their lines interact.
      const bool apart = random.Chance(70);
      // A step of 8 keeps most components clear of each other, but not strictly: a triangle 6 wide
      // starting at 2 reaches 8, where the next one may begin.
      const int x0 = apart ? 8 * c + random.Between(0, 2) : random.Between(0, 6);
      const int y0 = random.Between(0, 3);
      AddComponent(builder, random, x0, y0);
    }
    // Comes after the components, so that a duplicated line can be one of any component on the
    // layer.
    builder.Faults();
    builder.AppendTo(plan);
  }
  return plan;
}

// One rectangle of rooms by 3000 by 5000 with rooms - 1 lines across it: 7 rooms need 6 division
// lines, and a single room needs none.
CPlan StripPlan(int rooms) {
  const double w = 3000, h = 5000, right = rooms * w;
  CPlan plan;
  plan.Solid(0, 0, 0, right, 0);
  plan.Solid(0, right, 0, right, h);
  plan.Solid(0, right, h, 0, h);
  plan.Solid(0, 0, h, 0, 0);
  for (int i = 1; i < rooms; ++i) plan.Division(0, i * w, 0, i * w, h);
  return plan;
}

CPlan LayeredStripPlan(int rooms) {
  CPlan plan;
  for (int layer = 0; layer < 16; ++layer) {
    // The temporary plan lives for the whole loop because the range binds to its member. The lines
    // are copied so that their layer can be changed; the 16 strips coincide in position.
    for (CPlanLine line : StripPlan(rooms).lines) {
      line.layer = layer;
      plan.lines.push_back(line);
    }
  }
  return plan;
}

// As many rows as rooms in a row, so 4 gives 16 figures. Each row has its own closed outline, 200
// apart from the next, and odd rows are shifted by half a room, so no wall is shared between rows.
CPlan StaggeredPlan(int rooms) {
  const double w = 3000, h = 5000, wall = 200, length = rooms * w;
  CPlan plan;
  for (int row = 0; row < rooms; ++row) {
    const double x0 = row % 2 == 0 ? 0.0 : w / 2, y0 = row * (h + wall);
    plan.Solid(0, x0, y0, x0 + length, y0);
    plan.Solid(0, x0 + length, y0, x0 + length, y0 + h);
    plan.Solid(0, x0 + length, y0 + h, x0, y0 + h);
    plan.Solid(0, x0, y0 + h, x0, y0);
  }
  for (int row = 0; row < rooms; ++row) {
    const double x0 = row % 2 == 0 ? 0.0 : w / 2, y0 = row * (h + wall);
    for (int i = 1; i < rooms; ++i) plan.Division(0, x0 + i * w, y0, x0 + i * w, y0 + h);
  }
  return plan;
}

CPlan CrossingGrid(int cells) {
  const double c = 2000, side = cells * c;
  CPlan plan;
  plan.Solid(0, 0, 0, side, 0);
  plan.Solid(0, side, 0, side, side);
  plan.Solid(0, side, side, 0, side);
  plan.Solid(0, 0, side, 0, 0);
  // The lines run from wall to wall and cross without ending there, so the crossings must be found
  // by the reader of the plan: 6 cells give 5 lines each way, 25 crossings and 36 figures.
  for (int i = 1; i < cells; ++i) plan.Division(0, i * c, 0, i * c, side);
  for (int i = 1; i < cells; ++i) plan.Division(0, 0, i * c, side, i * c);
  return plan;
}

// Like StaggeredPlan but without the gap: neighbouring rows share one horizontal line, on which
// the division lines of the two rows end half a room apart.
CPlan SharedStaggeredPlan(int rooms) {
  const double w = 3000, h = 5000, length = rooms * w;
  auto start = [&](int row) { return row % 2 == 0 ? 0.0 : w / 2; };
  CPlan plan;
  for (int row = 0; row < rooms; ++row) {
    const double x0 = start(row), y0 = row * h;
    plan.Solid(0, x0, y0, x0, y0 + h);
    plan.Solid(0, x0 + length, y0, x0 + length, y0 + h);
  }
  plan.Solid(0, 0, 0, length, 0);
  plan.Solid(0, start(rooms - 1), rooms * h, start(rooms - 1) + length, rooms * h);
  // One of two neighbouring rows starts at 0 and the other at half a room, so the same three
  // pieces fit every shared line. With 5 rooms the division runs from 1500 to 15000, and the solid
  // ends, with a room on one side only, cover 0 to 1500 and 15000 to 16500.
  for (int row = 1; row < rooms; ++row) {
    // Below and above the line the rows overlap by all but half a room at each end.
    const double y = row * h, inner = w / 2, outer = length + w / 2;
    plan.Division(0, inner, y, length, y);
    plan.Solid(0, 0, y, inner, y);
    plan.Solid(0, length, y, outer, y);
  }
  for (int row = 0; row < rooms; ++row) {
    const double x0 = start(row), y0 = row * h;
    for (int i = 1; i < rooms; ++i) plan.Division(0, x0 + i * w, y0, x0 + i * w, y0 + h);
  }
  return plan;
}

// Only the side at y 0 is repeated, and the square stays one figure for an even or an odd count.
// With 0 copies the outline is open.
CPlan RepeatedPlan(int times) {
  const double side = 4000;
  CPlan plan;
  for (int i = 0; i < times; ++i) plan.Solid(0, 0, 0, side, 0);
  plan.Solid(0, side, 0, side, side);
  plan.Solid(0, side, side, 0, side);
  plan.Solid(0, 0, side, 0, 0);
  return plan;
}

CPlan HatchedPlan(int lines) {
  const double side = 100000, spacing = 10;
  CPlan plan;
  plan.Solid(0, 0, 0, side, 0);
  plan.Solid(0, side, 0, side, side);
  plan.Solid(0, side, side, 0, side);
  plan.Solid(0, 0, side, 0, 0);
  // The first offset is -99990, a line from (99990, 0) to (100000, 10) across the corner. Up to
  // 19999 lines fit; the next offset equals the side and its line shrinks to a point.
  for (int i = 0; i < lines; ++i) {
    // y = x + offset, clipped to the square.
    const double offset = -side + (i + 1) * spacing;
    const double x0 = std::max(0.0, -offset), x1 = std::min(side, side - offset);
    plan.Division(0, x0, x0 + offset, x1, x1 + offset);
  }
  return plan;
}

CPlan DiagonalCopiesPlan(int times) {
  // One copy of each side makes this a plain square of 4000, so the diagonals run exactly from
  // corner to corner.
  CPlan plan = RepeatedPlan(1);
  for (int i = 0; i < times; ++i) plan.Division(0, 0, 0, 4000, 4000);
  return plan;
}

CPlan LinesThroughAPointPlan(int lines) {
  const double half = 10000;
  CPlan plan;
  plan.Solid(0, -half, -half, half, -half);
  plan.Solid(0, half, -half, half, half);
  plan.Solid(0, half, half, -half, half);
  plan.Solid(0, -half, half, -half, -half);
  for (int i = 0; i < lines; ++i) {
    // Spreads the lines over half a turn, since each one reaches both ways from the centre. The
    // half step keeps 10,000 lines off the axes and off the square's corners.
    const double angle = 3.14159265358979323846 * (i + 0.5) / lines;
    const double dx = std::cos(angle), dy = std::sin(angle);
    // Scales the direction until its larger component equals half, which puts the end on a wall of
    // the square.
    const double reach = half / std::max(std::fabs(dx), std::fabs(dy));
    const double x = std::round(reach * dx * 100.0) / 100.0,
                 y = std::round(reach * dy * 100.0) / 100.0;
    // The far end is the negated near end, so even after rounding the line passes exactly through
    // (0, 0).
    plan.Division(0, x, y, -x, -y);
  }
  return plan;
}

CPlan DividedPolygonPlan(int corners, double turn) {
  // Clamped first, because a negative count would turn into a huge unsigned one.
  const auto n = static_cast<std::size_t>(std::max(corners, 0));
  std::vector<std::pair<double, double>> at;
  for (std::size_t k = 0; k < n; ++k) {
    // The turn is a fraction of the step between two corners: 0.25 rotates the polygon by a
    // quarter of a step.
    const double angle = 2.0 * 3.14159265358979323846 * (static_cast<double>(k) + turn) / corners;
    at.push_back(
        {std::round(1e6 * std::cos(angle)) / 100.0, std::round(1e6 * std::sin(angle)) / 100.0});
  }
  CPlan plan;
  for (std::size_t k = 0; k < n; ++k) {
    const auto& [x1, y1] = at[k];
    const auto& [x2, y2] = at[(k + 1) % n];
    plan.Solid(0, x1, y1, x2, y2);
  }
  // Joins each corner of the first half to the one n / 2 further on. Only an even count puts that
  // corner opposite, so that the lines meet at the centre; 10,000 corners then give 5,000 lines.
  for (std::size_t k = 0; k < n / 2; ++k) {
    plan.Division(0, at[k].first, at[k].second, at[k + n / 2].first, at[k + n / 2].second);
  }
  return plan;
}

CPlan SquareRows(int squares, int perRow) {
  const double side = 1000, pitch = 2000;
  // Keeps the remainder and the quotient below from dividing by zero.
  if (perRow < 1) perRow = 1;
  CPlan plan;
  for (int n = 0; n < squares; ++n) {
    // Fills row after row with gaps of 1000: square 7 with 3 per row is in column 1 of row 2, at
    // (2000, 4000).
    const double x = (n % perRow) * pitch, y = (n / perRow) * pitch;
    plan.Solid(0, x, y, x + side, y);
    plan.Solid(0, x + side, y, x + side, y + side);
    plan.Solid(0, x + side, y + side, x, y + side);
    plan.Solid(0, x, y + side, x, y);
  }
  return plan;
}

// All squares stand in a single row on y = 0, and the hall lies below it down to -3000. The hall's
// long wall therefore runs over the bottom side of each square, which is drawn twice there.
CPlan SquaresOverAHall(int squares) {
  CPlan plan = SquareRows(squares, squares);
  const double right = squares * 2000.0, depth = 3000;
  plan.Solid(0, 0, 0, right, 0);
  plan.Solid(0, right, 0, right, -depth);
  plan.Solid(0, right, -depth, 0, -depth);
  plan.Solid(0, 0, -depth, 0, 0);
  return plan;
}

CPlan SquaresPlan(int squares) {
  // Ends as the smallest number whose square is at least the count: 10 squares give 4 per row, in
  // rows of 4, 4 and 2.
  int perRow = 1;
  while (perRow * perRow < squares) ++perRow;
  return SquareRows(squares, perRow);
}

CPlan OutlinePlan(const COutline& corners) {
  CPlan plan;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const auto& [x1, y1] = corners[k];
    // The last corner connects back to the first, so an outline must not repeat its first corner
    // at the end.
    const auto& [x2, y2] = corners[(k + 1) % corners.size()];
    plan.Solid(0, x1, y1, x2, y2);
  }
  return plan;
}

// Teeth and gaps are 1000 wide on a base 2000 deep, with tips at 5000. The ring goes along the
// base and comes back over the teeth from the last to the first; tooth 0 has no gap after it. Two
// teeth give eight corners.
COutline CombOutline(int teeth) {
  COutline c{{0, 0}, {(2 * teeth - 1) * 1000.0, 0}};
  for (int k = teeth - 1; k >= 0; --k) {
    c.push_back({(2 * k + 1) * 1000.0, 5000});
    c.push_back({2 * k * 1000.0, 5000});
    if (k > 0) {
      c.push_back({2 * k * 1000.0, 2000});
      c.push_back({(2 * k - 1) * 1000.0, 2000});
    }
  }
  // Lays the comb on its side, with the teeth along x; this also reverses the direction of the
  // ring.
  for (auto& [x, y] : c) std::swap(x, y);
  return c;
}

COutline SiteOutline(int corners, bool concave) {
  COutline c;
  for (int k = 0; k < corners; ++k) {
    // The uneven shift is at most 0.26 of a step, so the angles still increase from corner to
    // corner and the sides don't cross.
    const double angle = 6.283185307179586 * (k + 0.13 * (k % 3)) / corners + 0.1;
    // Concave pulls every second corner in to 14000 between neighbours at 25000 or 27000;
    // otherwise the radius cycles from 25000 to 28000.
    const double radius = concave && k % 2 == 1 ? 14000.0 : 25000.0 + 1000.0 * (k % 4);
    c.push_back({std::round(radius * std::cos(angle)), std::round(radius * std::sin(angle))});
  }
  return c;
}

namespace {

// Drops repeated corners and corners where the outline runs straight on.
COutline WithoutStraightCorners(COutline c) {
  bool dropped = true;
  while (dropped && c.size() > 2) {
    dropped = false;
    for (std::size_t k = 0; k < c.size(); ++k) {
      const auto& p = c[(k + c.size() - 1) % c.size()];
      const auto& q = c[k];
      const auto& r = c[(k + 1) % c.size()];
      // The turn at q, zero when the three points lie on one line. An exact test is enough for the
      // whole-number coordinates passed in here.
      const double cross =
          (q.first - p.first) * (r.second - q.second) - (q.second - p.second) * (r.first - q.first);
      if (p == q || cross == 0.0) {
        c.erase(c.begin() + static_cast<std::ptrdiff_t>(k));
        dropped = true;
        // Removing a corner gives its neighbours new neighbours, so the scan starts over. Two
        // columns with the same bottom leave their common point twice: the first pass drops the
        // duplicate, the next the straight corner.
        break;
      }
    }
  }
  return c;
}

}  // namespace

COutline RandomOrthogonalOutline(std::uint64_t seed, int columns) {
  CRandom random(seed);
  std::vector<std::pair<int, int>> spans;  // per column, bottom and top in metres
  std::vector<int> xs{0};
  while (static_cast<int>(spans.size()) < columns) {
    const int low = random.Between(0, 4), high = random.Between(low + 1, 6);
    if (!spans.empty()) {
      const auto& [l, h] = spans.back();
      // Neighbouring columns must share more than a point, or the outline would pinch: after 0-2 a
      // span of 2-5 is drawn again, while 1-5 is accepted.
      if (std::max(l, low) >= std::min(h, high)) continue;
    }
    spans.push_back({low, high});
    xs.push_back(xs.back() + random.Between(1, 3));
  }
  COutline c;
  for (std::size_t k = 0; k < spans.size(); ++k) {
    c.push_back({xs[k] * 1000.0, spans[k].first * 1000.0});
    c.push_back({xs[k + 1] * 1000.0, spans[k].first * 1000.0});
  }
  // The bottoms went from left to right; the tops come back from right to left to close the ring.
  for (std::size_t k = spans.size(); k-- > 0;) {
    c.push_back({xs[k + 1] * 1000.0, spans[k].second * 1000.0});
    c.push_back({xs[k] * 1000.0, spans[k].second * 1000.0});
  }
  if (random.Chance(50)) {
    // Exchanging the axes also reverses the ring's direction, so callers can't rely on one
    // orientation.
    for (auto& [x, y] : c) std::swap(x, y);
  }
  return WithoutStraightCorners(c);
}

COutline RandomBevelledOutline(std::uint64_t seed, int columns, int& bevels) {
  const COutline square = RandomOrthogonalOutline(seed, columns);
  CRandom random(seed ^ 0x5bd1e995u);
  double twiceArea = 0.0;
  for (std::size_t k = 0; k < square.size(); ++k) {
    const auto& [x1, y1] = square[k];
    const auto& [x2, y2] = square[(k + 1) % square.size()];
    // Only the sign matters: it tells which way round the ring runs.
    twiceArea += x1 * y2 - x2 * y1;
  }
  COutline c;
  bevels = 0;
  for (std::size_t k = 0; k < square.size(); ++k) {
    const auto& p = square[(k + square.size() - 1) % square.size()];
    const auto& q = square[k];
    const auto& r = square[(k + 1) % square.size()];
    const double cross =
        (q.first - p.first) * (r.second - q.second) - (q.second - p.second) * (r.first - q.first);
    // A corner points outwards when it turns the same way as the whole ring. Inner corners are
    // kept, so each cut takes exactly one triangle off the outline.
    if ((cross > 0) != (twiceArea > 0) || !random.Chance(40)) {
      c.push_back(q);
      continue;
    }
    auto towards = [&](const std::pair<double, double>& to) {
      const double dx = to.first - q.first, dy = to.second - q.second;
      // The sum is the true length because these sides are axis-parallel. They are at least 1000
      // long, so cuts of 300 at both ends still leave 400.
      const double length = std::fabs(dx) + std::fabs(dy);
      return std::make_pair(q.first + dx / length * 300, q.second + dy / length * 300);
    };
    // The point towards p comes first to keep the ring's order: a corner at (0, 0) between (0,
    // 2000) and (3000, 0) becomes (0, 300), (300, 0).
    c.push_back(towards(p));
    c.push_back(towards(r));
    ++bevels;
  }
  return c;
}

COutline RandomStarOutline(std::uint64_t seed, int corners) {
  CRandom random(seed);
  // A side that leans by a host unit or less would be straightened: drawn again.
  auto leans = [](const COutline& c) {
    for (std::size_t k = 0; k < c.size(); ++k) {
      const double dx = std::fabs(c[(k + 1) % c.size()].first - c[k].first);
      // An exactly axis-parallel side has a difference of 0 and passes; on rounded coordinates
      // only a difference of 1 is refused.
      const double dy = std::fabs(c[(k + 1) % c.size()].second - c[k].second);
      if ((dx > 0 && dx <= 1) || (dy > 0 && dy <= 1)) return true;
    }
    return false;
  };
  COutline c;
  do {
    // A retry goes on with the same generator, so it gets new numbers while the seed still decides
    // the result.
    c.clear();
    for (int k = 0; k < corners; ++k) {
      // The shift is at most 0.4 of a step, which keeps the corners in order around the origin.
      // With four corners the widest gap is 1.4 × 90 = 126 degrees, so the outline goes round the
      // origin without crossing itself.
      const double angle = 6.283185307179586 * (k + random.Between(0, 40) * 0.01) / corners;
      const double radius = random.Between(8000, 20000);
      c.push_back({std::round(radius * std::cos(angle)), std::round(radius * std::sin(angle))});
    }
  } while (leans(c));
  // May return fewer corners than were asked for.
  return WithoutStraightCorners(c);
}

}  // namespace qx::test
