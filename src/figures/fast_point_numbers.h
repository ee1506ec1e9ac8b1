#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "figures/fast_point_key.h"

namespace qx {

// Dense numbers for exact points: equal points get one number, so later steps compare and
// index numbers instead of hashing coordinates again.  A point with a NaN coordinate equals no
// point and gets kNoPoint.
class CPointNumbers {
 public:
  static constexpr std::uint32_t kNoPoint = 0xFFFFFFFFu;

  void Reserve(std::size_t points) {
    if (count_ == 0 && 2 * points > slots_.size()) {
      std::size_t capacity = slots_.empty() ? 64 : slots_.size();
      while (2 * points > capacity) capacity *= 2;
      slots_.assign(capacity, CSlot());
      mask_ = capacity - 1;
    }
    while (2 * points > slots_.size()) Grow();
  }

  // The number of `point`, a new one if no equal point has one yet.
  std::uint32_t NumberOf(const CDPoint& point) {
    if (!HasKey(point)) return kNoPoint;
    if (2 * (count_ + 1) > slots_.size()) Grow();
    const CPointKey key = KeyOf(point);
    CSlot& slot = slots_[SlotAt(key)];
    if (slot.number == kNoPoint) {
      slot = CSlot{key, count_};
      ++count_;
    }
    return slot.number;
  }

  // The number of `point`, or kNoPoint when no equal point has one.
  std::uint32_t Find(const CDPoint& point) const {
    if (!HasKey(point) || count_ == 0) return kNoPoint;
    return slots_[SlotAt(KeyOf(point))].number;
  }

  std::uint32_t Count() const { return count_; }

 private:
  // The key sits in its slot, so a lookup costs one cache miss rather than two.
  struct CSlot {
    CPointKey key;
    std::uint32_t number = kNoPoint;
  };

  // The slot holding `key`, or the empty one where it would go.
  std::size_t SlotAt(const CPointKey& key) const {
    for (std::size_t at = static_cast<std::size_t>(CPointKeyHash()(key)) & mask_;;
         at = (at + 1) & mask_) {
      const CSlot& slot = slots_[at];
      if (slot.number == kNoPoint || slot.key == key) return at;
    }
  }

  void Grow() {
    std::vector<CSlot> old = std::move(slots_);
    const std::size_t capacity = old.empty() ? 64 : 2 * old.size();
    slots_.assign(capacity, CSlot());
    mask_ = capacity - 1;
    for (const CSlot& s : old) {
      if (s.number != kNoPoint) slots_[SlotAt(s.key)] = s;
    }
  }

  std::vector<CSlot> slots_;
  std::size_t mask_ = 0;
  std::uint32_t count_ = 0;
};

// The segments ending at each numbered point, in ascending order, in one array.
class CEndLists {
 public:
  // `p1`, `p2`: the point numbers of each segment's ends.
  CEndLists(const std::vector<std::uint32_t>& p1, const std::vector<std::uint32_t>& p2,
            std::uint32_t points)
      : offsets_(static_cast<std::size_t>(points) + 1, 0) {
    ForEachEnd(p1, p2, [&](std::uint32_t point, std::uint32_t) { ++offsets_[point + 1]; });
    for (std::size_t i = 1; i < offsets_.size(); ++i) offsets_[i] += offsets_[i - 1];
    ids_.resize(offsets_.back());
    std::vector<std::uint32_t> next(offsets_.begin(), offsets_.end() - 1);
    ForEachEnd(p1, p2, [&](std::uint32_t point, std::uint32_t id) { ids_[next[point]++] = id; });
  }

  // Calls `visit(id)` for the segments ending at `point`, ascending, until one returns true.
  template <class Visit>
  bool AnyAt(std::uint32_t point, Visit visit) const {
    if (point == CPointNumbers::kNoPoint) return false;
    for (std::uint32_t at = offsets_[point]; at < offsets_[point + 1]; ++at) {
      if (visit(ids_[at])) return true;
    }
    return false;
  }

 private:
  template <class Add>
  static void ForEachEnd(const std::vector<std::uint32_t>& p1, const std::vector<std::uint32_t>& p2,
                         Add add) {
    for (std::size_t id = 0; id < p1.size(); ++id) {
      const auto segment = static_cast<std::uint32_t>(id);
      if (p1[id] != CPointNumbers::kNoPoint) add(p1[id], segment);
      if (p2[id] != CPointNumbers::kNoPoint && p2[id] != p1[id]) add(p2[id], segment);
    }
  }

  std::vector<std::uint32_t> offsets_;
  std::vector<std::uint32_t> ids_;
};

}  // namespace qx
