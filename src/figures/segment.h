#pragma once

#include <cstdint>
#include <vector>

#include "figures/point.h"

namespace qx {

// Direction codes are numbers, not an enumeration: the figure search adds and compares them.
constexpr double kVertical = -1.0;
constexpr double kHorizontal = 1.0;
constexpr double kOblique = 100.0;

constexpr std::int32_t kSolid = 1;
constexpr std::int32_t kDivision = 2;

// `mark` values set by recognition.
constexpr std::int32_t kAsRead = 0;
constexpr std::int32_t kJoined = 3;
constexpr std::int32_t kPiece = 4;
constexpr std::int32_t kSuperseded = 5;

struct CSegment {
  std::int32_t kind = 0;
  std::int32_t mark = 0;
  double direction = 0.0;
  CDPoint p1;  // the end a coordinate line gives second
  CDPoint p2;  // the end a coordinate line gives first
};

using CSegmentList = std::vector<CSegment>;

}  // namespace qx
