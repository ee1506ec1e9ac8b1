#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::faces {

// Where a chord of a box meets its boundary, as the length along the boundary from the lower
// left corner counterclockwise, and how far rounding may have moved it.
struct CChordEnd {
  double at;
  double error;
  std::uint32_t chord;
};

// The ends of the chords of a box in their order along its boundary, handed out one at a time,
// so that a walk that stops early does not pay for ordering the rest.  The ends of lines that
// do not cross inside come in few runs up or down (the lines of a fan meet each side in the
// order of their angles): those are merged at once; ends in many runs come through a heap of
// the runs' next ends.  Ends at one place come in no particular order.
class CChordEndOrder {
 public:
  // Reorders `ends` (held until the walk is done) into runs up.
  void Start(std::vector<CChordEnd>& ends);
  const CChordEnd& First() const { return (*ends_)[first_]; }
  const CChordEnd& Last() const { return (*ends_)[last_]; }
  // The next end along the boundary; null after the last.
  const CChordEnd* Next();

 private:
  struct CRun {
    double at;  // of its next end
    std::size_t next;
    std::size_t end;
  };
  void SiftDown(std::size_t k);
  void Merge();

  std::vector<CChordEnd>* ends_ = nullptr;
  std::vector<CChordEnd> buffer_;
  std::vector<std::size_t> starts_;
  bool merged_ = false;
  std::vector<CRun> heap_;  // of the runs not walked through, unless merged
  std::size_t next_ = 0;    // of the merged ends
  std::size_t first_ = 0;
  std::size_t last_ = 0;
};

}  // namespace qx::faces
