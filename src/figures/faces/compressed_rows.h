#pragma once

#include <cstdint>
#include <vector>

namespace qx::faces {

// Items 0, 1, … grouped by row: row r holds items[begin[r]] up to items[begin[r + 1]], in
// ascending order unless the filler orders them.
struct CCompressedRows {
  struct CRow {
    const std::uint32_t* first;
    const std::uint32_t* last;
    const std::uint32_t* begin() const { return first; }
    const std::uint32_t* end() const { return last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
    bool empty() const { return first == last; }
  };

  std::vector<std::uint32_t> begin;  // one more than there are rows
  std::vector<std::uint32_t> items;

  CRow Row(std::size_t row) const {
    return {items.data() + begin[row], items.data() + begin[row + 1]};
  }
};

// Items 0 … itemCount - 1 in the rows `rowOf(item)` names, each below `rowCount`: a counting sort,
// so a row keeps its items in ascending order.  Each row's end is counted first and the items are
// laid from the last, each row filled from its end down to its beginning, without a second array
// of places.
template <class RowOf>
CCompressedRows GroupRows(std::size_t itemCount, std::size_t rowCount, RowOf rowOf) {
  CCompressedRows rows;
  rows.begin.assign(rowCount + 1, 0);
  for (std::size_t i = 0; i < itemCount; ++i) ++rows.begin[rowOf(i)];
  for (std::size_t r = 1; r < rowCount; ++r) rows.begin[r] += rows.begin[r - 1];
  rows.begin[rowCount] = static_cast<std::uint32_t>(itemCount);
  rows.items.resize(itemCount);
  for (std::size_t i = itemCount; i-- > 0;) {
    rows.items[--rows.begin[rowOf(i)]] = static_cast<std::uint32_t>(i);
  }
  return rows;
}

}  // namespace qx::faces
