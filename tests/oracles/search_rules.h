#pragma once

namespace qx {

// Local rules that keep the figure search from reporting wrong totals as success.  The product
// always searches with all of them on; turning one off exists only so that tests can show the
// fault it prevents.
struct CSearchRules {
  // A closed chain whose figure overlaps one already recorded on the layer is not a figure.
  bool refuseOverlaps = true;
  // Oblique segments are joined only when they continue each other along one line.
  bool joinObliqueOnOneLine = true;
  // Solid segments that were cut or joined count as unused unless figure sides cover them.
  bool reportUncoveredSolid = true;
  // A joined segment is solid only when the segment it continues is solid.
  bool joinedTakesKind = true;
  // The same joined segment is built once per layer, not again from every copy.
  bool joinOnce = true;
};

}  // namespace qx
