#include "figures/index/figure_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qx {
namespace {

constexpr std::int64_t kMostCellsPerFigure = 64;
constexpr std::uint32_t kEnd = 0xFFFFFFFFu;

}  // namespace

CFigureIndex::CFigureIndex(const CSegmentList& segments) : cells_(1, kEnd) {
  double left = std::numeric_limits<double>::infinity(), right = -left;
  double bottom = left, top = right;
  for (const CSegment& s : segments) {
    for (const CDPoint& p : {s.p1, s.p2}) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      bottom = std::min(bottom, p.y);
      top = std::max(top, p.y);
    }
  }
  const double width = right - left, height = top - bottom;
  if (!std::isfinite(width) || !std::isfinite(height)) return;  // one cell holds everything
  // Figures have three or four sides, most of them shared: about one figure per cell.
  const double count = static_cast<double>(std::max<std::size_t>(segments.size() / 4, 1));
  double size = std::sqrt(width * height / count);
  if (!(size > 0.0)) size = std::max(width, height) / count;
  if (!(size > 0.0) || !std::isfinite(size)) return;
  // A layer drawn along one line has many cells along it and none across: coarser cells keep
  // the grid within a few cells per segment.
  const double most = 4.0 * count + 1024.0;
  while ((std::floor(width / size) + 1) * (std::floor(height / size) + 1) > most) size *= 2;
  originX_ = left;
  originY_ = bottom;
  cellSize_ = size;
  cellsX_ = static_cast<std::int64_t>(width / size) + 1;
  cellsY_ = static_cast<std::int64_t>(height / size) + 1;
  cells_.assign(static_cast<std::size_t>(cellsX_ * cellsY_), kEnd);
}

void CFigureIndex::Reserve(std::size_t figures) {
  const std::size_t total = figures_.size() + figures;
  figures_.reserve(total);
  boxes_.reserve(total);
  visited_.reserve(total);
  nodes_.reserve(nodes_.size() + 4 * figures);  // a figure meets about four cells
}

// Cells outside the layer's extent are clamped to its border cells, which keeps every box in
// the cells it meets or in border cells that the same clamping gives to any box beyond.
std::int64_t CFigureIndex::Cell(double value, double origin, std::int64_t cells) const {
  const double cell = std::floor((value - origin) / cellSize_);
  if (!(cell > 0.0)) return 0;
  if (cell >= static_cast<double>(cells - 1)) return cells - 1;
  return static_cast<std::int64_t>(cell);
}

CFigureIndex::CCellRange CFigureIndex::CellsOf(const CFigureBox& box) const {
  return CCellRange{Cell(box.left, originX_, cellsX_), Cell(box.bottom, originY_, cellsY_),
                    Cell(box.right, originX_, cellsX_), Cell(box.top, originY_, cellsY_)};
}

void CFigureIndex::Add(const CCorners& corners) {
  const auto figure = static_cast<std::uint32_t>(figures_.size());
  figures_.push_back(corners);
  boxes_.push_back(BoxOf(corners));
  visited_.push_back(0);
  const CFigureBox& box = boxes_.back();
  const CCellRange range = CellsOf(box);
  if (!box.finite || range.Count() > kMostCellsPerFigure) {
    large_.push_back(figure);
    return;
  }
  for (std::int64_t y = range.y0; y <= range.y1; ++y) {
    for (std::int64_t x = range.x0; x <= range.x1; ++x) {
      std::uint32_t& head = cells_[static_cast<std::size_t>(y * cellsX_ + x)];
      nodes_.push_back(CNode{figure, head});
      head = static_cast<std::uint32_t>(nodes_.size() - 1);
    }
  }
}

bool CFigureIndex::RefusedBy(std::uint32_t figure, const CCorners& corners, const CFigureBox& box,
                             bool allDivision) {
  ++steps_;
  if (visited_[figure] == query_) return false;
  visited_[figure] = query_;
  const CFigureBox& other = boxes_[figure];
  if (box.finite && other.finite) {
    if (!BoxesMeet(box, other)) return false;
    // Boxes that only touch hold figures that share no interior (the overlap rule's own first
    // test), so only the same corners can refuse the chain.
    if (!InteriorsMeet(box, other)) {
      return allDivision && SameCorners(corners, figures_[figure]);
    }
  }
  if (allDivision && SameCorners(corners, figures_[figure])) return true;
  return FiguresOverlap(corners, figures_[figure]);
}

bool CFigureIndex::Refuses(const CCorners& corners, bool allDivision) {
  if (++query_ == 0) {
    std::fill(visited_.begin(), visited_.end(), 0);
    query_ = 1;
  }
  const CFigureBox box = BoxOf(corners);
  for (std::uint32_t figure : large_) {
    if (RefusedBy(figure, corners, box, allDivision)) return true;
  }
  const CCellRange range = CellsOf(box);
  if (!box.finite || range.Count() > static_cast<std::int64_t>(figures_.size())) {
    for (std::uint32_t figure = 0; figure < figures_.size(); ++figure) {
      if (RefusedBy(figure, corners, box, allDivision)) return true;
    }
    return false;
  }
  steps_ += static_cast<std::uint64_t>(range.Count());
  for (std::int64_t y = range.y0; y <= range.y1; ++y) {
    for (std::int64_t x = range.x0; x <= range.x1; ++x) {
      for (std::uint32_t node = cells_[static_cast<std::size_t>(y * cellsX_ + x)]; node != kEnd;
           node = nodes_[node].next) {
        if (RefusedBy(nodes_[node].figure, corners, box, allDivision)) return true;
      }
    }
  }
  return false;
}

}  // namespace qx
