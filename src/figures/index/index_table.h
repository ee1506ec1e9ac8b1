#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx {

// An open-addressing hash set of 32-bit indexes whose keys live elsewhere (a point array, the
// segment list): the caller hashes a key and compares through the index, so a slot is the
// index and 32 bits of the hash, and the table stays small enough for the cache.
class CIndexTable {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  void Reserve(std::size_t count) {
    // An empty table takes its final size at once instead of filling every smaller one.
    if (count_ == 0 && 2 * count > slots_.size()) {
      std::size_t capacity = slots_.empty() ? 64 : slots_.size();
      while (2 * count > capacity) capacity *= 2;
      slots_.assign(capacity, CSlot());
      mask_ = capacity - 1;
    }
    while (2 * count > slots_.size()) Grow();
  }

  // The stored index for which `matches(index)` holds among those filed with `hash`, or kNone.
  template <class Matches>
  std::uint32_t Find(std::uint64_t hash, Matches matches) const {
    if (count_ == 0) return kNone;
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
      const CSlot& s = slots_[slot];
      if (s.index == kNone) return kNone;
      if (s.tag == tag && matches(s.index)) return s.index;
    }
  }

  // Files `index` under `hash`; the caller has made sure that no stored index matches.
  void Insert(std::uint64_t hash, std::uint32_t index) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    Place(CSlot{index, static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint32_t>(hash)});
    ++count_;
  }

 private:
  struct CSlot {
    std::uint32_t index = kNone;
    std::uint32_t tag = 0;  // the hash's upper half: most mismatches end here
    std::uint32_t low = 0;  // and its lower half, for regrowing without the keys
  };

  void Place(const CSlot& entry) {
    std::size_t slot = entry.low & mask_;
    while (slots_[slot].index != kNone) slot = (slot + 1) & mask_;
    slots_[slot] = entry;
  }

  void Grow() {
    std::vector<CSlot> old = std::move(slots_);
    const std::size_t capacity = old.empty() ? 64 : 2 * old.size();
    slots_.assign(capacity, CSlot());
    mask_ = capacity - 1;
    for (const CSlot& s : old) {
      if (s.index != kNone) Place(s);
    }
  }

  std::vector<CSlot> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace qx
