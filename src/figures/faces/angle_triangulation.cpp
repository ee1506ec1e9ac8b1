/*
 * Scores ranges of corners i..j, shortest first: each entry holds the best smallest-angle score
 * found for that range, and a parallel table holds the third corner that reached it. A range whose
 * closing chord is not a usable diagonal keeps its initial -1, which rules it out for longer
 * ranges. Once the full range has a positive score, the triangles are read back from the second
 * table.
 */
#include "figures/faces/angle_triangulation.h"

#include <algorithm>

#include "figures/faces/segment_touch.h"

namespace qx::faces {
namespace {

bool Left(const CDPoint& p, const CDPoint& q, const CDPoint& r) { return Cross(p, q, r) > 0.0; }
bool LeftOn(const CDPoint& p, const CDPoint& q, const CDPoint& r) { return Cross(p, q, r) >= 0.0; }

class CTriangulation {
 public:
  explicit CTriangulation(const std::vector<CDPoint>& v)
      : v_(v), n_(static_cast<std::uint32_t>(v.size())), best_(n_ * n_, -1.0), third_(n_ * n_, 0) {}

  std::optional<std::vector<CTriangleCorners>> Run() {
    for (std::uint32_t i = 0; i + 1 < n_; ++i) best_[At(i, i + 1)] = kEdge;
    // Choose(i, j) reads the scores of i..k and k..j, which are both shorter and must be final by
    // then.
    for (std::uint32_t gap = 2; gap < n_; ++gap) {
      for (std::uint32_t i = 0; i + gap < n_; ++i) Choose(i, i + gap);
    }
    if (best_[At(0, n_ - 1)] <= 0.0) return std::nullopt;
    return Triangles();
  }

 private:
  // Higher than the square of any sine: a side of the polygon needs no triangle.
  static constexpr double kEdge = 2.0;

  std::size_t At(std::uint32_t i, std::uint32_t j) const { return std::size_t{i} * n_ + j; }
  std::uint32_t Next(std::uint32_t i) const { return i + 1 == n_ ? 0 : i + 1; }
  std::uint32_t Prev(std::uint32_t i) const { return i == 0 ? n_ - 1 : i - 1; }

  // Whether the diagonal from corner i to corner j leaves i into the polygon.
  bool InCone(std::uint32_t i, std::uint32_t j) const {
    const CDPoint &a = v_[i], &b = v_[j], &before = v_[Prev(i)], &after = v_[Next(i)];
    // At a convex or straight corner the diagonal must pass strictly between the two sides; at a
    // reflex one it must only stay out of the closed wedge outside the polygon.
    if (LeftOn(a, after, before)) return Left(a, b, before) && Left(b, a, after);
    return !(LeftOn(a, b, after) && LeftOn(b, a, before));
  }

  bool Diagonal(std::uint32_t i, std::uint32_t j) const {
    if (!InCone(i, j) || !InCone(j, i)) return false;
    for (std::uint32_t k = 0; k < n_; ++k) {
      const std::uint32_t l = Next(k);
      if (k == i || k == j || l == i || l == j) continue;
      if (SegmentsTouch(v_[i], v_[j], v_[k], v_[l])) return false;
    }
    return true;
  }

  // The square of the sine of the triangle's smallest angle, which lies between its two
  // longest sides and is at most 60 degrees, where the sine grows with the angle.
  double Quality(std::uint32_t i, std::uint32_t k, std::uint32_t j) const {
    const CDPoint &a = v_[i], &b = v_[k], &c = v_[j];
    const double twiceArea = Cross(a, b, c);
    if (twiceArea <= 0.0) return -1.0;
    auto squared = [](const CDPoint& p, const CDPoint& q) {
      return (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
    };
    double s[3] = {squared(a, b), squared(b, c), squared(c, a)};
    std::sort(s, s + 3);
    // Twice the area is the product of two sides and the sine between them: for sides 3, 4, 5 this
    // is 12/16 * 12/25 = 0.36, the square of 0.6.
    return twiceArea / s[1] * (twiceArea / s[2]);
  }

  void Choose(std::uint32_t i, std::uint32_t j) {
    // The full range is closed by a polygon side, which InCone would reject as a diagonal.
    if (!(i == 0 && j == n_ - 1) && !Diagonal(i, j)) return;
    double best = -1.0;
    std::uint32_t third = 0;
    for (std::uint32_t k = i + 1; k < j; ++k) {
      const double left = best_[At(i, k)], right = best_[At(k, j)];
      // A score is the minimum of its parts, so a part no better than the present best cannot win;
      // this also drops parts scored -1.
      if (left <= best || right <= best) continue;
      const double q = std::min({Quality(i, k, j), left, right});
      if (q > best) {
        best = q;
        third = k;
      }
    }
    best_[At(i, j)] = best;
    third_[At(i, j)] = third;
  }

  std::vector<CTriangleCorners> Triangles() const {
    std::vector<CTriangleCorners> triangles;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> chains{{0, n_ - 1}};
    while (!chains.empty()) {
      const auto [i, j] = chains.back();
      chains.pop_back();
      if (j - i < 2) continue;
      const std::uint32_t k = third_[At(i, j)];
      triangles.push_back({i, k, j});
      // With four corners and third corner 1 for 0..3, the result is 0,1,3 and then 1,2,3.
      chains.push_back({k, j});
      chains.push_back({i, k});
    }
    return triangles;
  }

  const std::vector<CDPoint>& v_;
  const std::uint32_t n_;
  std::vector<double> best_;  // per chain i..j: the smallest sine squared at best, -1 for none
  std::vector<std::uint32_t> third_;
};

}  // namespace

std::optional<std::vector<CTriangleCorners>> TriangulateForAngles(const std::vector<CDPoint>& ccw) {
  if (ccw.size() < 3 || ccw.size() > kMostTriangulatedCorners) return std::nullopt;
  return CTriangulation(ccw).Run();
}

}  // namespace qx::faces
