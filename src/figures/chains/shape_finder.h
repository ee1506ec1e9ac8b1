#pragma once

#include <cstddef>
#include <cstdint>

#include "figures/chains/work_budget.h"
#include "figures/segment.h"

namespace qx {

class CShapeFinder;

// How a layer's segments are prepared and searched.  The straightforward search is the
// reference that every faster one must match exactly: same figures, same order, same edge
// orientation, same leftover segments.
class IFigureSearch {
 public:
  virtual ~IFigureSearch() = default;
  // Joins and cuts `segments` at the division lines.
  virtual void PrepareSegments(CShapeFinder& finder) const = 0;
  // Records the figures in `triangleEdges` and `rectangleEdges`, leaves in `segments` what no
  // figure consumed, and returns the number of solid segments as read that remain unused.
  virtual int FindFigures(CShapeFinder& finder) const = 0;
};

// The search the product uses.
const IFigureSearch& DefaultFigureSearch();

// Finds the rectangles and right triangles of one layer at a time.
// The layer walk assigns `segments` and `divisionLines`, calls `Run`, and on a count of 0 the
// figure tables read and erase `rectangleEdges` and `triangleEdges`.
class CShapeFinder {
 public:
  // The most segments (pieces and joined ones) the preparation may make on one layer.  While
  // it makes them a piece costs up to 110 bytes (its record, the lists' spare room, its ends
  // in the indexes; 546 MB at 5 million, 869 MB at 8.3 million), so these stay under 700 MB.
  // A square divided by 13 crossing division lines each way (5 to 6 million) still passes.
  static constexpr std::size_t kPieceLimit = 6'000'000;
  // The most of them left, once copies are dropped, for the search, where each costs about
  // 610 bytes more (its copies in the search and its figure's edges; a strip of 750,000 rooms,
  // 1.5 million pieces, takes 920 MB in a whole run), so these stay under 800 MB.
  static constexpr std::size_t kSearchedPieceLimit = 1'250'000;
  // The most steps of work in one run, over all its layers, so that no drawing keeps the run
  // going for minutes as the limits above keep it from running out of memory.  A step is a
  // segment visited as a possible join or cut, a segment tried as the next side of a chain, a
  // recorded figure (or a cell of them) looked at for a closed chain, or a figure side compared
  // with a cut or joined solid segment.  A step takes 20 to 80 ns (a rectangle drawn 100
  // times, a division line drawn in 1,000 pieces); the largest plans the piece limits let
  // through take about 22 million (13 crossing division lines each way; a strip of 600,000
  // rooms 20 million).
  static constexpr std::uint64_t kWorkLimit = 50'000'000;

  explicit CShapeFinder(const IFigureSearch& search = DefaultFigureSearch()) : search_(&search) {}

  // Prepares the layer's segments and searches its figures; returns the number of solid
  // segments that belong to no figure (those left as read, plus `uncoveredSegments`).
  int Run();

  // Which of the two segments `ChainSegments` may reverse.
  enum class CTurn { kEither, kSecondOnly };

  // Brings T (second list, second index) into chain orientation behind S, so T.p2 == S.p1.
  static bool ChainSegments(CSegmentList& first, std::size_t firstIndex, CSegmentList& second,
                            std::size_t secondIndex, CTurn turn);
  // True when the two elements of `segments` have the same two ends, in either order.
  bool SameEnds(std::size_t a, std::size_t b) const;

  std::int32_t unprocessedCount = 0;
  // Set by `Run` when preparing the layer would make more pieces than memory allows; the run
  // then stops before the search, finds no figures and returns 0.
  bool pieceLimitReached = false;
  // The steps this finder's runs may take, counted on from run to run (a run of the program
  // hands it on from layer to layer).  When a run spends it, it stops where it is, finds no
  // figures and returns 0, as at the piece limit.
  CWorkBudget work{kWorkLimit};
  bool WorkLimitReached() const { return work.Exhausted(); }
  // Whether `Run` stopped at one of the limits.
  bool Stopped() const { return pieceLimitReached || WorkLimitReached(); }
  // The limits above; tests lower them to reach them without making millions of pieces.
  std::size_t pieceLimit = kPieceLimit;
  std::size_t searchedPieceLimit = kSearchedPieceLimit;
  CSegmentList segments;
  // The layer's segments as `Run` received them, before preparation changed anything.
  CSegmentList segmentsAsRead;
  CSegmentList divisionLines;
  CSegmentList triangleEdges;
  CSegmentList rectangleEdges;
  // Solid segments as read that were cut or joined and whose length the figures' sides do not
  // wholly cover, in file order; the error report marks them after the leftover ones.
  CSegmentList uncoveredSegments;

 private:
  const IFigureSearch* search_;
};

}  // namespace qx
