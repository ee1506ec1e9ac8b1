/*
 * Each list is a head and a tail index into a shared node array, so Append links in constant time
 * and readers follow `next` from Head until kEnd.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace qx {

// Many short lists of segment numbers, chained through one array, so that no list allocates.
// Appending keeps insertion order.
class CIdLists {
 public:
  static constexpr std::uint32_t kEnd = 0xFFFFFFFFu;

  struct CNode {
    std::uint32_t id;
    // An index, not a pointer, so links survive regrowth of `nodes_`.
    std::uint32_t next;
  };

  void Reserve(std::size_t lists, std::size_t nodes) {
    heads_.reserve(lists);
    tails_.reserve(lists);
    nodes_.reserve(nodes);
  }

  std::uint32_t NewList() {
    heads_.push_back(kEnd);
    tails_.push_back(kEnd);
    return static_cast<std::uint32_t>(heads_.size() - 1);
  }

  void Append(std::uint32_t list, std::uint32_t id) {
    nodes_.push_back(CNode{id, kEnd});
    const auto node = static_cast<std::uint32_t>(nodes_.size() - 1);
    // Appending 7, then 9 to a first, empty list sets head and tail to 0, then node 0's `next` and
    // the tail to 1.
    if (tails_[list] == kEnd) {
      heads_[list] = node;
    } else {
      nodes_[tails_[list]].next = node;
    }
    tails_[list] = node;
  }

  std::uint32_t Head(std::uint32_t list) const { return heads_[list]; }
  // A later Append may invalidate the reference.
  const CNode& Node(std::uint32_t node) const { return nodes_[node]; }

 private:
  std::vector<CNode> nodes_;
  std::vector<std::uint32_t> heads_;
  std::vector<std::uint32_t> tails_;
};

}  // namespace qx
