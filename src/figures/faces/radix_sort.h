#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "parallel/ordered_ranges.h"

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
    std::stable_sort(items.begin(), items.end(), less);
  }
}

namespace radix {

// Buckets of the in-place sort up to this many items are sorted from the lowest digit through a
// buffer of that size, which costs little memory; below the second bound a comparison sort is
// faster than either.
constexpr std::size_t kBufferedUpTo = std::size_t{1} << 18;
constexpr std::size_t kComparedBelow = 256;

// Sorts [first, last), at most kBufferedUpTo items, by the 128-bit key `key(item, w)` (word 1 the
// more significant), a digit at a time from the lowest, through `buffer`.
template <class T, class Key>
void BufferedSort(T* first, T* last, Key key, std::vector<T>& buffer) {
  const auto n = static_cast<std::size_t>(last - first);
  std::array<std::uint64_t, 2> differs{};
  for (T* i = first; i != last; ++i) {
    for (std::size_t w = 0; w < 2; ++w) differs[w] |= key(*i, w) ^ key(*first, w);
  }
  std::vector<CDigit> passes;
  for (std::size_t w = 0; w < 2; ++w) {
    for (std::size_t d = 0; d < kDigits; ++d) {
      const auto shift = static_cast<unsigned>(d * kBits);
      if (((differs[w] >> shift) & kMask) != 0) passes.push_back({w, shift});
    }
  }
  buffer.resize(std::max(buffer.size(), n));
  T* from = first;
  T* to = buffer.data();
  std::vector<std::uint32_t> count(std::size_t{1} << kBits);
  for (const CDigit& pass : passes) {
    std::fill(count.begin(), count.end(), 0);
    for (T* i = from; i != from + n; ++i) ++count[(key(*i, pass.word) >> pass.shift) & kMask];
    std::uint32_t sum = 0;
    for (std::uint32_t& c : count) sum += std::exchange(c, sum);
    for (T* i = from; i != from + n; ++i) {
      to[count[(key(*i, pass.word) >> pass.shift) & kMask]++] = *i;
    }
    std::swap(from, to);
  }
  if (from != first) std::copy(from, from + n, first);
}

// Sorts [first, last) in place by the 16 bytes of `key(item, w)` (word 1, then word 0), from byte
// `digit` on (0 the most significant), a byte at a time from the top: items are swapped into
// their buckets, so no copy of them is made but of a small bucket's.
template <class T, class Key, class Less>
void InPlaceSort(T* first, T* last, unsigned digit, Key key, Less less, std::vector<T>& buffer) {
  constexpr unsigned kLastDigit = 16;
  auto byteOf = [&](const T& item, unsigned d) {
    return static_cast<std::size_t>((key(item, d < 8 ? 1 : 0) >> (56 - 8 * (d % 8))) & 0xff);
  };
  // The first byte in which some item differs from the first one: bytes all items share take
  // no pass of their own.
  auto firstVarying = [&]() {
    std::uint64_t high = 0, low = 0;
    for (T* i = first; i != last; ++i) {
      high |= key(*i, 1) ^ key(*first, 1);
      low |= key(*i, 0) ^ key(*first, 0);
    }
    if (high != 0) return static_cast<unsigned>(__builtin_clzll(high) / 8);
    return low != 0 ? 8 + static_cast<unsigned>(__builtin_clzll(low) / 8) : kLastDigit;
  };
  std::array<std::size_t, 256> count{};
  while (digit < kLastDigit) {
    const auto n = static_cast<std::size_t>(last - first);
    if (n < kComparedBelow) {
      std::sort(first, last, less);
      return;
    }
    if (n <= kBufferedUpTo) {
      BufferedSort(first, last, key, buffer);
      return;
    }
    count.fill(0);
    for (T* i = first; i != last; ++i) ++count[byteOf(*i, digit)];
    if (count[byteOf(*first, digit)] == n) {
      digit = std::max(digit + 1, firstVarying());
      continue;
    }
    std::array<std::size_t, 257> begin{};
    for (std::size_t b = 0; b < 256; ++b) begin[b + 1] = begin[b] + count[b];
    std::array<std::size_t, 256> next{};
    std::copy(begin.begin(), begin.end() - 1, next.begin());
    for (std::size_t b = 0; b < 256; ++b) {
      while (next[b] < begin[b + 1]) {
        const std::size_t to = byteOf(first[next[b]], digit);
        if (to == b) {
          ++next[b];
        } else {
          std::swap(first[next[b]], first[next[to]++]);
        }
      }
    }
    for (std::size_t b = 0; b < 256; ++b) {
      if (begin[b + 1] - begin[b] > 1) {
        InPlaceSort(first + begin[b], first + begin[b + 1], digit + 1, key, less, buffer);
      }
    }
    return;
  }
}

// Lists from kSideBySideFrom to kSideBySideUpTo items are sorted on several threads: the parts'
// own buffers together take at most the list's size again, which is small beside a layer of
// that size; a longer list, where the recognition is at its peak of memory, is sorted in place
// on one thread.
constexpr std::size_t kSideBySideFrom = std::size_t{1} << 16;
constexpr std::size_t kSideBySideUpTo = std::size_t{1} << 20;

// Sorts `items` as InPlaceSort does, on up to `threads` threads (at most 255): the items are
// parted in place by keys taken from a sample, equal items always in one part, and the parts are
// sorted side by side.
template <class T, class Key, class Less>
void SortSideBySide(std::vector<T>& items, Key key, Less less, unsigned threads) {
  const std::size_t parts = std::min(threads, 255u);
  const std::size_t n = items.size();
  std::vector<T> sample;
  for (std::size_t i = 0; i < n; i += std::max<std::size_t>(1, n / (parts * 64))) {
    sample.push_back(items[i]);
  }
  std::sort(sample.begin(), sample.end(), less);
  std::vector<T> splitters;
  for (std::size_t p = 1; p < parts; ++p) splitters.push_back(sample[p * sample.size() / parts]);
  std::vector<std::uint8_t> part(n);
  ForRanges(n, std::size_t{1} << 16, threads, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      part[i] = static_cast<std::uint8_t>(
          std::upper_bound(splitters.begin(), splitters.end(), items[i], less) - splitters.begin());
    }
  });
  std::vector<std::size_t> begin(parts + 1, 0);
  for (std::uint8_t p : part) ++begin[p + 1];
  for (std::size_t p = 0; p < parts; ++p) begin[p + 1] += begin[p];
  std::vector<std::size_t> next(begin.begin(), begin.end() - 1);
  for (std::size_t p = 0; p < parts; ++p) {
    while (next[p] < begin[p + 1]) {
      const std::size_t to = part[next[p]];
      if (to == p) {
        ++next[p];
      } else {
        std::swap(items[next[p]], items[next[to]]);
        std::swap(part[next[p]], part[next[to]++]);
      }
    }
  }
  part = std::vector<std::uint8_t>();
  ForRanges(parts, 1, threads, [&](std::size_t first, std::size_t last) {
    std::vector<T> buffer;
    for (std::size_t p = first; p < last; ++p) {
      if (begin[p + 1] - begin[p] > 1) {
        InPlaceSort(items.data() + begin[p], items.data() + begin[p + 1], 0, key, less, buffer);
      }
    }
  });
}

}  // namespace radix

// Sorts `items` by `at(item)`, a point, in PointLess order; equal points in no particular order.
// In place: the items are the recognition's largest array where it is at its peak of memory.
template <class T, class At>
void SortByPoint(std::vector<T>& items, At at, unsigned threads = 1) {
  auto less = [&](const T& l, const T& r) {
    return at(l).x < at(r).x || (at(l).x == at(r).x && at(l).y < at(r).y);
  };
  if (items.size() < kRadixSortFrom) {
    std::stable_sort(items.begin(), items.end(), less);
    return;
  }
  auto key = [&](const T& item, std::size_t w) {
    return w == 0 ? OrderedBits(at(item).y) : OrderedBits(at(item).x);
  };
  if (threads > 1 && items.size() >= radix::kSideBySideFrom &&
      items.size() <= radix::kSideBySideUpTo) {
    radix::SortSideBySide(items, key, less, threads);
    return;
  }
  std::vector<T> buffer;
  radix::InPlaceSort(items.data(), items.data() + items.size(), 0, key, less, buffer);
}

}  // namespace qx::faces
