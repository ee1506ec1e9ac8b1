#pragma once

#include <cstdint>
#include <vector>

#include "figures/index/index_table.h"
#include "figures/index/point_key.h"

namespace qx {

// Dense numbers for exact points: equal points get one number, so later steps compare and
// index numbers instead of hashing coordinates again.  A point with a NaN coordinate equals no
// point and gets kNoPoint.
class CPointNumbers {
 public:
  static constexpr std::uint32_t kNoPoint = 0xFFFFFFFFu;

  void Reserve(std::size_t points) {
    numbers_.Reserve(points);
    keys_.reserve(points);
  }

  // The number of `point`, a new one if no equal point has one yet.
  std::uint32_t NumberOf(const CDPoint& point) {
    if (!HasKey(point)) return kNoPoint;
    const CPointKey key = KeyOf(point);
    const std::uint64_t hash = CPointKeyHash()(key);
    const std::uint32_t found =
        numbers_.Find(hash, [&](std::uint32_t n) { return keys_[n] == key; });
    if (found != CIndexTable::kNone) return found;
    const auto number = static_cast<std::uint32_t>(keys_.size());
    keys_.push_back(key);
    numbers_.Insert(hash, number);
    return number;
  }

  // The number of `point`, or kNoPoint when no equal point has one.
  std::uint32_t Find(const CDPoint& point) const {
    if (!HasKey(point)) return kNoPoint;
    const CPointKey key = KeyOf(point);
    const std::uint32_t found =
        numbers_.Find(CPointKeyHash()(key), [&](std::uint32_t n) { return keys_[n] == key; });
    return found == CIndexTable::kNone ? kNoPoint : found;
  }

  std::uint32_t Count() const { return static_cast<std::uint32_t>(keys_.size()); }

 private:
  CIndexTable numbers_;
  std::vector<CPointKey> keys_;  // by number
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
