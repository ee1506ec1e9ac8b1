#pragma once

#include "areas/area_row.h"
#include "figures/segment.h"
#include "figures/shape_finder.h"
#include "settings/qx_doc.h"

namespace qx {

// What the rectangle and triangle tables share: the layer's edges and the document counters.
class CFigureTable {
 public:
  virtual ~CFigureTable() = default;

 protected:
  CSegmentList edges;
};

class CRectangleTable : public CFigureTable {
 public:
  // Takes (and erases) the finder's rectangle edges and appends one row per rectangle.
  void AddRows(CShapeFinder& finder, CAreaRowList& areaRows, CQXDoc& document);
  void MeasureRectangle(CAreaRow& row, std::size_t first) const;
  static void RoundAndFormat(CAreaRow& row, int factorDigits, int factorRounding,
                             int productDigits, int productRounding);
};

class CTriangleTable : public CFigureTable {
 public:
  // Takes (and erases) the finder's triangle edges and appends one row per triangle.
  void AddRows(CShapeFinder& finder, CAreaRowList& areaRows, CQXDoc& document);
  void MeasureTriangle(CAreaRow& row, std::size_t first) const;
  static void RoundAndFormat(CAreaRow& row, int factorDigits, int factorRounding,
                             int productDigits, int productRounding);
};

}  // namespace qx
