#include "figures/faces/figure_numbering.h"

#include <algorithm>
#include <tuple>

namespace qx::faces {
namespace {

struct CReadingKey {
  double top;
  double left;
  double centreY;
  double centreX;
  std::size_t figure;

  bool operator<(const CReadingKey& r) const {
    return std::make_tuple(-top, left, -centreY, centreX, figure) <
           std::make_tuple(-r.top, r.left, -r.centreY, r.centreX, r.figure);
  }
};

CReadingKey KeyOf(const CFigure& figure, std::size_t index) {
  const std::size_t count = figure.SideCount();
  CReadingKey key{figure.corners[0].y, figure.corners[0].x, 0.0, 0.0, index};
  for (std::size_t k = 0; k < count; ++k) {
    const CDPoint& corner = figure.corners[k];
    key.top = std::max(key.top, corner.y);
    key.left = std::min(key.left, corner.x);
    key.centreY += corner.y;
    key.centreX += corner.x;
  }
  key.centreY /= static_cast<double>(count);
  key.centreX /= static_cast<double>(count);
  return key;
}

// The next figure of one part in a merge: its key is told by its place among the figures of all
// parts, as NumberFigures numbers them, so that equal keys keep that order.
struct CHead {
  CReadingKey key;
  std::size_t part;
  std::size_t at;
};

bool Later(const CHead& l, const CHead& r) { return r.key < l.key; }

}  // namespace

std::vector<CFigure> MergeNumbered(const std::vector<std::vector<CFigure>>& parts) {
  std::vector<std::size_t> first(parts.size() + 1, 0);
  for (std::size_t p = 0; p < parts.size(); ++p) first[p + 1] = first[p] + parts[p].size();
  std::vector<CHead> heads;
  const auto enter = [&](std::size_t part, std::size_t at) {
    if (at == parts[part].size()) return;
    heads.push_back({KeyOf(parts[part][at], first[part] + at), part, at});
    std::push_heap(heads.begin(), heads.end(), Later);
  };
  std::vector<CFigure> merged;
  merged.reserve(first.back());
  for (std::size_t p = 0; p < parts.size(); ++p) enter(p, 0);
  while (!heads.empty()) {
    std::pop_heap(heads.begin(), heads.end(), Later);
    const CHead head = heads.back();
    heads.pop_back();
    merged.push_back(parts[head.part][head.at]);
    enter(head.part, head.at + 1);
  }
  return merged;
}

void NumberFigures(std::vector<CFigure>& figures) {
  std::vector<CReadingKey> keys;
  keys.reserve(figures.size());
  for (std::size_t i = 0; i < figures.size(); ++i) keys.push_back(KeyOf(figures[i], i));
  std::sort(keys.begin(), keys.end());
  // Moved into place along the cycles of the order, not copied: a copy of a large layer's
  // figures is fresh memory, and clearing its pages costs more than the moves.
  std::vector<char> placed(figures.size(), 0);
  for (std::size_t start = 0; start < figures.size(); ++start) {
    if (placed[start]) continue;
    CFigure held = figures[start];
    std::size_t at = start;
    for (std::size_t from = keys[at].figure; from != start; from = keys[at].figure) {
      figures[at] = figures[from];
      placed[at] = 1;
      at = from;
    }
    figures[at] = held;
    placed[at] = 1;
  }
}

}  // namespace qx::faces
