#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/drawn_lines.h"

namespace qx::faces {

// Finds the lines whose boxes, grown by a margin, reach a small square around a point.  Lines
// along the axes are grouped by their own coordinate and searched by the other one, so a long
// wall costs no more than a short one.
class CLineBoxIndex {
 public:
  CLineBoxIndex(const CDrawnLines& lines, double margin);

  // Every line whose grown box meets the square of half side `reach` around `p`.
  void Near(const CDPoint& p, double reach, std::vector<std::uint32_t>& found) const;

 private:
  struct CEntry {
    double key;    // y of a horizontal, x of a vertical; 0 for an oblique
    double low;    // lowest value along the line's run, grown by the margin
    double high;   // highest value, grown
    double reach;  // the highest `high` of the entries of its group up to this one
    std::uint32_t line;
    double across0, across1;  // the span across the run
  };

  static void Finish(std::vector<CEntry>& entries);
  static void Search(const std::vector<CEntry>& entries, double key0, double key1, double low,
                     double high, std::vector<std::uint32_t>& found);
  static void SearchGroup(const std::vector<CEntry>& entries, std::size_t begin, std::size_t end,
                          double low, double high, double across0, double across1,
                          std::vector<std::uint32_t>& found);

  std::vector<CEntry> horizontals_;  // run along x
  std::vector<CEntry> verticals_;    // run along y
  std::vector<CEntry> obliques_;     // run along x, one group
};

}  // namespace qx::faces
