/*
 * Picks the chords in three steps: the meetings become rows of a graph, a matching between
 * horizontal and vertical chords is grown until no path can enlarge it, and a walk from the
 * unmatched horizontal chords decides who is taken. CMatching does its whole work in its
 * constructor, so its mates can be read at once. Chord numbers index the arrays directly and must
 * lie below `left` and `right`.
 */
#include "figures/faces/chord_choice.h"

#include <algorithm>
#include <limits>

#include "figures/faces/compressed_rows.h"

namespace qx::faces {
namespace {

// Marks a chord without a mate, and in layer_ a horizontal chord not reached or given up.
constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();

// The meeting graph with the vertical chords each horizontal one meets, in compressed rows.
struct CMeetingGraph {
  std::vector<std::uint32_t> begin;
  std::vector<std::uint32_t> right;

  CMeetingGraph(std::uint32_t left, std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs) {
    // GroupRows keeps the order of items within a row, so sorting first makes each row ascend by
    // vertical chord, whatever order the meetings came in.
    std::sort(pairs.begin(), pairs.end());
    CCompressedRows rows =
        GroupRows(pairs.size(), left, [&](std::size_t k) { return pairs[k].first; });
    begin = std::move(rows.begin);
    right.reserve(pairs.size());
    for (std::uint32_t k : rows.items) right.push_back(pairs[k].second);
  }
};

// Hopcroft and Karp: shortest augmenting paths in phases, O(E sqrt(V)).
class CMatching {
 public:
  CMatching(const CMeetingGraph& graph, std::uint32_t left, std::uint32_t right)
      : graph_(graph), mateOfLeft_(left, kFree), mateOfRight_(right, kFree), layer_(left) {
    while (Layer()) {
      for (std::uint32_t h = 0; h < mateOfLeft_.size(); ++h) {
        if (mateOfLeft_[h] == kFree) Augment(h);
      }
    }
  }
  const std::vector<std::uint32_t>& MateOfLeft() const { return mateOfLeft_; }
  const std::vector<std::uint32_t>& MateOfRight() const { return mateOfRight_; }

 private:
  bool Layer() {
    std::vector<std::uint32_t> queue;
    for (std::uint32_t h = 0; h < mateOfLeft_.size(); ++h) {
      layer_[h] = mateOfLeft_[h] == kFree ? 0 : kFree;
      if (layer_[h] == 0) queue.push_back(h);
    }
    bool found = false;
    for (std::size_t k = 0; k < queue.size(); ++k) {
      const std::uint32_t h = queue[k];
      for (std::uint32_t e = graph_.begin[h]; e < graph_.begin[h + 1]; ++e) {
        const std::uint32_t next = mateOfRight_[graph_.right[e]];
        if (next == kFree) {
          // The search goes on after this, so that the other horizontal chords in reach get their
          // layers too.
          found = true;
        } else if (layer_[next] == kFree) {
          layer_[next] = layer_[h] + 1;
          queue.push_back(next);
        }
      }
    }
    return found;
  }

  // Iterative depth-first search along the layers, so that long paths need no deep stack.
  bool Augment(std::uint32_t start) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> path{{start, graph_.begin[start]}};
    while (!path.empty()) {
      // These refer into `path`, so they must not be used after a push or pop.
      auto& [h, e] = path.back();
      if (e == graph_.begin[h + 1]) {
        layer_[h] = kFree;  // a dead end for the rest of the phase
        path.pop_back();
        if (!path.empty()) ++path.back().second;
        continue;
      }
      const std::uint32_t v = graph_.right[e];
      const std::uint32_t next = mateOfRight_[v];
      if (next == kFree) {
        // Every chord on the path moves to the edge it stands on, which adds one pair. With
        // meetings (0,0), (0,1), (1,0), chord 0 first takes vertical 0 and chord 1 finds nothing;
        // in the next phase the path 1, 0 gives vertical 0 to chord 1 and vertical 1 to chord 0.
        for (const auto& [ph, pe] : path) {
          const std::uint32_t pv = graph_.right[pe];
          mateOfRight_[pv] = ph;
          mateOfLeft_[ph] = pv;
        }
        return true;
      }
      // Layers rise by one along a path, so no horizontal chord can come twice in it.
      if (layer_[next] == layer_[h] + 1) {
        path.push_back({next, graph_.begin[next]});
      } else {
        ++e;
      }
    }
    return false;
  }

  // Held by reference: the graph must outlive the matching.
  const CMeetingGraph& graph_;
  std::vector<std::uint32_t> mateOfLeft_;
  std::vector<std::uint32_t> mateOfRight_;
  std::vector<std::uint32_t> layer_;
};

}  // namespace

std::vector<char> LargestApartSet(
    std::uint32_t left, std::uint32_t right,
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& meetings) {
  const CMeetingGraph graph(left, meetings);
  const CMatching matching(graph, left, right);
  // Alternating paths from the unmatched horizontal chords: those reached are taken with the
  // vertical chords not reached.
  std::vector<char> reachedLeft(left, 0), reachedRight(right, 0);
  std::vector<std::uint32_t> queue;
  for (std::uint32_t h = 0; h < left; ++h) {
    if (matching.MateOfLeft()[h] == kFree) {
      reachedLeft[h] = 1;
      queue.push_back(h);
    }
  }
  for (std::size_t k = 0; k < queue.size(); ++k) {
    const std::uint32_t h = queue[k];
    for (std::uint32_t e = graph.begin[h]; e < graph.begin[h + 1]; ++e) {
      const std::uint32_t v = graph.right[e];
      if (reachedRight[v]) continue;
      reachedRight[v] = 1;
      const std::uint32_t mate = matching.MateOfRight()[v];
      // With a largest matching a reached vertical chord has a mate, or the path to it would
      // enlarge the matching.
      if (mate != kFree && !reachedLeft[mate]) {
        reachedLeft[mate] = 1;
        queue.push_back(mate);
      }
    }
  }
  std::vector<char> taken(left + right, 0);
  for (std::uint32_t h = 0; h < left; ++h) taken[h] = reachedLeft[h];
  // A chord that meets nothing is taken on either side: a horizontal one starts unmatched and so
  // reached, a vertical one is never reached.
  for (std::uint32_t v = 0; v < right; ++v) taken[left + v] = !reachedRight[v];
  return taken;
}

}  // namespace qx::faces
