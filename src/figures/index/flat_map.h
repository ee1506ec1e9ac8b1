#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace qx {

// An open-addressing hash map from keys to 32-bit values in one flat array: the fast search
// files hundreds of thousands of keys per layer and must not allocate per key, and a probe
// should cost one cache line.
template <class Key, class Hash>
class CFlatMap {
 public:
  // The value of `key`, or nullptr.
  const std::uint32_t* Find(const Key& key) const {
    if (count_ == 0) return nullptr;
    for (std::size_t slot = Slot(key);; slot = (slot + 1) & mask_) {
      const CSlot& s = slots_[slot];
      if (!s.used) return nullptr;
      if (s.key == key) return &s.value;
    }
  }

  std::uint32_t* FindMutable(const Key& key) {
    return const_cast<std::uint32_t*>(static_cast<const CFlatMap&>(*this).Find(key));
  }

  // The value of `key`; a new key gets `fresh` and sets `inserted`.
  std::uint32_t& FindOrInsert(const Key& key, std::uint32_t fresh, bool& inserted) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    std::size_t slot = Slot(key);
    for (; slots_[slot].used; slot = (slot + 1) & mask_) {
      if (slots_[slot].key == key) {
        inserted = false;
        return slots_[slot].value;
      }
    }
    slots_[slot] = CSlot{key, fresh, true};
    ++count_;
    inserted = true;
    return slots_[slot].value;
  }

  // Forgets every key but keeps the room, so that filling the map again allocates nothing.
  void Clear() {
    if (count_ == 0) return;
    std::fill(slots_.begin(), slots_.end(), CSlot());
    count_ = 0;
  }

  void Reserve(std::size_t keys) {
    // An empty map takes its final size at once instead of filling every smaller one.
    if (count_ == 0 && 2 * keys > slots_.size()) {
      std::size_t capacity = slots_.empty() ? 64 : slots_.size();
      while (2 * keys > capacity) capacity *= 2;
      slots_.assign(capacity, CSlot());
      mask_ = capacity - 1;
    }
    while (2 * keys > slots_.size()) Grow();
  }

 private:
  struct CSlot {
    Key key{};
    std::uint32_t value = 0;
    bool used = false;
  };

  std::size_t Slot(const Key& key) const { return static_cast<std::size_t>(Hash()(key)) & mask_; }

  void Grow() {
    std::vector<CSlot> old = std::move(slots_);
    const std::size_t capacity = old.empty() ? 64 : 2 * old.size();
    slots_.assign(capacity, CSlot());
    mask_ = capacity - 1;
    count_ = 0;
    bool inserted = false;
    for (const CSlot& s : old) {
      if (s.used) FindOrInsert(s.key, s.value, inserted);
    }
  }

  std::vector<CSlot> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace qx
