#include "figures/shape_finder.h"
#include "figures/straight_figure_search.h"

namespace qx {

const IFigureSearch& DefaultFigureSearch() {
  static const CStraightFigureSearch search{CSearchRules()};
  return search;
}

}  // namespace qx
