#include "figures/fast_figure_search.h"
#include "figures/shape_finder.h"

namespace qx {

// The indexed search; the straightforward search in the test tree is its oracle.
const IFigureSearch& DefaultFigureSearch() {
  static const CFastFigureSearch search;
  return search;
}

}  // namespace qx
