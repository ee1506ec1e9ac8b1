/*
 * Turns a drawing given in host units into the two forms tests need. PlanSegments and
 * PlanDivisionLines give the segments directly in reader units, while PlanLines and
 * PlanExchangeFile write the same lines as file text. Both start from the lines a CPlan collects
 * in order, so a search can be tested alone or through a whole run.
 */
#include "support/plan.h"

#include <algorithm>
#include <cstdio>

#include "numbers/rounding.h"

namespace qx::test {
namespace {

std::string NumberText(double value) {
  // The longest result of this format is 24 characters, such as a negative number with a
  // three-digit exponent, so 40 bytes hold it with its end mark.
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// The layer must be 0 to 15, as it indexes the table directly; 10 gives "a".
const char* LayerCode(int layer) {
  static const char* const codes[] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                      "8", "9", "a", "b", "c", "d", "e", "f"};
  return codes[layer];
}

// As the reader does it: the value times 0.001, rounded half up to 5 decimals.  The file
// holds the value in 17 significant digits, which read back as the same double.
double ReaderUnits(double hostValue) { return SnapHalfUp(hostValue * 0.001, 5); }

}  // namespace

CSegment ReaderSegment(const CPlanLine& line) {
  CSegment segment;
  segment.kind = line.kind;
  segment.p2 = CDPoint(ReaderUnits(line.y1), ReaderUnits(line.x1));
  segment.p1 = CDPoint(ReaderUnits(line.y2), ReaderUnits(line.x2));
  // Directions are taken from the rounded ends, so exact comparison works: host x values 100.001
  // and 100.004 both become 0.1 and the line is vertical. A line of no length counts as vertical
  // too, because x is tested first.
  if (segment.p1.x == segment.p2.x) {
    segment.direction = kVertical;
  } else if (segment.p1.y == segment.p2.y) {
    segment.direction = kHorizontal;
  } else {
    segment.direction = kOblique;
  }
  return segment;
}

CSegment ReaderSegment(std::int32_t kind, double x1, double y1, double x2, double y2) {
  return ReaderSegment(CPlanLine{0, kind, x1, y1, x2, y2});
}

// Returns the plan itself so that calls can be chained; their order is the file order.
CPlan& CPlan::Solid(int layer, double x1, double y1, double x2, double y2) {
  lines.push_back(CPlanLine{layer, kSolid, x1, y1, x2, y2});
  return *this;
}

CPlan& CPlan::Division(int layer, double x1, double y1, double x2, double y2) {
  lines.push_back(CPlanLine{layer, kDivision, x1, y1, x2, y2});
  return *this;
}

CPlan& CPlan::Solid(double x1, double y1, double x2, double y2) { return Solid(0, x1, y1, x2, y2); }

CPlan& CPlan::Division(double x1, double y1, double x2, double y2) {
  return Division(0, x1, y1, x2, y2);
}

CPlan& CPlan::Box(std::int32_t kind, double x0, double y0, double x1, double y1) {
  // Each line starts where the one before it ended, and the last returns to (x0, y0).
  lines.push_back(CPlanLine{0, kind, x0, y0, x1, y0});
  lines.push_back(CPlanLine{0, kind, x1, y0, x1, y1});
  lines.push_back(CPlanLine{0, kind, x1, y1, x0, y1});
  lines.push_back(CPlanLine{0, kind, x0, y1, x0, y0});
  return *this;
}

CSegmentList PlanSegments(const CPlan& plan, int layer) {
  CSegmentList segments;
  for (const CPlanLine& line : plan.lines) {
    if (line.layer == layer) segments.push_back(ReaderSegment(line));
  }
  return segments;
}

CSegmentList PlanDivisionLines(const CPlan& plan, int layer) {
  CSegmentList lines;
  for (const CPlanLine& line : plan.lines) {
    if (line.layer == layer && line.kind == kDivision) lines.push_back(ReaderSegment(line));
  }
  return lines;
}

std::vector<int> PlanLayers(const CPlan& plan) {
  std::vector<int> layers;
  for (const CPlanLine& line : plan.lines) layers.push_back(line.layer);
  // std::unique drops only neighbouring duplicates, so the layers must be sorted first.
  std::sort(layers.begin(), layers.end());
  layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
  return layers;
}

std::vector<std::string> PlanLines(const CPlan& plan) {
  std::vector<std::string> lines;
  // These starting values must match the "ly0" and "lt1" in the header of PlanExchangeFile, or the
  // first lines would be read on another layer or as another kind.
  int layer = 0;
  std::int32_t kind = kSolid;
  for (const CPlanLine& line : plan.lines) {
    // The assignment inside the call remembers the new layer, so the code is written once per
    // change: layers 0, 10, 10 give a single "lya", before the second line. The kind below works
    // the same way.
    if (line.layer != layer) lines.push_back(std::string("ly") + LayerCode(layer = line.layer));
    if (line.kind != kind) lines.push_back((kind = line.kind) == kSolid ? "lt1" : "lt2");
    lines.push_back(NumberText(line.x1) + " " + NumberText(line.y1) + " " + NumberText(line.x2) +
                    " " + NumberText(line.y2));
  }
  return lines;
}

std::string PlanExchangeFile(const CPlan& plan) {
  std::string text =
      "hq\r\n"
      "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n"
      "hcw 2 2.5 3 4 5 6 7 8 9 10\r\n"
      "hch 2 2.5 3 4 5 6 7 8 9 10\r\n"
      "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1\r\n"
      "hp1 -5000 0\r\n"
      "lg0\r\nly0\r\nlc1\r\nlt1\r\ncn1\r\n";
  for (const std::string& line : PlanLines(plan)) text += line + "\r\n";
  return text;
}

}  // namespace qx::test
