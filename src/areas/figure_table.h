#pragma once

#include <cstddef>

#include "areas/area_row.h"
#include "figures/segment.h"
#include "figures/shape_finder.h"
#include "settings/qx_doc.h"

namespace qx {

// The settings a figure table reads, taken once per layer.
struct CFigureSettings {
  int factorDigits = 0;
  int factorRounding = 0;
  int productDigits = 0;
  int productRounding = 0;
  bool showSideLengths = false;

  static CFigureSettings From(const CQXDoc& document);
};

// What the rectangle and triangle tables share: the layer's edges and the document counters.
class CFigureTable {
 public:
  virtual ~CFigureTable() = default;

  // The edges of the last layer that was handed over.
  const CSegmentList& Edges() const { return edges; }

 protected:
  // Moves the finder's list into `edges`, leaving the finder's list empty.
  void TakeEdges(CSegmentList& finderEdges);
  // Prints both lengths with the factor digits and raises the document's widest integer parts.
  static void FormatLengths(CAreaRow& row, int factorDigits, CQXDoc& document);

  CSegmentList edges;
};

class CRectangleTable : public CFigureTable {
 public:
  // Takes (and erases) the finder's rectangle edges and appends one row per rectangle.
  void AddRows(CShapeFinder& finder, CAreaRowList& areaRows, CQXDoc& document);
  void MeasureRectangle(CAreaRow& row, std::size_t first) const;
  static void RoundAndFormat(CAreaRow& row, int factorDigits, int factorRounding,
                             int productDigits, int productRounding);

 private:
  void MarkSides(CAreaRow& row, std::size_t first) const;
};

class CTriangleTable : public CFigureTable {
 public:
  // Takes (and erases) the finder's triangle edges and appends one row per triangle.
  void AddRows(CShapeFinder& finder, CAreaRowList& areaRows, CQXDoc& document);
  void MeasureTriangle(CAreaRow& row, std::size_t first) const;
  static void RoundAndFormat(CAreaRow& row, int factorDigits, int factorRounding,
                             int productDigits, int productRounding);

 private:
  void MarkSides(CAreaRow& row, std::size_t first) const;
};

}  // namespace qx
