#include "figures/faces/parts_apart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qx::faces {
namespace {

// Fewer segments are recognised faster together than a thread is started for them.
constexpr std::size_t kSmallestPart = 1024;

// Strips of equal width across the layer's x extent; a segment is counted in every strip its
// x range, widened by the margin, may touch.  One strip more on either side than the division
// gives makes up for its rounding, so a strip that no segment touches is clear for certain.
class CStrips {
 public:
  CStrips(double left, double right, std::size_t count)
      : left_(left), width_((right - left) / static_cast<double>(count)), count_(count) {}

  bool Usable() const { return std::isfinite(width_) && width_ > 0.0; }
  std::size_t Count() const { return count_; }
  std::size_t First(double x) const { return StripOf(x) == 0 ? 0 : StripOf(x) - 1; }
  std::size_t Last(double x) const { return std::min(StripOf(x) + 1, count_ - 1); }

 private:
  std::size_t StripOf(double x) const {
    const double at = std::floor((x - left_) / width_);
    if (!(at > 0.0)) return 0;
    return at >= static_cast<double>(count_) ? count_ - 1 : static_cast<std::size_t>(at);
  }

  double left_;
  double width_;
  std::size_t count_;
};

bool OnAnAxis(const CSegment& s) { return s.p1.x == s.p2.x || s.p1.y == s.p2.y; }

// The part of each strip: a new part begins at a clear strip once the part before it holds
// its share of the segments.  The parts counted by the segments that begin in each strip.
std::vector<std::uint32_t> PartOfStrips(const std::vector<std::int64_t>& coverChange,
                                        const std::vector<std::uint32_t>& begins, std::size_t total,
                                        std::size_t wanted) {
  const std::size_t share = (total + wanted - 1) / wanted;
  std::vector<std::uint32_t> part(begins.size());
  std::int64_t cover = 0;
  std::uint32_t current = 0;
  std::size_t held = 0;
  for (std::size_t s = 0; s < begins.size(); ++s) {
    cover += coverChange[s];
    if (cover == 0 && held >= share && current + 1 < wanted) {
      ++current;
      held = 0;
    }
    part[s] = current;
    held += begins[s];
  }
  return part;
}

}  // namespace

CSegmentList CPartsApart::Segments(const CSegmentList& layer, std::size_t part) const {
  CSegmentList list;
  list.reserve(begin[part + 1] - begin[part]);
  for (std::size_t k = begin[part]; k < begin[part + 1]; ++k) list.push_back(layer[segments[k]]);
  return list;
}

CPartsApart PartsApart(const CSegmentList& segments, double margin, std::size_t wanted) {
  wanted = std::min(wanted, segments.size() / kSmallestPart);
  if (wanted < 2 || !(margin >= 0.0) || segments.size() > std::numeric_limits<std::uint32_t>::max())
    return {};
  double left = std::numeric_limits<double>::infinity();
  double right = -left;
  for (const CSegment& s : segments) {
    if (!OnAnAxis(s)) return {};
    left = std::min({left, s.p1.x, s.p2.x});
    right = std::max({right, s.p1.x, s.p2.x});
  }
  const CStrips strips(left - margin, right + margin,
                       std::clamp<std::size_t>(segments.size(), 1024, std::size_t{1} << 20));
  if (!strips.Usable()) return {};

  // The strip each segment begins in, kept: telling it again for the parts would cost as much.
  std::vector<std::uint32_t> firstStrip(segments.size());
  std::vector<std::int64_t> coverChange(strips.Count() + 1, 0);
  std::vector<std::uint32_t> begins(strips.Count(), 0);
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const CSegment& s = segments[k];
    const std::size_t first = strips.First(std::min(s.p1.x, s.p2.x) - margin);
    const std::size_t last = strips.Last(std::max(s.p1.x, s.p2.x) + margin);
    ++coverChange[first];
    --coverChange[last + 1];
    ++begins[first];
    firstStrip[k] = static_cast<std::uint32_t>(first);
  }
  const std::vector<std::uint32_t> partOf =
      PartOfStrips(coverChange, begins, segments.size(), wanted);
  const std::size_t partCount = std::size_t{partOf.back()} + 1;
  if (partCount < 2) return {};

  CPartsApart parts;
  parts.begin.assign(partCount + 1, 0);
  for (std::size_t s = 0; s < begins.size(); ++s) parts.begin[partOf[s] + 1] += begins[s];
  for (std::size_t p = 0; p < partCount; ++p) parts.begin[p + 1] += parts.begin[p];
  std::vector<std::size_t> next(parts.begin.begin(), parts.begin.end() - 1);
  parts.segments.resize(segments.size());
  for (std::size_t k = 0; k < segments.size(); ++k) {
    parts.segments[next[partOf[firstStrip[k]]]++] = static_cast<std::uint32_t>(k);
  }
  return parts;
}

}  // namespace qx::faces
