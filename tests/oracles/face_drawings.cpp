/*
 * Makes random plan drawings for tests, each in two versions: the lines as drawn and the lines as
 * they should be seen once small gaps at meeting points are closed. RandomFaceCase picks
 * consecutive layers, AddLayer fills each with one to three components, and a CComponent draws one
 * kind of house, site or fault in grid units. The finished lines are copied, then Perturb moves a
 * few ends and Shuffle changes order and direction, both keeping the two versions parallel by
 * index. All choices come from one CRandom built from the seed, so adding or reordering a draw
 * changes the drawings that later draws give. Names of the chosen habits collect in the case for
 * HabitsText.
 */
#include "oracles/face_drawings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "support/seeded_random.h"

namespace qx::oracle {
namespace {

using test::CPlan;
using test::CPlanLine;
using test::CRandom;

constexpr double kGrid = 1000.0;  // host units between grid lines
// Host units, below the tolerance of 10, and still more than 1 (0.001 in reader units) from a
// hypotenuse that an end next to it is moved onto.
constexpr double kWithin[] = {4.0, 6.0, 8.0};
// Above the tolerance of 10 but far below a grid step of 1000, so a moved end stays near its own
// meeting point.
constexpr double kBeyond[] = {15.0, 25.0, 40.0};

// Distinct positions strictly between low and high, ascending, at most `most` of them.
std::vector<int> Positions(CRandom& random, int low, int high, int most) {
  // Shuffles all candidates, keeps a random number of them and sorts the rest back. For low 0 and
  // high 4 the candidates are 1, 2 and 3; with high at most low + 1 there are none and the result
  // is empty.
  std::vector<int> all;
  for (int p = low + 1; p < high; ++p) all.push_back(p);
  for (std::size_t i = all.size(); i > 1; --i) {
    std::swap(all[i - 1],
              all[static_cast<std::size_t>(random.Between(0, static_cast<int>(i) - 1))]);
  }
  all.resize(std::min(all.size(), static_cast<std::size_t>(random.Between(0, most))));
  std::sort(all.begin(), all.end());
  return all;
}

// One component's lines, in grid units from the component's origin.
class CComponent {
 public:
  // Keeps references to the generator and the case, so both must outlive the component. Lines
  // gather in the component, while habits go straight into the case.
  CComponent(CRandom& random, CFaceCase& faceCase, int layer, double x0, double y0)
      : random_(random), case_(faceCase), layer_(layer), x0_(x0), y0_(y0) {}

  // Shifts by the component's origin and scales to host units: x1 = 0.5 in a component at x0 = 14
  // becomes 14500.
  void Line(std::int32_t kind, double x1, double y1, double x2, double y2) {
    lines.push_back(CPlanLine{layer_, kind, (x0_ + x1) * kGrid, (y0_ + y1) * kGrid,
                              (x0_ + x2) * kGrid, (y0_ + y2) * kGrid});
  }
  // A wall, sometimes in collinear pieces that meet at grid points.
  void Wall(std::int32_t kind, int x1, int y1, int x2, int y2);
  // Walks round the corners from (x1, y1) back to it, so the four walls close. The corners may be
  // given in either order; Fault uses that to start from the opposite one.
  void Rectangle(std::int32_t kind, int x1, int y1, int x2, int y2) {
    Wall(kind, x1, y1, x2, y1);
    Wall(kind, x2, y1, x2, y2);
    Wall(kind, x2, y2, x1, y2);
    Wall(kind, x1, y2, x1, y1);
  }
  void Habit(const std::string& name) { case_.habits.push_back(name); }

  void DividedRoom();
  void SeparateRooms();
  void Courtyard();
  void TriangleBay();
  void LShape();
  void DuplicatedWall();
  void TurnedRoom();
  void TurnedLHouse();
  void SiteInTriangles();
  void Fault();

  std::vector<CPlanLine> lines;

 private:
  void DivideAcross(int w, int h, const std::vector<int>& xs, const std::vector<int>& ys);
  void DivideInPieces(int w, int h, const std::vector<int>& xs, const std::vector<int>& ys);
  void DivideFromBothSides(int w, int h);
  void DivideColumns(int w, int h, const std::vector<int>& xs, const std::vector<int>& ys);
  void Extras(int w, int h);
  // A line between points in grid units turned by `degrees` about (6, 5), in host units rounded
  // to the hundredth the reader keeps; shared corners give the same numbers.
  void TurnedLine(std::int32_t kind, double degrees, double x1, double y1, double x2, double y2);
  void TurnedOutline(double degrees, const std::vector<std::pair<double, double>>& corners);

