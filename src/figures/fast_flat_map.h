#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx {

// An open-addressing hash map from keys to 32-bit values in three flat arrays: the fast search
// files hundreds of thousands of keys per layer and must not allocate per key.
template <class Key, class Hash>
class CFlatMap {
 public:
  // The value of `key`, or nullptr.
  const std::uint32_t* Find(const Key& key) const {
    if (count_ == 0) return nullptr;
    for (std::size_t slot = Slot(key);; slot = (slot + 1) & mask_) {
      if (!used_[slot]) return nullptr;
      if (keys_[slot] == key) return &values_[slot];
    }
  }

  // The value of `key`; a new key gets `fresh` and sets `inserted`.
  std::uint32_t& FindOrInsert(const Key& key, std::uint32_t fresh, bool& inserted) {
    if (2 * (count_ + 1) > used_.size()) Grow();
    std::size_t slot = Slot(key);
    for (; used_[slot]; slot = (slot + 1) & mask_) {
      if (keys_[slot] == key) {
        inserted = false;
        return values_[slot];
      }
    }
    used_[slot] = 1;
    keys_[slot] = key;
    values_[slot] = fresh;
    ++count_;
    inserted = true;
    return values_[slot];
  }

 private:
  std::size_t Slot(const Key& key) const { return static_cast<std::size_t>(Hash()(key)) & mask_; }

  void Grow() {
    std::vector<Key> keys = std::move(keys_);
    std::vector<std::uint32_t> values = std::move(values_);
    std::vector<std::uint8_t> used = std::move(used_);
    const std::size_t capacity = used.empty() ? 64 : 2 * used.size();
    keys_.assign(capacity, Key());
    values_.assign(capacity, 0);
    used_.assign(capacity, 0);
    mask_ = capacity - 1;
    count_ = 0;
    bool inserted = false;
    for (std::size_t i = 0; i < used.size(); ++i) {
      if (used[i]) FindOrInsert(keys[i], values[i], inserted);
    }
  }

  std::vector<Key> keys_;
  std::vector<std::uint32_t> values_;
  std::vector<std::uint8_t> used_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace qx
