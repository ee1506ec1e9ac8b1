/*
 * Splits lines into horizontals, verticals and obliques, and answers a query with binary searches
 * followed by a backward scan. Finish has to run on a list once it is filled, because the searches
 * rely on its order and on the running `reach`. The boxes are copied at construction and do not
 * follow a line that moves later, so a caller that moves ends must allow for the shift in the
 * margin.
 */
#include "figures/faces/line_box_index.h"

#include <algorithm>

#include "figures/faces/plane_geometry.h"

namespace qx::faces {

CLineBoxIndex::CLineBoxIndex(const CDrawnLines& lines, double margin) {
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    const CDPoint& a = lines[i].first;
    const CDPoint& b = lines[i].second;
    if (IsHorizontal(a, b)) {
      // The margin widens only the run. Across it the key stays exact, so a line beside the point
      // is found through the query's own reach.
      horizontals_.push_back(
          {a.y, std::min(a.x, b.x) - margin, std::max(a.x, b.x) + margin, 0.0, i, a.y, a.y});
    } else if (IsVertical(a, b)) {
      verticals_.push_back(
          {a.x, std::min(a.y, b.y) - margin, std::max(a.y, b.y) + margin, 0.0, i, a.x, a.x});
    } else {
      // Obliques share the key 0 and so form one group; their y span is grown too, because
      // SearchGroup tests it.
      obliques_.push_back({0.0, std::min(a.x, b.x) - margin, std::max(a.x, b.x) + margin, 0.0, i,
                           std::min(a.y, b.y) - margin, std::max(a.y, b.y) + margin});
    }
  }
  Finish(horizontals_);
  Finish(verticals_);
  Finish(obliques_);
}

void CLineBoxIndex::Finish(std::vector<CEntry>& entries) {
  std::sort(entries.begin(), entries.end(), [](const CEntry& l, const CEntry& r) {
    return l.key < r.key || (l.key == r.key && l.low < r.low);
  });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The maximum restarts with each key: highs 9, 4, 6 in one group give reaches 9, 9, 9.
    const bool sameGroup = i > 0 && entries[i - 1].key == entries[i].key;
    entries[i].reach =
        sameGroup ? std::max(entries[i - 1].reach, entries[i].high) : entries[i].high;
  }
}

void CLineBoxIndex::Near(const CDPoint& p, double reach, std::vector<std::uint32_t>& found) const {
  found.clear();
  Search(horizontals_, p.y - reach, p.y + reach, p.x - reach, p.x + reach, found);
  Search(verticals_, p.x - reach, p.x + reach, p.y - reach, p.y + reach, found);
  SearchGroup(obliques_, 0, obliques_.size(), p.x - reach, p.x + reach, p.y - reach, p.y + reach,
              found);
}

void CLineBoxIndex::Search(const std::vector<CEntry>& entries, double key0, double key1, double low,
                           double high, std::vector<std::uint32_t>& found) {
  auto it = std::lower_bound(entries.begin(), entries.end(), key0,
                             [](const CEntry& e, double key) { return e.key < key; });
  while (it != entries.end() && it->key <= key1) {
    const double key = it->key;
    auto groupEnd = std::upper_bound(it, entries.end(), key,
                                     [](double value, const CEntry& e) { return value < e.key; });
    // The key range has already settled the distance across the run, so the huge bounds switch
    // that test off.
    SearchGroup(entries, static_cast<std::size_t>(it - entries.begin()),
                static_cast<std::size_t>(groupEnd - entries.begin()), low, high, -1e300, 1e300,
                found);
    it = groupEnd;
  }
}

// Within one group sorted by `low`, the entries that can reach [low, high] stand before the
// first whose `low` passes `high`, and the running `reach` tells when none further back can.
void CLineBoxIndex::SearchGroup(const std::vector<CEntry>& entries, std::size_t begin,
                                std::size_t end, double low, double high, double across0,
                                double across1, std::vector<std::uint32_t>& found) {
  auto first = entries.begin() + static_cast<std::ptrdiff_t>(begin);
  auto last = std::upper_bound(first, entries.begin() + static_cast<std::ptrdiff_t>(end), high,
                               [](double value, const CEntry& e) { return value < e.low; });
  for (auto it = last; it != first;) {
    --it;
    // Needed because `high` is not sorted. With runs [0, 9], [1, 2], [3, 4], a query for [5, 6]
    // goes on past the last two to find the first, while [10, 11] stops at once on reach 9.
    if (it->reach < low) break;
    if (it->high >= low && it->across1 >= across0 && it->across0 <= across1) {
      found.push_back(it->line);
    }
  }
}

}  // namespace qx::faces