  CRandom& random_;
  CFaceCase& case_;
  int layer_;
  double x0_, y0_;
};

void CComponent::Wall(std::int32_t kind, int x1, int y1, int x2, int y2) {
  const int length = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  // A wall shorter than 2 has no grid point inside to break at, and is drawn whole without using
  // up a random draw.
  if (length < 2 || !random_.Chance(15)) return Line(kind, x1, y1, x2, y2);
  const int at = random_.Between(1, length - 1);
  // Dividing first gives a whole step of -1, 0 or 1, which holds for axis-parallel walls only.
  // From (4, 2) to (0, 2) with at = 1 the step is -1 and the break falls at (3, 2).
  const int xm = x1 + (x2 - x1) / length * at, ym = y1 + (y2 - y1) / length * at;
  Habit("wall in collinear pieces");
  Line(kind, x1, y1, xm, ym);
  Line(kind, xm, ym, x2, y2);
}

void CComponent::DivideAcross(int w, int h, const std::vector<int>& xs,
                              const std::vector<int>& ys) {
  // Lines run from wall to wall and cross in their interiors, with no ends at the crossings.
  Habit("division lines across");
  for (int x : xs) Line(kDivision, x, 0, x, h);
  for (int y : ys) Line(kDivision, 0, y, w, y);
}

void CComponent::DivideInPieces(int w, int h, const std::vector<int>& xs,
                                const std::vector<int>& ys) {
  Habit("division lines junction to junction");
  // The positions framed by both walls, ascending, so that neighbours bound one piece. With w = 4
  // and x = 2, a horizontal division becomes the pieces 0 to 2 and 2 to 4.
  std::vector<int> gx = {0}, gy = {0};
  gx.insert(gx.end(), xs.begin(), xs.end());
  gy.insert(gy.end(), ys.begin(), ys.end());
  gx.push_back(w);
  gy.push_back(h);
  for (int x : xs) {
    for (std::size_t j = 1; j < gy.size(); ++j) Line(kDivision, x, gy[j - 1], x, gy[j]);
  }
  for (int y : ys) {
    for (std::size_t i = 1; i < gx.size(); ++i) Line(kDivision, gx[i - 1], y, gx[i], y);
  }
}

// One horizontal line with lines ending on it from above and from below, some opposite.
void CComponent::DivideFromBothSides(int w, int h) {
  // With h = 1 there is no grid row between the walls for m, so neither a line nor a habit is
  // added.
  if (h < 2) return;
  Habit("T-junctions from both sides");
  const int m = random_.Between(1, h - 1);
  Line(kDivision, 0, m, w, m);
  // The two sets are drawn independently, so an x may occur in both and make two ends meet
  // opposite each other on the line.
  for (int x : Positions(random_, 0, w, 3)) Line(kDivision, x, m, x, h);
  for (int x : Positions(random_, 0, w, 3)) Line(kDivision, x, 0, x, m);
}

void CComponent::DivideColumns(int w, int h, const std::vector<int>& xs,
                               const std::vector<int>& ys) {
  Habit("rooms stacked in columns");
  for (int x : xs) Line(kDivision, x, 0, x, h);
  std::vector<int> columns = {0};
  columns.insert(columns.end(), xs.begin(), xs.end());
  columns.push_back(w);
  for (int y : ys) {
    // The last left edge is at size() - 2: for columns {0, 2, 5} the index is 0 or 1. Each y
    // divides just one column, so its line ends on that column's sides.
    const auto c =
        static_cast<std::size_t>(random_.Between(0, static_cast<int>(columns.size()) - 2));
    Line(kDivision, columns[c], y, columns[c + 1], y);
  }
}

// Habits that change nothing of the figures, or only what division lines outside make.
void CComponent::Extras(int w, int h) {
  // Each habit has its own chance, so one room may get several of them or none.
  if (random_.Chance(15)) {
    Habit("outline also traced with a division line");
    Line(kDivision, 0, 0, w, 0);
  }
  if (random_.Chance(15)) {
    Habit("dangling division line");
    // Either one end touches the left wall or both ends are free. Coordinates of 0.5 and below
    // keep clear of the division lines, which start at 1.
    if (random_.Chance(50)) {
      Line(kDivision, 0, 0.5, 0.5, 0.5);
    } else {
      Line(kDivision, 0.25, 0.25, 0.5, 0.5);
    }
  }
  if (random_.Chance(15)) {
    Habit("division line continuing a wall outside");
    Line(kDivision, w, h, w + random_.Between(1, 2), h);
  }
  if (random_.Chance(10)) {
    Habit("division shape outside the outline");
    // Starts one grid unit beyond the right wall, so the shape does not touch the outline.
    Rectangle(kDivision, w + 1, 0, w + 3, 2);
  }
  if (random_.Chance(10)) {
    Habit("overlapping division lines");
    // The two lines share the stretch from a quarter to half of the width: for w = 4 they run 0 to
    // 2 and 1 to 3.
    Line(kDivision, 0, 0.5, w * 0.5, 0.5);
    Line(kDivision, w * 0.25, 0.5, w * 0.75, 0.5);
  }
}

void CComponent::DividedRoom() {
  const int w = random_.Between(1, 6), h = random_.Between(1, 5);
  Rectangle(kSolid, 0, 0, w, h);
  const std::vector<int> xs = Positions(random_, 0, w, 3), ys = Positions(random_, 0, h, 2);
  switch (random_.Between(0, 3)) {
    case 0: DivideAcross(w, h, xs, ys); break;
    case 1: DivideInPieces(w, h, xs, ys); break;
    case 2: DivideFromBothSides(w, h); break;
    default: DivideColumns(w, h, xs, ys); break;
  }
  if (random_.Chance(15) && !lines.empty()) {
    Habit("duplicated division line");
    CPlanLine copy = lines.back();
    if (copy.kind == kDivision) {
      // Reversing the copy tests that a repeated line is the same stretch whichever end comes
      // first.
      if (random_.Chance(50)) {
        std::swap(copy.x1, copy.x2);
        std::swap(copy.y1, copy.y2);
      }
      lines.push_back(copy);
    }
  }
  Extras(w, h);
}

// Rooms drawn each as its own solid rectangle, so the walls between them are drawn twice.
void CComponent::SeparateRooms() {
  Habit("rooms as separate solid rectangles");
  // The right side of one room is the left side of the next. Widths 2, 1 and 2 give rooms at 0 to
  // 2, 2 to 3 and 3 to 5, and x ends as the full width of the row.
  int x = 0;
  const int rooms = random_.Between(2, 4), h = random_.Between(1, 3);
  for (int i = 0; i < rooms; ++i) {
    const int w = random_.Between(1, 2);
    Rectangle(kSolid, x, 0, x + w, h);
    x += w;
  }
  if (!random_.Chance(40)) return;
  Habit("second row of separate rooms on top");
  // The upper row is split without regard to the walls below, so its walls may end in the middle
  // of a lower room's top side. Without splits it is one rectangle of the full width.
  const std::vector<int> splits = Positions(random_, 0, x, 2);
  int from = 0;
  for (int s : splits) {
    Rectangle(kSolid, from, h, s, h + 2);
    from = s;
  }
  Rectangle(kSolid, from, h, x, h + 2);
}

void CComponent::Courtyard() {
  const int w = random_.Between(4, 7), h = random_.Between(4, 6);
  // The ranges leave at least one grid unit between the inner and the outer rectangle on every
  // side; for w = 4, a is 1 and b is 2 or 3.
  const int a = random_.Between(1, w - 3), b = random_.Between(a + 1, w - 1);
  const int c = random_.Between(1, h - 3), d = random_.Between(c + 1, h - 1);
  Rectangle(kSolid, 0, 0, w, h);
  Rectangle(kSolid, a, c, b, d);
  if (random_.Chance(40)) return Habit("courtyard");
  Habit("courtyard divided into rectangles");
  // Extends the two upright inner walls to the outline. The ring then falls into four rectangles:
  // a full-height strip on the left and on the right, and one piece below and one above the
  // courtyard.
  for (int x : {a, b}) {
    Line(kDivision, x, 0, x, c);
    Line(kDivision, x, d, x, h);
  }
}

// A right triangle alone, beside a rectangle whose wall is its leg, or divided through the
// middle of its hypotenuse; the end on the hypotenuse sometimes a fraction of a host unit off.
void CComponent::TriangleBay() {
  // Even sides put the middle of the hypotenuse on a grid point. The signs mirror the triangle
  // about its right angle at (cx, cy), and cy is chosen so that y stays between 0 and h.
  const int w = 2 * random_.Between(1, 3), h = 2 * random_.Between(1, 2);
  const int sx = random_.Chance(50) ? 1 : -1, sy = random_.Chance(50) ? 1 : -1;
  const double cx = 4, cy = sy > 0 ? 0 : h, ex = cx + sx * w, ey = cy + sy * h;
  // 0 is the triangle alone, 1 adds the rectangle, 2 and 3 divide the triangle with one or two
  // lines.
  const int style = random_.Between(0, 3);
  Habit(sx * sy > 0 ? "right triangle, hypotenuse rising" : "right triangle, hypotenuse falling");
  Line(kSolid, cx, cy, ex, cy);
  if (style == 1) {
    Habit("rectangle beside a triangle");
    const double rx = cx - sx * random_.Between(1, 3);
    Line(kSolid, cx, ey, rx, ey);
    Line(kSolid, rx, ey, rx, cy);
    Line(kSolid, rx, cy, cx, cy);
    // The shared leg is a division line here, since the solid outline runs round triangle and
    // rectangle together.
    Line(kDivision, cx, cy, cx, ey);
  } else {
    Line(kSolid, cx, ey, cx, cy);
  }
  Line(kSolid, ex, cy, cx, ey);
  if (random_.Chance(15)) {
    Habit("hypotenuse drawn twice");
    Line(kSolid, cx, ey, ex, cy);
  }
  if (style < 2) return;
  Habit("triangle divided through its hypotenuse");
  const double mx = (cx + ex) / 2, my = (cy + ey) / 2;
  // Exact meetings are listed twice to give them more weight. The others miss the hypotenuse by
  // 0.3 host units.
  const double offsets[] = {0.0, 0.0, 0.0003, -0.0003};
  const double off = random_.Pick(offsets);
  Line(kDivision, mx, cy, mx, my + off);
  // With the right angle at (4, 0), w = 4 and h = 2, the lines meet at (6, 1) and leave a
  // rectangle of 2 by 1 and two right triangles. Style 2 stops after the first line and leaves one
  // triangle and a four-sided piece with a sloping side.
  if (style == 3) Line(kDivision, mx, my + off, cx, my + off);
}

void CComponent::LShape() {
  const int w = random_.Between(2, 5), h = random_.Between(2, 4);
  const int w1 = random_.Between(1, w - 1), h1 = random_.Between(1, h - 1);
  Wall(kSolid, 0, 0, w, 0);
  Wall(kSolid, w, 0, w, h1);
  Wall(kSolid, w, h1, w1, h1);
  Wall(kSolid, w1, h1, w1, h);
  Wall(kSolid, w1, h, 0, h);
  Wall(kSolid, 0, h, 0, 0);
  // Both divisions start at the inner corner (w1, h1). For w = 5, h = 4, w1 = 2 and h1 = 1 the
  // first gives 2 by 4 and 3 by 1, the second 5 by 1 and 2 by 3; both add up to 11.
  switch (random_.Between(0, 2)) {
    case 0:
      Habit("L shape divided");
      Line(kDivision, w1, h1, w1, 0);
      break;
    case 1:
      Habit("L shape divided");
      Line(kDivision, w1, h1, 0, h1);
      break;
    default: Habit("L-shaped face: division line missing"); break;
  }
}

// A wall drawn again, whole or in part, over a room's outline.
void CComponent::DuplicatedWall() {
  const int w = random_.Between(2, 5), h = random_.Between(1, 4);
  Rectangle(kSolid, 0, 0, w, h);
  // The repeats run against the traced direction, over all but the first unit, or over all but the
  // last. A width of at least 2 keeps the partial ones from shrinking to a point.
  switch (random_.Between(0, 2)) {
    case 0:
      Habit("solid wall drawn twice");
      Line(kSolid, w, 0, 0, 0);
      break;
    case 1:
      Habit("solid wall drawn again in part");
      Line(kSolid, 1, h, w, h);
      break;
    default:
      Habit("solid walls overlapping");
      Line(kSolid, 0, 0, w - 1, 0);
      break;
  }
  if (random_.Chance(50)) Line(kDivision, 1, 0, 1, h);
}

void CComponent::TurnedLine(std::int32_t kind, double degrees, double x1, double y1, double x2,
                            double y2) {
  // Turns the point about the origin, then moves it to (6, 5) of the component. At 45 degrees with
  // x0 and y0 at 0, (1, 0) becomes (6707.11, 5707.11).
  const double c = std::cos(degrees * 3.14159265358979323846 / 180);
  const double s = std::sin(degrees * 3.14159265358979323846 / 180);
  auto host = [](double v) { return std::round(v * kGrid * 100.0) / 100.0; };
  auto x = [&](double u, double v) { return host(x0_ + 6 + u * c - v * s); };
  auto y = [&](double u, double v) { return host(y0_ + 5 + u * s + v * c); };
  lines.push_back(CPlanLine{layer_, kind, x(x1, y1), y(x1, y1), x(x2, y2), y(x2, y2)});
}

void CComponent::TurnedOutline(double degrees,
                               const std::vector<std::pair<double, double>>& corners) {
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const auto& a = corners[k];
    // The remainder leads the last corner back to the first, so the outline closes. Both lines at
    // a corner pass the same numbers and therefore round to the same point.
    const auto& b = corners[(k + 1) % corners.size()];
    TurnedLine(kSolid, degrees, a.first, a.second, b.first, b.second);
  }
}

const double kTurns[] = {0.5, 23.5, 45.0, 89.9, -30.0, 60.0, -67.25};

// A room turned on the sheet, alone or divided across by division lines parallel to a side,
// whose ends land on the turned sides as the reader rounds them.
void CComponent::TurnedRoom() {
  const double degrees = random_.Pick(kTurns);
  const double w = random_.Between(2, 5), h = random_.Between(1, 4);
  Habit("turned room");
  // The corners are centred on the origin because TurnedLine turns about it. Division positions
  // run from 0 to w and need the same shift by w / 2: with w = 3, x = 1 lies at -0.5.
  TurnedOutline(degrees, {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}});
  if (random_.Chance(40)) return;
  Habit("turned room divided");
  for (int x : Positions(random_, 0, static_cast<int>(w), 2)) {
    TurnedLine(kDivision, degrees, x - w / 2, -h / 2, x - w / 2, h / 2);
  }
  if (random_.Chance(30)) {
    TurnedLine(kDivision, degrees, -w / 2, 0, w / 2, 0);
  }
}

