#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/drawing_generator.h"

namespace qx::oracle {

// A seeded drawing of the faces recognition's habits and faults, twice: as the user drew it
// (ends off a line by a few host units, either side of the gap tolerance) and as the
// recognition should see it once gaps within the tolerance are closed, which is what the oracle
// gets.  Both plans hold the same lines in the same order.
struct CFaceCase {
  test::CPlan drawn;
  test::CPlan seen;
  std::vector<std::string> habits;  // what was drawn, for messages
};

// One to three layers of one to three components each; the same seed gives the same case on
// every platform.  Gap tolerance 10 host units.
CFaceCase RandomFaceCase(std::uint64_t seed);

// The habits, by name, in the order RandomFaceCase picks from.
std::string HabitsText(const CFaceCase& faceCase);

}  // namespace qx::oracle
