#include "figures/chains/chain_search.h"
#include "figures/chains/shape_finder.h"

namespace qx {

// The indexed search; the straightforward search in the test tree is its oracle.
const IFigureSearch& DefaultFigureSearch() {
  static const CChainSearch search;
  return search;
}

}  // namespace qx