// An L-shaped house turned on the sheet and divided into two rectangles, the division line
// continuing one wall to the other side.
void CComponent::TurnedLHouse() {
  const double degrees = random_.Pick(kTurns);
  const int w = random_.Between(2, 5), h = random_.Between(2, 4);
  const int w1 = random_.Between(1, w - 1), h1 = random_.Between(1, h - 1);
  // Shifts from corner-based to centred coordinates; 2.0 keeps the half of an odd size. Division
  // ends taken through it at (w1, h1) match the outline's inner corner exactly.
  auto at = [&](double x, double y) { return std::make_pair(x - w / 2.0, y - h / 2.0); };
  TurnedOutline(degrees, {at(0, 0), at(w, 0), at(w, h1), at(w1, h1), at(w1, h), at(0, h)});
  switch (random_.Between(0, 2)) {
    case 0:
      Habit("turned L-shaped house divided along its wing");
      TurnedLine(kDivision, degrees, at(w1, h1).first, at(w1, h1).second, at(0, h1).first,
                 at(0, h1).second);
      break;
    case 1:
      Habit("turned L-shaped house divided across its wing");
      TurnedLine(kDivision, degrees, at(w1, h1).first, at(w1, h1).second, at(w1, 0).first,
                 at(w1, 0).second);
      break;
    default: Habit("turned L-shaped face: division line missing"); break;
  }
}

