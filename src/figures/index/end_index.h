#pragma once

#include <cstdint>

#include "figures/index/id_lists.h"
#include "figures/index/point_numbers.h"
#include "figures/segment.h"

namespace qx {

// The segments that end at a point, found by the point's number instead of a scan, in the
// order they were filed (segment numbers are filed ascending, so the lists stay ascending).
// Lists grow as segments are appended; CEndLists is the fixed form for a list that no longer
// grows.
class CEndIndex {
 public:
  void Reserve(std::size_t points, std::size_t segments) {
    points_.Reserve(points);
    ids_.Reserve(points, 2 * segments);
  }

  void Add(std::uint32_t id, const CSegment& segment) {
    const std::uint32_t a = ListOf(segment.p1);
    const std::uint32_t b = ListOf(segment.p2);
    if (a != CPointNumbers::kNoPoint) ids_.Append(a, id);
    if (b != CPointNumbers::kNoPoint && b != a) ids_.Append(b, id);
  }

  // Calls `visit(id)` for every filed segment with an end equal to `point`, in ascending
  // order, until a call returns true; returns whether one did.
  template <class Visit>
  bool AnyAt(const CDPoint& point, Visit visit) const {
    const std::uint32_t list = points_.Find(point);
    if (list == CPointNumbers::kNoPoint) return false;
    for (std::uint32_t node = ids_.Head(list); node != CIdLists::kEnd;
         node = ids_.Node(node).next) {
      if (visit(ids_.Node(node).id)) return true;
    }
    return false;
  }

 private:
  // Point numbers are list numbers: both count up from 0 as points first appear.
  std::uint32_t ListOf(const CDPoint& point) {
    const std::uint32_t number = points_.NumberOf(point);
    if (number != CPointNumbers::kNoPoint && number == lists_) {
      ids_.NewList();
      ++lists_;
    }
    return number;
  }

  CPointNumbers points_;
  CIdLists ids_;
  std::uint32_t lists_ = 0;
};

}  // namespace qx
