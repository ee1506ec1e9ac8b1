// The faces recognition against the GEOS oracle on fuzzed small drawings: the same problem, the
// same marked lines, the same figures in the same order within 1e-9.
//
// Input: two bytes per segment, big-endian: bit 15 the kind (0 solid, 1 division), then the
// first end's x and y and the second end's x and y in three bits each, in reader units.  On
// this grid no end comes within the gap tolerance of a line it does not meet, nor within 0.001
// of an oblique line it is not on, so the oracle needs no gap closing.
#include <cmath>
#include <stdexcept>
#include <string>

#include "figures/faces/face_recognition.h"
#include "fuzz_support.h"
#include "oracles/face_oracle.h"

namespace {

using qx::CFigure;
using qx::CLayerRecognition;
using qx::CSegment;
using qx::CSegmentList;

constexpr std::size_t kMaxSegments = 24;

CSegment SegmentOf(unsigned bits) {
  CSegment s;
  s.kind = (bits >> 15) & 1u ? qx::kDivision : qx::kSolid;
  s.p2 = qx::CDPoint((bits >> 9) & 7u, (bits >> 12) & 7u);
  s.p1 = qx::CDPoint((bits >> 3) & 7u, (bits >> 6) & 7u);
  s.direction = s.p1.x == s.p2.x   ? qx::kVertical
                : s.p1.y == s.p2.y ? qx::kHorizontal
                                   : qx::kOblique;
  return s;
}

std::string Describe(const CSegmentList& list) {
  std::string text;
  for (const CSegment& s : list) {
    text += (s.kind == qx::kSolid ? "s " : "d ") + std::to_string(s.p2.x) + "," +
            std::to_string(s.p2.y) + " " + std::to_string(s.p1.x) + "," + std::to_string(s.p1.y) +
            "; ";
  }
  return text;
}

std::string Describe(const CLayerRecognition& r) {
  std::string text = "problem " + std::to_string(static_cast<int>(r.problem)) + ", marked " +
                     Describe(r.markedLines) + "figures:";
  for (const CFigure& f : r.figures) {
    text += " [";
    for (std::size_t k = 0; k < f.SideCount(); ++k) {
      text += std::to_string(f.corners[k].x) + "," + std::to_string(f.corners[k].y) + " ";
    }
    text += "]";
  }
  return text;
}

bool SameSegments(const CSegmentList& a, const CSegmentList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!(a[i].p1 == b[i].p1) || !(a[i].p2 == b[i].p2) || a[i].kind != b[i].kind) return false;
  }
  return true;
}

bool SameFigures(const CLayerRecognition& a, const CLayerRecognition& b) {
  if (a.figures.size() != b.figures.size()) return false;
  for (std::size_t i = 0; i < a.figures.size(); ++i) {
    if (!qx::oracle::SameFigure(a.figures[i], b.figures[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size / 2 > kMaxSegments) return -1;
  CSegmentList segments;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    segments.push_back(SegmentOf(static_cast<unsigned>(data[i]) << 8 | data[i + 1]));
  }
  qx::CFaceOptions undivided;
  undivided.autoDivision = false;
  const CLayerRecognition actual = qx::RecognizeFaces(segments, undivided);
  // GEOS fails on some crossings of oblique lines (five segments suffice: it cannot node them).
  // Such a drawing has no oracle to compare with; the recognition has run on it all the same,
  // under the sanitizers, and is kept out of the corpus.
  CLayerRecognition expected;
  try {
    expected = qx::oracle::OracleRecognition(segments);
  } catch (const std::runtime_error&) {
    return -1;
  }
  const std::string detail = "drawing " + Describe(segments) +
                             "\n  recognition: " + Describe(actual) +
                             "\n  oracle: " + Describe(expected);
  QX_FUZZ_REQUIRE(actual.problem == expected.problem, detail);
  QX_FUZZ_REQUIRE(SameSegments(actual.markedLines, expected.markedLines), detail);
  QX_FUZZ_REQUIRE(SameFigures(actual, expected), detail);
  // Division changes only the layers whose faces it divides, and only into figures.
  const CLayerRecognition divided = qx::RecognizeFaces(segments, qx::CFaceOptions{});
  if (actual.problem != qx::LayerProblem::kBadFace) {
    QX_FUZZ_REQUIRE(
        divided.problem == actual.problem && SameFigures(divided, actual) && divided.cuts.empty(),
        detail);
  } else {
    QX_FUZZ_REQUIRE(divided.Ok() || divided.problem == qx::LayerProblem::kBadFace, detail);
  }
  return 0;
}