// A site outline of four to seven corners on a circle, divided from its first corner into
// triangles by division lines, as surveyors measure a site.
void CComponent::SiteInTriangles() {
  // Each step is 15 degrees on the circle, 0 to 23. Ascending steps order the corners round it, so
  // the outline is convex and its lines do not cross.
  std::vector<int> steps = Positions(random_, -1, 24, 7);
  // Fewer than three corners enclose nothing; the replacement is a triangle with corners at 0, 120
  // and 240 degrees.
  if (steps.size() < 3) steps = {0, 8, 16};
  // Turns at which no chord between corners 15 degrees apart is horizontal or vertical: the
  // perturbation would move such an end next to where the other lines meet at a narrow angle.
  const double turns[] = {0.5, 23.5, 89.9, -67.25};
  const double radius = random_.Between(2, 4), degrees = random_.Pick(turns);
  std::vector<std::pair<double, double>> corners;
  for (int step : steps) {
    const double angle = step * 3.14159265358979323846 / 12;
    corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  Habit("site of " + std::to_string(corners.size()) + " corners in triangles");
  TurnedOutline(degrees, corners);
  // Corners 1 and the last already share a side with corner 0, so the fan skips them. Six corners
  // give three division lines and four triangles; three corners give no line.
  for (std::size_t k = 2; k + 1 < corners.size(); ++k) {
    TurnedLine(kDivision, degrees, corners[0].first, corners[0].second, corners[k].first,
               corners[k].second);
  }
  // Removes the last fan line, which joins two neighbouring triangles. The size check matters:
  // with three corners the last line would be a side of the outline.
  if (corners.size() > 3 && random_.Chance(20)) {
    Habit("site with a four-sided piece left undivided");
    lines.pop_back();
  }
}

void CComponent::Fault() {
  switch (random_.Between(0, 5)) {
    case 0:
      Habit("free solid end");
      Line(kSolid, 0, 0, 3, 0);
      Line(kSolid, 3, 0, 3, 2);
      Line(kSolid, 3, 2, 0, 2);
      // Stops at 0.5 instead of 0, which leaves this end and the start of the first wall free.
      Line(kSolid, 0, 2, 0, 0.5);
      break;
    case 1:
      Habit("solid T-junction");
      Rectangle(kSolid, 0, 0, 4, 2);
      // Drawn solid where the other rooms use a division line, with both ends inside the
      // horizontal walls' length.
      Line(kSolid, 2, 0, 2, 2);
      break;
    case 2:
      Habit("trapezoid");
      Line(kSolid, 0, 0, 4, 0);
      Line(kSolid, 4, 0, 3, 2);
      Line(kSolid, 3, 2, 1, 2);
      Line(kSolid, 1, 2, 0, 0);
      break;
    case 3:
      Habit("five-sided room");
      Line(kSolid, 0, 0, 4, 0);
      Line(kSolid, 4, 0, 4, 2);
      Line(kSolid, 4, 2, 2, 3);
      Line(kSolid, 2, 3, 0, 2);
      Line(kSolid, 0, 2, 0, 0);
      break;
    case 4:
      Habit("outline traced twice");
      Rectangle(kSolid, 0, 0, 3, 2);
      // Traces the same walls from the opposite corner, so the copies come in another order.
      Rectangle(kSolid, 3, 2, 0, 0);
      if (random_.Chance(50)) Line(kDivision, 1, 0, 1, 2);
      break;
    default:
      Habit("stray solid line");
      Line(kSolid, 0, 0, 2, 1);
      break;
  }
}

// ---- perturbation of ends

bool SameHostPoint(double x1, double y1, double x2, double y2) { return x1 == x2 && y1 == y2; }

// Whether (x, y) lies on the line's interior (exact: the drawings are on a grid).
bool OnInterior(const CPlanLine& l, double x, double y) {
  // Leaves out the ends, so that MovableEnds counts a line as either ending at a point or passing
  // through it. A zero-length line has no interior at all.
  if (SameHostPoint(l.x1, l.y1, x, y) || SameHostPoint(l.x2, l.y2, x, y)) return false;
  // Zero means the point is on the line's infinite extension; the range check below then limits it
  // to the segment. For (0, 0) to (4000, 0), the point (2000, 0) passes both and (5000, 0) fails
  // the second.
  const double cross = (l.x2 - l.x1) * (y - l.y1) - (l.y2 - l.y1) * (x - l.x1);
  if (cross != 0.0) return false;
  return std::min(l.x1, l.x2) <= x && x <= std::max(l.x1, l.x2) && std::min(l.y1, l.y2) <= y &&
         y <= std::max(l.y1, l.y2);
}

// Names an end by its line's index, which fits the drawn and the seen list alike. The last flag is
// false where a collinear line goes on beyond the point.
struct CEnd {
  std::size_t line;
  bool first;
  bool mayOvershoot;
};

// An axis-parallel end whose meeting still holds every other line there together when it moves:
// another line passes through the point, or two others end there.
std::vector<CEnd> MovableEnds(const std::vector<CPlanLine>& lines) {
  std::vector<CEnd> ends;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const CPlanLine& s = lines[i];
    // The two comparisons are equal when both coordinates differ or neither does, which also drops
    // most turned lines.
    if ((s.x1 != s.x2) == (s.y1 != s.y2)) continue;  // oblique or a point
    for (bool first : {true, false}) {
      const double x = first ? s.x1 : s.x2, y = first ? s.y1 : s.y2;
      int passing = 0, ending = 0;
      bool continued = false, overlapped = false;
      for (std::size_t j = 0; j < lines.size(); ++j) {
        const CPlanLine& o = lines[j];
        if (j == i || SameHostPoint(o.x1, o.y1, o.x2, o.y2)) continue;
        const bool endsHere = SameHostPoint(o.x1, o.y1, x, y) || SameHostPoint(o.x2, o.y2, x, y);
        const bool passes = OnInterior(o, x, y);
        if (!endsHere && !passes) continue;
        (endsHere ? ending : passing) += 1;
        // Lines in another direction need no further check. A parallel one that touches the point
        // must be collinear.
        if (s.x1 == s.x2 ? o.x1 != o.x2 : o.y1 != o.y2) continue;
        // A collinear line over the segment itself would hold the moved end: not movable.
        const double ox = first ? s.x2 : s.x1, oy = first ? s.y2 : s.y1;
        // One host unit from the end towards the segment's other end: x = 4000 with ox = 0 gives
        // 3999. If the other line covers that point, it lies over this segment.
        const double stepX = x + (ox > x) - (ox < x), stepY = y + (oy > y) - (oy < y);
        overlapped = overlapped || OnInterior(o, stepX, stepY) || OnInterior(s, o.x1, o.y1) ||
                     OnInterior(s, o.x2, o.y2);
        continued = true;
      }
      if (overlapped) continue;
      // A wall passed by a T-junction still holds when the end moves away. At a plain corner the
      // one other line would be left with a free end, so ending == 1 is not enough.
      if (passing >= 1 || ending >= 2) ends.push_back(CEnd{i, first, !continued});
    }
  }
  return ends;
}

