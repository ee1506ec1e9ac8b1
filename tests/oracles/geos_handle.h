#pragma once

#include <geos_c.h>

#include <vector>

#include "figures/segment.h"

namespace qx::oracle {

// One reentrant GEOS context, released however the caller ends.
class CGeosHandle {
 public:
  CGeosHandle() : handle_(GEOS_init_r()) {}
  ~CGeosHandle() { GEOS_finish_r(handle_); }
  CGeosHandle(const CGeosHandle&) = delete;
  CGeosHandle& operator=(const CGeosHandle&) = delete;
  GEOSContextHandle_t Get() const { return handle_; }

 private:
  GEOSContextHandle_t handle_;
};

// A geometry the caller owns; destroyed with its context's handle.
class CGeometry {
 public:
  CGeometry(GEOSContextHandle_t handle, GEOSGeometry* geometry)
      : handle_(handle), geometry_(geometry) {}
  ~CGeometry() {
    if (geometry_ != nullptr) GEOSGeom_destroy_r(handle_, geometry_);
  }
  CGeometry(const CGeometry&) = delete;
  CGeometry& operator=(const CGeometry&) = delete;
  const GEOSGeometry* Get() const { return geometry_; }
  bool Empty() const { return geometry_ == nullptr; }

 private:
  GEOSContextHandle_t handle_;
  GEOSGeometry* geometry_;
};

// A multilinestring of two-point lines from p2 to p1; lines of one point are left out, since
// GEOS refuses them.
GEOSGeometry* MultiLine(GEOSContextHandle_t handle, const CSegmentList& lines);

// The points of a line or ring in order.
std::vector<CDPoint> PointsOf(GEOSContextHandle_t handle, const GEOSGeometry* line);

}  // namespace qx::oracle
