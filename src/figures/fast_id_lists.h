#pragma once

#include <cstdint>
#include <vector>

namespace qx {

// Many short lists of segment numbers, chained through one array, so that no list allocates.
// Appending keeps insertion order; unlinking a node hands it back for reuse.
class CIdLists {
 public:
  static constexpr std::uint32_t kEnd = 0xFFFFFFFFu;

  struct CNode {
    std::uint32_t id;
    std::uint32_t next;
  };

  std::uint32_t NewList() {
    heads_.push_back(kEnd);
    tails_.push_back(kEnd);
    return static_cast<std::uint32_t>(heads_.size() - 1);
  }

  void Append(std::uint32_t list, std::uint32_t id) {
    const std::uint32_t node = NewNode(id);
    if (tails_[list] == kEnd) {
      heads_[list] = node;
    } else {
      nodes_[tails_[list]].next = node;
    }
    tails_[list] = node;
  }

  std::uint32_t Head(std::uint32_t list) const { return heads_[list]; }
  const CNode& Node(std::uint32_t node) const { return nodes_[node]; }

  // Visits the ids of `list` in order; `drop(id)` true unlinks that node.
  template <class Visit, class Drop>
  void Walk(std::uint32_t list, Drop drop, Visit visit) {
    std::uint32_t before = kEnd;
    std::uint32_t node = heads_[list];
    while (node != kEnd) {
      const std::uint32_t next = nodes_[node].next;
      if (drop(nodes_[node].id)) {
        Unlink(list, before, node, next);
      } else {
        visit(nodes_[node].id);
        before = node;
      }
      node = next;
    }
  }

 private:
  std::uint32_t NewNode(std::uint32_t id) {
    if (free_ != kEnd) {
      const std::uint32_t node = free_;
      free_ = nodes_[node].next;
      nodes_[node] = CNode{id, kEnd};
      return node;
    }
    nodes_.push_back(CNode{id, kEnd});
    return static_cast<std::uint32_t>(nodes_.size() - 1);
  }

  void Unlink(std::uint32_t list, std::uint32_t before, std::uint32_t node, std::uint32_t next) {
    if (before == kEnd) {
      heads_[list] = next;
    } else {
      nodes_[before].next = next;
    }
    if (tails_[list] == node) tails_[list] = before;
    nodes_[node].next = free_;
    free_ = node;
  }

  std::vector<CNode> nodes_;
  std::vector<std::uint32_t> heads_;
  std::vector<std::uint32_t> tails_;
  std::uint32_t free_ = kEnd;
};

}  // namespace qx