void MoveEnd(CPlanLine& line, bool first, double by) {
  // The direction from the first end to the second, as signs. For (0, 0) to (3000, 0), by = 6
  // moves the second end to 3006 or the first to -6; by = -6 gives 2994 or 6.
  const double dx = line.x2 == line.x1 ? 0.0 : (line.x2 > line.x1 ? 1.0 : -1.0);
  const double dy = line.y2 == line.y1 ? 0.0 : (line.y2 > line.y1 ? 1.0 : -1.0);
  // A positive `by` runs past the meeting point, a negative one stops short of it.
  if (first) {
    line.x1 -= dx * by;
    line.y1 -= dy * by;
  } else {
    line.x2 += dx * by;
    line.y2 += dy * by;
  }
}

// Moves up to two ends off their meeting points, far apart from each other.
void Perturb(CRandom& random, std::vector<CPlanLine>& drawn, std::vector<CPlanLine>& seen,
             std::vector<std::string>& habits) {
  // Found once, before any end moves, because the test for meeting points compares coordinates
  // exactly.
  std::vector<CEnd> ends = MovableEnds(drawn);
  std::vector<std::pair<double, double>> moved;
  const int count = std::min(random.Between(0, 2), static_cast<int>(ends.size()));
  for (int n = 0; n < count; ++n) {
    const CEnd end =
        ends[static_cast<std::size_t>(random.Between(0, static_cast<int>(ends.size()) - 1))];
    CPlanLine& line = drawn[end.line];
    // Copied before the move, so that moved holds the meeting point and not the shifted end.
    const double x = end.first ? line.x1 : line.x2, y = end.first ? line.y1 : line.y2;
    // Near means less than two grid steps in both directions. This also rejects an end picked a
    // second time; the try is used up, so fewer than count ends may move.
    const bool near = std::any_of(moved.begin(), moved.end(), [&](const auto& p) {
      return std::fabs(p.first - x) < 2 * kGrid && std::fabs(p.second - y) < 2 * kGrid;
    });
    if (near) continue;
    moved.emplace_back(x, y);
    const bool within = random.Chance(65);
    const bool overshoot = end.mayOvershoot && random.Chance(50);
    const double by = within ? random.Pick(kWithin) : random.Pick(kBeyond);
    habits.push_back(std::string(overshoot ? "overshoot" : "undershoot") +
                     (within ? " within the tolerance" : " beyond the tolerance"));
    MoveEnd(line, end.first, overshoot ? by : -by);
    // Within the tolerance only the drawn line changes and the seen one keeps the exact meeting:
    // with by = 6, one ends at 6006, the other at 6000. Beyond it the gap or overrun is real and
    // must be in both.
    if (!within) MoveEnd(seen[end.line], end.first, overshoot ? by : -by);
  }
}

