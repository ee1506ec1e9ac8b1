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
  CReadingKey key{figure.sides[0].p2.y, figure.sides[0].p2.x, 0.0, 0.0, index};
  for (std::size_t k = 0; k < count; ++k) {
    const CDPoint& corner = figure.sides[k].p2;
    key.top = std::max(key.top, corner.y);
    key.left = std::min(key.left, corner.x);
    key.centreY += corner.y;
    key.centreX += corner.x;
  }
  key.centreY /= static_cast<double>(count);
  key.centreX /= static_cast<double>(count);
  return key;
}

}  // namespace

void NumberFigures(std::vector<CFigure>& figures) {
  std::vector<CReadingKey> keys;
  keys.reserve(figures.size());
  for (std::size_t i = 0; i < figures.size(); ++i) keys.push_back(KeyOf(figures[i], i));
  std::sort(keys.begin(), keys.end());
  std::vector<CFigure> ordered;
  ordered.reserve(figures.size());
  for (const CReadingKey& key : keys) ordered.push_back(figures[key.figure]);
  figures.swap(ordered);
}

}  // namespace qx::faces
