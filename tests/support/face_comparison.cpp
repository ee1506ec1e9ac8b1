#include "support/face_comparison.h"

#include <cmath>
#include <sstream>

#include "oracles/face_oracle.h"
#include "oracles/oracle_figures.h"

namespace qx::oracle {
namespace {

constexpr double kSameCoordinate = 1e-9;

std::string HostText(double readerValue) {
  std::ostringstream text;
  text << readerValue * 1000.0;
  return text.str();
}

// Positions of the marked lines in the layer's list; both are in file order.
std::vector<std::size_t> MarkedPositions(const CSegmentList& marked, const CSegmentList& layer) {
  std::vector<std::size_t> positions;
  std::size_t next = 0;
  for (const CSegment& m : marked) {
    while (next < layer.size() &&
           !(layer[next].p1 == m.p1 && layer[next].p2 == m.p2 && layer[next].kind == m.kind)) {
      ++next;
    }
    positions.push_back(next++);
  }
  return positions;
}

}  // namespace

std::string Describe(const CSegment& s) {
  return std::string(s.kind == kSolid ? "solid " : "division ") + HostText(s.p2.x) + "," +
         HostText(s.p2.y) + " " + HostText(s.p1.x) + "," + HostText(s.p1.y);
}

std::string Describe(const CLayerRecognition& r) {
  static const char* const problems[] = {
      "none", "unused lines", "open outline", "ambiguous outline", "bad face", "too many pieces"};
  std::string text = std::string("problem ") + problems[static_cast<int>(r.problem)];
  for (const CFigure& f : r.figures) {
    static const char* const shapes[] = {"triangle", "rectangle", "general triangle",
                                         "turned rectangle"};
    text += std::string("\n    ") + shapes[static_cast<int>(f.shape)];
    for (std::size_t k = 0; k < f.SideCount(); ++k) {
      text += " (" + HostText(f.corners[k].x) + "," + HostText(f.corners[k].y) + ")";
      text += f.solid[k] ? "s" : "d";
    }
  }
  for (const CSegment& s : r.markedLines) text += "\n    marked " + Describe(s);
  return text;
}

bool Near(const CDPoint& a, const CDPoint& b) {
  return std::fabs(a.x - b.x) <= kSameCoordinate && std::fabs(a.y - b.y) <= kSameCoordinate;
}

double Total(const CLayerRecognition& r) {
  double total = 0.0;
  for (const CFigure& f : r.figures) total += ClockwiseArea(f);
  return total;
}

// The oracle refuses a face that is neither a triangle nor a rectangle, as the recognition
// does with settings line 16 at 0.
CFaceOptions Undivided(double gapTolerance) {
  CFaceOptions options;
  options.gapTolerance = gapTolerance;
  options.autoDivision = false;
  return options;
}

// What the recognition made of the layer as drawn against what the oracle made of it as the
// recognition should see it.  Marked lines compare by position, since gaps the recognition
// closes make the segments as read differ from the oracle's.
::testing::AssertionResult SameRecognition(const CSegmentList& drawn, const CSegmentList& seen,
                                           const CFaceOptions& options, bool sameMarks) {
  const CLayerRecognition actual = RecognizeFaces(drawn, options);
  const CLayerRecognition expected = OracleRecognition(seen);
  bool same = actual.problem == expected.problem &&
              actual.figures.size() == expected.figures.size() &&
              (!sameMarks || MarkedPositions(actual.markedLines, drawn) ==
                                 MarkedPositions(expected.markedLines, seen));
  for (std::size_t i = 0; same && i < actual.figures.size(); ++i) {
    same = SameFigure(actual.figures[i], expected.figures[i]);
  }
  same = same && std::fabs(Total(actual) - Total(expected)) <= 1e-9 * (1.0 + Total(expected));
  if (same) return ::testing::AssertionSuccess();
  std::string text = "\n  drawn:";
  for (const CSegment& s : drawn) text += "\n    " + Describe(s);
  return ::testing::AssertionFailure()
         << text << "\n  recognition: " << Describe(actual) << "\n  oracle: " << Describe(expected);
}

}  // namespace qx::oracle