void Shuffle(CRandom& random, std::vector<CPlanLine>& drawn, std::vector<CPlanLine>& seen) {
  if (random.Chance(30)) {
    for (std::size_t i = drawn.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(random.Between(0, static_cast<int>(i) - 1));
      std::swap(drawn[i - 1], drawn[j]);
      // Both lists take the same swap, so index i still means the same line in each; the reversal
      // below keeps to that too.
      std::swap(seen[i - 1], seen[j]);
    }
  }
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (!random.Chance(35)) continue;
    for (CPlanLine* line : {&drawn[i], &seen[i]}) {
      std::swap(line->x1, line->x2);
      std::swap(line->y1, line->y2);
    }
  }
}

void AddComponent(CComponent& component, CRandom& random) {
  // Repeated case labels are weights: of the 13 values a divided room takes three, a triangle two
  // and each other kind one.
  switch (random.Between(0, 12)) {
    case 0:
    case 1:
    case 2: component.DividedRoom(); break;
    case 3: component.SeparateRooms(); break;
    case 4: component.Courtyard(); break;
    case 5:
    case 6: component.TriangleBay(); break;
    case 7: component.LShape(); break;
    case 8: component.DuplicatedWall(); break;
    case 9: component.TurnedRoom(); break;
    case 10: component.TurnedLHouse(); break;
    case 11: component.SiteInTriangles(); break;
    default: component.Fault(); break;
  }
}

