/*
 * Hands out chord ends in boundary order while sorting no more than the walk needs. Start cuts the
 * list into ascending runs, reversing the descending ones, and notes the first and last end on the
 * way. Few long runs are merged in place of the list; otherwise Next draws from a heap with one
 * entry per run. Start must come before the other calls, and First and Last need a list that is
 * not empty.
 */
#include "figures/faces/chord_ends.h"

#include <algorithm>

namespace qx::faces {
namespace {

bool AtLess(const CChordEnd& l, const CChordEnd& r) { return l.at < r.at; }

// Runs this many times fewer than the ends are merged at once; more go through the heap.
constexpr std::size_t kEndsPerRun = 8;

}  // namespace

void CChordEndOrder::Start(std::vector<CChordEnd>& ends) {
  ends_ = &ends;
  const std::size_t n = ends.size();
  starts_.clear();
  first_ = last_ = 0;
  for (std::size_t i = 0; i < n;) {
    starts_.push_back(i);
    std::size_t j = i + 1;
    // A falling run must fall strictly; equal neighbours belong to a rising one. Places 5, 3, 1,
    // 4, 6 give the runs 1, 3, 5 and 4, 6.
    if (j < n && ends[j].at < ends[i].at) {
      while (j < n && ends[j].at < ends[j - 1].at) ++j;
      std::reverse(ends.begin() + static_cast<std::ptrdiff_t>(i),
                   ends.begin() + static_cast<std::ptrdiff_t>(j));
    } else {
      while (j < n && !(ends[j].at < ends[j - 1].at)) ++j;
    }
    // The run ascends by now, so its extremes are at its two ends.
    if (ends[i].at < ends[first_].at) first_ = i;
    if (ends[last_].at < ends[j - 1].at) last_ = j - 1;
    i = j;
  }
  heap_.clear();
  next_ = 0;
  // Two runs of 16 ends in total are merged; two runs of 15 go to the heap.
  merged_ = starts_.size() * kEndsPerRun <= n;
  if (merged_) {
    Merge();
    return;
  }
  for (std::size_t r = 0; r < starts_.size(); ++r) {
    const std::size_t end = r + 1 < starts_.size() ? starts_[r + 1] : n;
    heap_.push_back({ends[starts_[r]].at, starts_[r], end});
  }
  for (std::size_t k = heap_.size() / 2; k-- > 0;) SiftDown(k);
}

const CChordEnd* CChordEndOrder::Next() {
  std::vector<CChordEnd>& ends = *ends_;
  if (merged_) return next_ < ends.size() ? &ends[next_++] : nullptr;
  if (heap_.empty()) return nullptr;
  CRun& top = heap_.front();
  // The pointer leads into the caller's list, so that list must stay unchanged while it is in use.
  const CChordEnd* end = &ends[top.next++];
  if (top.next < top.end) {
    top.at = ends[top.next].at;
  } else {
    // The run is used up: the last entry takes its place and then sinks to where it belongs.
    top = heap_.back();
    heap_.pop_back();
  }
  if (!heap_.empty()) SiftDown(0);
  return end;
}

void CChordEndOrder::SiftDown(std::size_t k) {
  const std::size_t n = heap_.size();
  const CRun run = heap_[k];
  for (std::size_t child = 2 * k + 1; child < n; child = 2 * k + 1) {
    if (child + 1 < n && heap_[child + 1].at < heap_[child].at) ++child;
    if (!(heap_[child].at < run.at)) break;
    heap_[k] = heap_[child];
    k = child;
  }
  heap_[k] = run;
}

// Merges the runs two by two until one is left.
void CChordEndOrder::Merge() {
  std::vector<CChordEnd>& ends = *ends_;
  const std::size_t n = ends.size();
  buffer_.resize(n);
  while (starts_.size() > 1) {
    std::size_t kept = 0;
    for (std::size_t r = 0; r < starts_.size(); r += 2) {
      const std::size_t from = starts_[r];
      // A run without a partner gets mid and to both equal to n, so the merge just copies it; it
      // must reach the buffer because the swap below makes the buffer the list.
      const std::size_t mid = r + 1 < starts_.size() ? starts_[r + 1] : n;
      const std::size_t to = r + 2 < starts_.size() ? starts_[r + 2] : n;
      std::merge(ends.begin() + static_cast<std::ptrdiff_t>(from),
                 ends.begin() + static_cast<std::ptrdiff_t>(mid),
                 ends.begin() + static_cast<std::ptrdiff_t>(mid),
                 ends.begin() + static_cast<std::ptrdiff_t>(to),
                 buffer_.begin() + static_cast<std::ptrdiff_t>(from), AtLess);
      starts_[kept++] = from;
    }
    starts_.resize(kept);
    ends.swap(buffer_);
  }
  first_ = 0;
  last_ = n - 1;
}

}  // namespace qx::faces
