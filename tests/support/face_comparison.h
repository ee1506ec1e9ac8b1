#pragma once

#include <gtest/gtest.h>

#include <string>

#include "figures/faces/face_recognition.h"

namespace qx::oracle {

// The faces recognition against its oracle, for the tests that compare them.

// The segment, or what a recognition found, for a failure message (host units).
std::string Describe(const CSegment& s);
std::string Describe(const CLayerRecognition& r);
// Both coordinates within 1e-9 reader units.
bool Near(const CDPoint& a, const CDPoint& b);
// The area of the figures, in reader units squared.
double Total(const CLayerRecognition& r);
// The oracle refuses a face that is neither a triangle nor a rectangle, as the recognition
// does with settings line 16 at 0.
CFaceOptions Undivided(double gapTolerance = CFaceOptions{}.gapTolerance);
// What the recognition made of the layer as drawn against what the oracle made of it as the
// recognition should see it.  Marked lines compare by position, since gaps the recognition
// closes make the segments as read differ from the oracle's.
::testing::AssertionResult SameRecognition(const CSegmentList& drawn, const CSegmentList& seen,
                                           const CFaceOptions& options = Undivided(),
                                           bool sameMarks = true);

}  // namespace qx::oracle
