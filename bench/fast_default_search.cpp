// For whole-process timings before the product searches with the fast search: linked ahead
// of the core library, this definition stands in for the product's choice of search.
#include "figures/fast_figure_search.h"

namespace qx {

const IFigureSearch& DefaultFigureSearch() {
  static const CFastFigureSearch search;
  return search;
}

}  // namespace qx
