/*
 * Drops the segments of zero length, inserts the rest into an empty arrangement in one call and
 * counts the bounded faces.
 */
#include "cgal_faces.h"

#include <CGAL/Arr_segment_traits_2.h>
#include <CGAL/Arrangement_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <vector>

namespace qx::bench {
namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Traits = CGAL::Arr_segment_traits_2<Kernel>;
using Arrangement = CGAL::Arrangement_2<Traits>;

}  // namespace

std::size_t CgalFaceCount(const CSegmentList& segments) {
  std::vector<Traits::X_monotone_curve_2> curves;
  curves.reserve(segments.size());
  for (const CSegment& segment : segments) {
    if (segment.p1 == segment.p2) continue;  // a segment of one point is no curve
    curves.emplace_back(Kernel::Point_2(segment.p2.x, segment.p2.y),
                        Kernel::Point_2(segment.p1.x, segment.p1.y));
  }
  Arrangement arrangement;
  CGAL::insert(arrangement, curves.begin(), curves.end());
  // An arrangement of finite segments has one unbounded face, the outside. A square with one
  // diagonal gives 3 - 1 = 2, an empty list 1 - 1 = 0.
  return arrangement.number_of_faces() - arrangement.number_of_unbounded_faces();
}

}  // namespace qx::bench
