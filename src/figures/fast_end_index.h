#pragma once

#include <cstdint>

#include "figures/fast_flat_map.h"
#include "figures/fast_id_lists.h"
#include "figures/fast_point_key.h"
#include "figures/segment.h"

namespace qx {

// The segments that end at a point, found by the point's exact key instead of a scan, in the
// order they were filed (segment numbers are filed ascending, so the lists stay ascending).
class CEndIndex {
 public:
  void Add(std::uint32_t id, const CSegment& segment) {
    AddEnd(id, segment.p1);
    if (!(segment.p2 == segment.p1)) AddEnd(id, segment.p2);
  }

  // Calls `visit(id)` for every filed segment with an end equal to `point`, in ascending
  // order, until a call returns true; returns whether one did.
  template <class Visit>
  bool AnyAt(const CDPoint& point, Visit visit) const {
    if (!HasKey(point)) return false;
    const std::uint32_t* list = lists_.Find(KeyOf(point));
    if (list == nullptr) return false;
    for (std::uint32_t node = ids_.Head(*list); node != CIdLists::kEnd;
         node = ids_.Node(node).next) {
      if (visit(ids_.Node(node).id)) return true;
    }
    return false;
  }

 private:
  void AddEnd(std::uint32_t id, const CDPoint& end) {
    if (!HasKey(end)) return;
    bool inserted = false;
    std::uint32_t& list = lists_.FindOrInsert(KeyOf(end), 0, inserted);
    if (inserted) list = ids_.NewList();
    ids_.Append(list, id);
  }

  CFlatMap<CPointKey, CPointKeyHash> lists_;
  CIdLists ids_;
};

}  // namespace qx
