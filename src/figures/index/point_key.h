#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "figures/point.h"

namespace qx {

// A point as a hashable key with the meaning of exact point equality: -0.0 and 0.0 are one
// key, and a point with a NaN coordinate has none, since it equals no point, not even itself.
struct CPointKey {
  std::uint64_t y = 0;
  std::uint64_t x = 0;
};

inline bool operator==(const CPointKey& a, const CPointKey& b) { return a.y == b.y && a.x == b.x; }
inline bool operator!=(const CPointKey& a, const CPointKey& b) { return !(a == b); }
inline bool operator<(const CPointKey& a, const CPointKey& b) {
  return a.y < b.y || (a.y == b.y && a.x < b.x);
}

inline std::uint64_t CoordinateBits(double value) {
  const double zeroMerged = value + 0.0;  // -0.0 + 0.0 is +0.0
  std::uint64_t bits = 0;
  std::memcpy(&bits, &zeroMerged, sizeof bits);
  return bits;
}

inline bool HasKey(const CDPoint& point) { return !std::isnan(point.x) && !std::isnan(point.y); }

inline CPointKey KeyOf(const CDPoint& point) {
  return CPointKey{CoordinateBits(point.y), CoordinateBits(point.x)};
}

inline std::uint64_t Mix(std::uint64_t value) {
  value ^= value >> 33;
  value *= 0xff51afd7ed558ccdull;
  value ^= value >> 33;
  value *= 0xc4ceb9fe1a85ec53ull;
  return value ^ (value >> 33);
}

struct CPointKeyHash {
  std::uint64_t operator()(const CPointKey& key) const { return Mix(key.y ^ Mix(key.x)); }
};

// The two ends of a segment in either order, for "same ends" in the meaning of exact equality.
struct CEndsKey {
  CPointKey low;
  CPointKey high;
};

inline bool operator==(const CEndsKey& a, const CEndsKey& b) {
  return a.low == b.low && a.high == b.high;
}

inline CEndsKey EndsKeyOf(const CDPoint& a, const CDPoint& b) {
  const CPointKey ka = KeyOf(a), kb = KeyOf(b);
  return kb < ka ? CEndsKey{kb, ka} : CEndsKey{ka, kb};
}

struct CEndsKeyHash {
  std::uint64_t operator()(const CEndsKey& key) const {
    const CPointKeyHash hash;
    return Mix(hash(key.low) + 0x9E3779B97F4A7C15ull * hash(key.high));
  }
};

struct CWordHash {
  std::uint64_t operator()(std::uint64_t key) const { return Mix(key); }
};

}  // namespace qx
