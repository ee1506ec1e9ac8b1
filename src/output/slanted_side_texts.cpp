#include "output/slanted_side_texts.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace qx {
namespace {

struct CVector {
  double x = 0.0;
  double y = 0.0;
};

CVector Mark(const CHostPoint& p) { return {p.x, p.y}; }
CVector Between(CVector from, CVector to) { return {to.x - from.x, to.y - from.y}; }
CVector Midpoint(CVector p, CVector q) { return {(p.x + q.x) * 0.5, (p.y + q.y) * 0.5}; }
double Dot(CVector u, CVector v) { return u.x * v.x + u.y * v.y; }

CVector Unit(CVector v) {
  const double length = std::sqrt(Dot(v, v));
  if (length == 0.0) return {1.0, 0.0};
  return {v.x / length, v.y / length};
}

CVector Moved(CVector p, CVector unit, double distance) {
  return {unit.x * distance + p.x, unit.y * distance + p.y};
}

// A text reads left to right, or upwards; a direction whose other component would print as
// zero is written as the plain horizontal or vertical form.
CVector ReadingDirection(CVector from, CVector to) {
  CVector d = Unit(Between(from, to));
  if (d.x < 0.0 || (d.x == 0.0 && d.y < 0.0)) d = {-d.x, -d.y};
  if (std::fabs(d.y) * 100 < 5e-7) return {100.0, 0.0};
  if (std::fabs(d.x) * 100 < 5e-7) return {0.0, 100.0};
  return {d.x * 100, d.y * 100};
}

// The unit normal of the line from p to q on the side of `inside`.
CVector InwardNormal(CVector p, CVector q, CVector inside) {
  const CVector d = Unit(Between(p, q));
  const CVector normal{-d.y, d.x};
  if (Dot(normal, Between(Midpoint(p, q), inside)) >= 0.0) return normal;
  return {-normal.x, -normal.y};
}

// As with axis-parallel sides, the sides that face down or right get the near colour.
bool FacesDownOrRight(CVector inwardNormal) { return inwardNormal.x < 0.0 || inwardNormal.y > 0.0; }

void AddTextAlong(COutputLines& lines, CVector p, CVector q, CVector at, const std::string& text) {
  const CVector direction = ReadingDirection(p, q);
  AddDirectedTextLine(lines, at.x, at.y, direction.x, direction.y, text);
}

// The side's text at its midpoint, moved towards the inside.
void AddSideText(COutputLines& lines, const CAreaRow& row, CVector p, CVector q,
                 const std::string& text, std::int32_t inward, bool onlyNearSides) {
  const CVector normal = InwardNormal(p, q, {row.centreX, row.centreY});
  const bool near = FacesDownOrRight(normal);
  if (!near && onlyNearSides) return;
  lines.Add(near ? kNearSideColour : kFarSideColour);
  AddTextAlong(lines, p, q, Moved(Midpoint(p, q), normal, inward), text);
}

void AddLine(COutputLines& lines, CVector from, CVector to) {
  AddSegmentLine(lines, from.x, from.y, to.x, to.y);
}

// The height from the apex to its foot, and the base's line on to the foot when the foot lies
// beyond one of the base's ends.
void AddHeightLines(COutputLines& lines, const CBaseAndHeightMarks& marks) {
  const CVector a = Mark(marks.baseStart);
  const CVector b = Mark(marks.baseEnd);
  const CVector foot = Mark(marks.foot);
  lines.Add(kGuideLineType);
  AddLine(lines, Mark(marks.apex), foot);
  const double along = Dot(Between(a, foot), Between(a, b));
  if (along < 0.0) AddLine(lines, a, foot);
  if (along > Dot(Between(a, b), Between(a, b))) AddLine(lines, b, foot);
  lines.Add(kSolidLineType);
}

// Beside the height, on the side of the larger part of the base, where there is more room.
void AddHeightText(COutputLines& lines, const std::string& height, const CBaseAndHeightMarks& marks,
                   std::int32_t inward) {
  const CVector a = Mark(marks.baseStart);
  const CVector b = Mark(marks.baseEnd);
  const CVector apex = Mark(marks.apex);
  const CVector foot = Mark(marks.foot);
  const CVector towards =
      Dot(Between(foot, a), Between(foot, a)) > Dot(Between(foot, b), Between(foot, b)) ? a : b;
  const CVector aside = Unit(Between(foot, towards));
  lines.Add(kNearSideColour);
  AddTextAlong(lines, apex, foot, Moved(Midpoint(apex, foot), aside, inward), height);
}

}  // namespace

void AppendBaseAndHeight(COutputLines& lines, const CAreaRow& row, const CSideLengthTexts& texts,
                         const CBaseAndHeightMarks& marks, std::int32_t inward) {
  AddSideText(lines, row, Mark(marks.baseStart), Mark(marks.baseEnd), texts.x, inward, false);
  AddHeightLines(lines, marks);
  AddHeightText(lines, texts.y, marks, inward);
}

void AppendTurnedSides(COutputLines& lines, const CAreaRow& row, const CSideLengthTexts& texts,
                       const CTurnedSideMarks& marks, std::int32_t inward, bool onlyNearSides) {
  const CVector second = Mark(marks.second);
  AddSideText(lines, row, Mark(marks.first), second, texts.x, inward, onlyNearSides);
  AddSideText(lines, row, second, Mark(marks.third), texts.y, inward, onlyNearSides);
}

}  // namespace qx
