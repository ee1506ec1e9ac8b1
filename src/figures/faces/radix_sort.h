#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qx::faces {

// The bits of a double as an unsigned integer in the order of the doubles, -0 with 0: negative
// numbers have every bit flipped, the others the sign bit set.
inline std::uint64_t OrderedBits(double value) {
  const double zeroMerged = value + 0.0;  // -0.0 + 0.0 is +0.0
  std::uint64_t bits = 0;
  std::memcpy(&bits, &zeroMerged, sizeof bits);
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// Below this many items a comparison sort is faster than the passes over the counts.
constexpr std::size_t kRadixSortFrom = 2048;

namespace radix {

constexpr unsigned kBits = 11;  // per digit; 2048 counts stay in the first-level cache
constexpr std::size_t kDigits = (64 + kBits - 1) / kBits;
constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;

struct CDigit {
  std::size_t word;
  unsigned shift;
};

// The digits in which the key of some item of every `stride` differs from the first item's.
template <std::size_t Words, class T, class Key>
std::vector<CDigit> VaryingDigits(const std::vector<T>& items, Key key, std::size_t stride) {
  std::array<std::uint64_t, Words> differs{};
  std::array<std::uint64_t, Words> first{};
  for (std::size_t w = 0; w < Words; ++w) first[w] = key(items.front(), w);
  for (std::size_t i = 0; i < items.size(); i += stride) {
    for (std::size_t w = 0; w < Words; ++w) differs[w] |= key(items[i], w) ^ first[w];
  }
  std::vector<CDigit> digits;
  for (std::size_t w = 0; w < Words; ++w) {
    for (std::size_t d = 0; d < kDigits; ++d) {
      const auto shift = static_cast<unsigned>(d * kBits);
      if (((differs[w] >> shift) & kMask) != 0) digits.push_back({w, shift});
    }
  }
  return digits;
}

// Sorts `items` stably by the key of `Words` 64-bit words `key(item, w)`, word 0 the least
// significant, a digit at a time from the lowest.  A digit every item shares takes no pass:
// counting it would only wait on the same counter again and again.
template <std::size_t Words, class T, class Key>
void RadixSort(std::vector<T>& items, Key key) {
  const std::vector<CDigit> passes = VaryingDigits<Words>(items, key, 1);
  if (passes.empty()) return;
  std::vector<std::uint32_t> counts(passes.size() << kBits, 0);
  for (const T& item : items) {
    std::array<std::uint64_t, Words> k;
    for (std::size_t w = 0; w < Words; ++w) k[w] = key(item, w);
    for (std::size_t p = 0; p < passes.size(); ++p) {
      ++counts[(p << kBits) + ((k[passes[p].word] >> passes[p].shift) & kMask)];
    }
  }
  std::vector<T> other(items.size());
  for (std::size_t p = 0; p < passes.size(); ++p) {
    std::uint32_t* count = counts.data() + (p << kBits);
    std::uint32_t sum = 0;
    for (std::size_t c = 0; c <= kMask; ++c) {
      const std::uint32_t here = count[c];
      count[c] = sum;
      sum += here;
    }
    const std::size_t w = passes[p].word;
    const unsigned shift = passes[p].shift;
    for (const T& item : items) other[count[(key(item, w) >> shift) & kMask]++] = item;
    items.swap(other);
  }
}

}  // namespace radix

// Sorts `items` stably by the 64-bit key `key(item)`; small counts by a stable comparison sort,
// which gives the same order.
template <class T, class Key>
void StableSortByKey(std::vector<T>& items, Key key) {
  if (items.size() < kRadixSortFrom) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const T& l, const T& r) { return key(l) < key(r); });
    return;
  }
  radix::RadixSort<1>(items, [&](const T& item, std::size_t) { return key(item); });
}

// Sorts `items` by `less`, which orders as the pair of 64-bit keys `high(item)`, then `low(item)`
// do; equal items in no particular order.  Keys that differ in few digits take few values, which
// a comparison sort orders with branches the processor foresees, faster than passes over all the
// items.
template <class T, class Less, class High, class Low>
void SortByKeys(std::vector<T>& items, Less less, High high, Low low) {
  auto key = [&](const T& item, std::size_t w) { return w == 0 ? low(item) : high(item); };
  // A sample tells; the sort itself does not depend on it.
  if (items.size() >= kRadixSortFrom && radix::VaryingDigits<2>(items, key, 61).size() >= 3) {
    radix::RadixSort<2>(items, key);
  } else {
    std::sort(items.begin(), items.end(), less);
  }
}

// Sorts `items` by `at(item)`, a point, in PointLess order; equal points in no particular order.
template <class T, class At>
void SortByPoint(std::vector<T>& items, At at) {
  SortByKeys(
      items,
      [&](const T& l, const T& r) {
        return at(l).x < at(r).x || (at(l).x == at(r).x && at(l).y < at(r).y);
      },
      [&](const T& item) { return OrderedBits(at(item).x); },
      [&](const T& item) { return OrderedBits(at(item).y); });
}

}  // namespace qx::faces
