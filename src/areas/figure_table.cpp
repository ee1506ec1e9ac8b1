#include "areas/figure_table.h"

#include <algorithm>
#include <cmath>

#include "numbers/rounding.h"
#include "parallel/ordered_ranges.h"

namespace qx {
namespace {

// A layer of fewer figures makes its rows on the calling thread: starting threads would cost
// more than they save.
constexpr std::size_t kFiguresOnSeveralThreads = 4096;
constexpr std::size_t kFiguresPerRange = 1024;

}  // namespace

// A square root of a sum, not std::hypot: the square root is correctly rounded on every
// platform, so the Linux and the Windows build print the same digits.
double SideLength(const CFigure& figure, std::size_t k) {
  const double dx = figure.SideEnd(k).x - figure.SideStart(k).x;
  const double dy = figure.SideEnd(k).y - figure.SideStart(k).y;
  return std::sqrt(dx * dx + dy * dy);
}

double GridLength(double difference) { return RoundValue(std::fabs(difference), 5, ROUND_HALF_UP); }

double ComputedLength(double length) { return RoundValue(length, 4, ROUND_HALF_UP); }

void AddDivisionLines(const CSegmentList& cuts, CAreaRowList& areaRows, const CLayerKey& key) {
  for (const CSegment& cut : cuts) {
    areaRows.divisionLines.push_back({HostPoint(cut.p2), HostPoint(cut.p1), key});
  }
}

void AddFigureRows(const std::vector<CFigure>& figures, CAreaRowList& areaRows,
                   const CRunSettings& settings, const CLayerKey& key, unsigned threads) {
  if (figures.empty()) return;
  // Room for this layer's rows, its subtotal and a grand total at once, and at least twice the
  // room so far: an exact reservation would move every earlier layer's rows again at each layer,
  // and a grand total without room would move them all once more at the end.
  std::vector<CAreaRow>& rows = areaRows.rows;
  const std::size_t needed = rows.size() + figures.size() + 2;
  if (needed > rows.capacity()) rows.reserve(std::max(needed, 2 * rows.capacity()));
  // Each row is a function of its figure alone, made in its own place.
  const std::size_t first = rows.size();
  rows.resize(first + figures.size());
  if (figures.size() < kFiguresOnSeveralThreads) threads = 1;
  ForRanges(figures.size(), kFiguresPerRange, threads, [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      CAreaRow& row = rows[first + k];
      row = RowOf(figures[k], settings);
      row.layerKey = key;
    }
  });
}

}  // namespace qx
