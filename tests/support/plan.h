#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "figures/segment.h"

namespace qx::test {

// One coordinate line as the host writes it: host units, first end then second end.
struct CPlanLine {
  int layer = 0;
  std::int32_t kind = kSolid;  // kSolid for line type "1", kDivision for any other
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
};

// A drawing in file order, as the host would hand it over: the one way tests draw.  Every
// coordinate is in host units, x before y, each line from its first end to its second.
struct CPlan {
  CPlan& Solid(int layer, double x1, double y1, double x2, double y2);
  CPlan& Division(int layer, double x1, double y1, double x2, double y2);
  // On layer 0.
  CPlan& Solid(double x1, double y1, double x2, double y2);
  CPlan& Division(double x1, double y1, double x2, double y2);
  // A closed rectangle of four lines on layer 0: bottom, right, top, left.
  CPlan& Box(std::int32_t kind, double x0, double y0, double x1, double y1);

  std::vector<CPlanLine> lines;
};

// The segment the reader files for one line: reader units (host units times 0.001, rounded half
// up to 5 decimals, as the reader rounds), p2 the first end, its direction from its ends.
CSegment ReaderSegment(const CPlanLine& line);
CSegment ReaderSegment(std::int32_t kind, double x1, double y1, double x2, double y2);

// The segments of one layer exactly as the reader files them (reader units, p2 the first end),
// all of them and the division lines alone.
CSegmentList PlanSegments(const CPlan& plan, int layer);
CSegmentList PlanDivisionLines(const CPlan& plan, int layer);
// The layers that hold at least one line, ascending.
std::vector<int> PlanLayers(const CPlan& plan);

// The plan's coordinate lines as the host writes them after a header that leaves layer 0 and
// line type 1 set: "x1 y1 x2 y2", and a "ly" or "lt" line before each change of layer or kind.
std::vector<std::string> PlanLines(const CPlan& plan);

// The plan as the bytes of "temp.txt", with the header lines the host writes.
std::string PlanExchangeFile(const CPlan& plan);

}  // namespace qx::test