void AddLayer(CRandom& random, CFaceCase& faceCase, int layer) {
  std::vector<CPlanLine> lines;
  const int components = random.Between(1, 3);
  for (int c = 0; c < components; ++c) {
    // Origins 14 grid units apart keep the components from touching, so a wider shape needs a
    // larger step. A new component for each turn starts with no lines.
    CComponent component(random, faceCase, layer, 14.0 * c, random.Between(0, 3));
    AddComponent(component, random);
    lines.insert(lines.end(), component.lines.begin(), component.lines.end());
  }
  if (random.Chance(10)) {
    faceCase.habits.push_back("zero-length segment");
    lines.push_back(CPlanLine{layer, kSolid, 500.0, 500.0, 500.0, 500.0});
  }
  // The copy must be made before Perturb, which treats both lists as equal and changes the seen
  // one only for moves beyond the tolerance.
  std::vector<CPlanLine> seen = lines;
  Perturb(random, lines, seen, faceCase.habits);
  Shuffle(random, lines, seen);
  faceCase.drawn.lines.insert(faceCase.drawn.lines.end(), lines.begin(), lines.end());
  faceCase.seen.lines.insert(faceCase.seen.lines.end(), seen.begin(), seen.end());
}

}  // namespace

CFaceCase RandomFaceCase(std::uint64_t seed) {
  CRandom random(seed);
  CFaceCase faceCase;
  const int layers = random.Between(1, 3);
  // Starting at 13 at most, three consecutive layers reach no further than 15.
  int layer = random.Between(0, 13);
  for (int n = 0; n < layers; ++n, layer += 1) {
    if (n > 0) faceCase.habits.push_back("next layer");
    AddLayer(random, faceCase, layer);
  }
  return faceCase;
}

std::string HabitsText(const CFaceCase& faceCase) {
  std::string text;
  // Joins the habits in the order they were added, with the separator before each but the first; a
  // case without habits gives an empty text.
  for (const std::string& habit : faceCase.habits) text += (text.empty() ? "" : "; ") + habit;
  return text;
}

}  // namespace qx::oracle
