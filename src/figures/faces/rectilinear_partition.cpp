/*
 * Parts a face whose sides are all horizontal or vertical into rectangles, by lines drawn from its
 * reflex corners along the axes. A chord between two reflex corners settles both with one line, so
 * chords are picked first, LargestApartSet choosing among them by the pairs that share a point;
 * each reflex corner left over gets one cut, and all cuts run along the same axis. The steps build
 * on each other: FindReflex lists the corners rays start from, TakeChords marks those resolved,
 * ChooseCuts lets cuts end on taken chords, and Pieces turns sides, chords and cuts into a
 * division. Nothing is returned when the face does not qualify, a ray meets no stop, or a piece
 * has other than four corners.
 */
#include "figures/faces/rectilinear_partition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include "figures/faces/axis_drawing.h"
#include "figures/faces/axis_rays.h"
#include "figures/faces/chord_choice.h"
#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

constexpr std::uint32_t kNone = 0xffffffffu;
constexpr CAxisFrame kAlongX{false};  // horizontal rays, stopped by vertical stretches
constexpr CAxisFrame kAlongY{true};

// A straight stretch between two reflex corners, or from a reflex corner to what it meets.
struct CChord {
  CDPoint from;
  CDPoint to;
  std::uint32_t fromCorner = kNone;
  std::uint32_t toCorner = kNone;
};

// The stops of rays along one axis, each with what it is: a side (below n) or a chord.
struct CStops {
  std::vector<CRayStop> stops;
  std::vector<std::uint32_t> owner;

  // The stretch must lie across the rays, with U equal at both ends, since only U(a) is kept.
  // `stops` and `owner` grow together, so an index returned by FirstStops reads both.
  void Add(const CDPoint& a, const CDPoint& b, const CAxisFrame& frame, std::uint32_t what) {
    stops.push_back(
        {frame.U(a), std::min(frame.V(a), frame.V(b)), std::max(frame.V(a), frame.V(b))});
    owner.push_back(what);
  }
};

// The pairs of a horizontal and a vertical chord that share a point, ends included: one sweep
// across x with the horizontal chords over it ordered by y, so the work grows with the chords
// and the pairs, not with their product.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Meetings(const std::vector<CChord>& across,
                                                              const std::vector<CChord>& upright) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> meetings;
  if (across.empty() || upright.empty()) return meetings;
  auto order = [](std::size_t count, auto key) {
    std::vector<std::uint32_t> o(count);
    for (std::uint32_t k = 0; k < count; ++k) o[k] = k;
    std::stable_sort(o.begin(), o.end(),
                     [&](std::uint32_t l, std::uint32_t r) { return key(l) < key(r); });
    return o;
  };
  const auto entering = order(
      across.size(), [&](std::uint32_t h) { return std::min(across[h].from.x, across[h].to.x); });
  const auto leaving = order(
      across.size(), [&](std::uint32_t h) { return std::max(across[h].from.x, across[h].to.x); });
  const auto asking = order(upright.size(), [&](std::uint32_t u) { return upright[u].from.x; });
  // Keyed by height and then chord index, so chords at the same height stay separate entries.
  std::set<std::pair<double, std::uint32_t>> over;
  std::size_t in = 0, out = 0;
  for (std::uint32_t u : asking) {
    const double x = upright[u].from.x;
    for (; in < entering.size() &&
           std::min(across[entering[in]].from.x, across[entering[in]].to.x) <= x;
         ++in)
      over.insert({across[entering[in]].from.y, entering[in]});
    // Erasing comes after inserting: a chord that both begins and ends between two upright chords
    // would otherwise stay in the set. The strict comparison keeps one that ends at x itself: a
    // chord from x 0 to 3 at y 2 still meets an upright one at x 3 from y 2 to 5.
    for (; out < leaving.size() &&
           std::max(across[leaving[out]].from.x, across[leaving[out]].to.x) < x;
         ++out)
      over.erase({across[leaving[out]].from.y, leaving[out]});
    const double y0 = std::min(upright[u].from.y, upright[u].to.y);
    const double y1 = std::max(upright[u].from.y, upright[u].to.y);
    for (auto h = over.lower_bound({y0, 0}); h != over.end() && h->first <= y1; ++h)
      meetings.push_back({h->second, u});
  }
  return meetings;
}

// An object serves one Divide call: the corner and chord lists are only appended to, and failed_
// is never reset.
class CRectilinear {
 public:
  explicit CRectilinear(const CPiece& face)
      : face_(face), v_(face.corners), n_(static_cast<std::uint32_t>(v_.size())) {}

  std::optional<CDivision> Divide() {
    if (!Rectilinear()) return std::nullopt;
    FindReflex();
    std::vector<CChord> across = Chords(kAlongX), upright = Chords(kAlongY);
    if (failed_) return std::nullopt;
    TakeChords(across, upright);
    ChooseCuts();
    if (failed_) return std::nullopt;
    return Pieces();
  }

 private:
  std::uint32_t Next(std::uint32_t i) const { return i + 1 == n_ ? 0 : i + 1; }
  std::uint32_t Prev(std::uint32_t i) const { return i == 0 ? n_ - 1 : i - 1; }

  // Besides oblique sides, this refuses zero-length sides and corners that run straight on or turn
  // back. Horizontal and vertical sides therefore alternate, which RayOf needs: exactly one side
  // at each corner lies along a given axis.
  bool Rectilinear() const {
    if (n_ < 4) return false;
    for (std::uint32_t i = 0; i < n_; ++i) {
      if (IsOblique(v_[i], v_[Next(i)]) || v_[i] == v_[Next(i)]) return false;
      if (Cross(v_[Prev(i)], v_[i], v_[Next(i)]) == 0.0) return false;
    }
    return true;
  }

  // The corners must run with the face on their left, so that a negative cross product means a
  // reflex corner. In (0,0), (3,0), (3,1), (2,1), (2,4), (0,4) only (2,1) is one: the outline
  // arrives going left and leaves going up.
  void FindReflex() {
    reflex_.assign(n_, 0);
    for (std::uint32_t i = 0; i < n_; ++i) {
      if (Cross(v_[Prev(i)], v_[i], v_[Next(i)]) < 0.0) {
        reflex_[i] = 1;
        reflexCorners_.push_back(i);
      }
    }
  }

  // A reflex corner's ray along the frame's axis continues its side along that axis.
  CAxisRay RayOf(std::uint32_t i, const CAxisFrame& frame) const {
    const CDPoint &p = v_[Prev(i)], &q = v_[i], &r = v_[Next(i)];
    // For the corner (2,1) between (3,1) and (2,4), the horizontal ray continues the incoming side
    // to the left; the vertical ray extends the outgoing side backwards, so it goes down. Both are
    // not forward.
    const bool forward =
        frame.V(p) == frame.V(q) ? frame.U(q) > frame.U(p) : frame.U(r) < frame.U(q);
    return {frame.U(q), frame.V(q), forward};
  }

  CStops SideStops(const CAxisFrame& frame) const {
    CStops stops;
    for (std::uint32_t s = 0; s < n_; ++s) {
      if (frame.U(v_[s]) == frame.U(v_[Next(s)])) stops.Add(v_[s], v_[Next(s)], frame, s);
    }
    return stops;
  }

  std::uint32_t CornerAt(std::uint32_t side, const CDPoint& p) const {
    if (p == v_[side]) return side;
    if (p == v_[Next(side)]) return Next(side);
    return kNone;
  }

  // Chords along the frame's axis, each found once from the corner it starts forward from.
  std::vector<CChord> Chords(const CAxisFrame& frame) {
    const CStops stops = SideStops(frame);
    std::vector<CAxisRay> rays;
    for (std::uint32_t i : reflexCorners_) rays.push_back(RayOf(i, frame));
    const std::vector<std::uint32_t> hits = FirstStops(stops.stops, rays);
    std::vector<CChord> chords;
    for (std::size_t k = 0; k < rays.size(); ++k) {
      // Tested before the direction, so a backward ray without a stop fails the division too.
      if (hits[k] == kNoStop) {
        failed_ = true;
        continue;
      }
      if (!rays[k].forward) continue;
      // Put together from the stop's u and the ray's v rather than computed as an intersection,
      // because CornerAt compares points exactly.
      const CDPoint at = frame.Point(stops.stops[hits[k]].u, rays[k].v);
      const std::uint32_t w = CornerAt(stops.owner[hits[k]], at);
      if (w != kNone && reflex_[w])
        chords.push_back({v_[reflexCorners_[k]], at, reflexCorners_[k], w});
    }
    // Top to bottom, then left to right: the order the matching grows in.
    std::sort(chords.begin(), chords.end(), [](const CChord& l, const CChord& r) {
      const double ly = std::max(l.from.y, l.to.y), ry = std::max(r.from.y, r.to.y);
      const double lx = std::min(l.from.x, l.to.x), rx = std::min(r.from.x, r.to.x);
      return ly > ry || (ly == ry && lx < rx);
    });
    return chords;
  }

  // Meetings numbers each list from 0, while the result of LargestApartSet is read as one
  // sequence: the horizontal chords first, then the upright ones from `left` on.
  void TakeChords(const std::vector<CChord>& across, const std::vector<CChord>& upright) {
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> meetings = Meetings(across, upright);
    const auto left = static_cast<std::uint32_t>(across.size());
    const std::vector<char> taken =
        LargestApartSet(left, static_cast<std::uint32_t>(upright.size()), meetings);
    resolved_.assign(n_, 0);
    for (std::uint32_t k = 0; k < taken.size(); ++k) {
      if (!taken[k]) continue;
      const CChord& chord = k < left ? across[k] : upright[k - left];
      (k < left ? takenAcross_ : takenUpright_).push_back(chord);
      resolved_[chord.fromCorner] = resolved_[chord.toCorner] = 1;
    }
  }

  // The cuts from the reflex corners no chord resolves, along the frame's axis, to the first
  // side or taken chord across it.
  std::vector<CChord> Cuts(const CAxisFrame& frame, double& total) {
    CStops stops = SideStops(frame);
    const std::vector<CChord>& crossing = frame.vertical ? takenAcross_ : takenUpright_;
    for (std::uint32_t c = 0; c < crossing.size(); ++c)
      stops.Add(crossing[c].from, crossing[c].to, frame, n_ + c);
    std::vector<CAxisRay> rays;
    // Resolved corners are skipped, so ray k no longer matches reflexCorners_[k]; this list keeps
    // the corner of each ray.
    std::vector<std::uint32_t> from;
    for (std::uint32_t i : reflexCorners_) {
      if (resolved_[i]) continue;
      rays.push_back(RayOf(i, frame));
      from.push_back(i);
    }
    const std::vector<std::uint32_t> hits = FirstStops(stops.stops, rays);
    std::vector<CChord> cuts;
    total = 0.0;
    for (std::size_t k = 0; k < rays.size(); ++k) {
      if (hits[k] == kNoStop) {
        failed_ = true;
        return cuts;
      }
      const double u = stops.stops[hits[k]].u;
      total += std::fabs(u - rays[k].u);
      cuts.push_back({v_[from[k]], frame.Point(u, rays[k].v), from[k], stops.owner[hits[k]]});
    }
    return cuts;
  }

  // Cuts along one axis are parallel and cannot cross, so they need only stop at sides and taken
  // chords. The axis with the greater total length wins, and a tie goes to the horizontal cuts.
  // For the single reflex corner (2,1) of the outline in FindReflex, the cut left to x 0 has
  // length 2 and the one down to y 0 length 1, so the horizontal one is kept.
  void ChooseCuts() {
    double acrossTotal = 0.0, uprightTotal = 0.0;
    std::vector<CChord> across = Cuts(kAlongX, acrossTotal);
    std::vector<CChord> upright = Cuts(kAlongY, uprightTotal);
    cuts_ = uprightTotal > acrossTotal ? std::move(upright) : std::move(across);
    cutsUpright_ = uprightTotal > acrossTotal;
  }

  std::optional<CDivision> Pieces() const;

  // This and v_ refer to the caller's face, which must outlive the object.
  const CPiece& face_;
  const std::vector<CDPoint>& v_;
  // Initialised from v_, so it must stay declared after it.
  const std::uint32_t n_;
  std::vector<char> reflex_;
  std::vector<std::uint32_t> reflexCorners_;
  std::vector<char> resolved_;
  std::vector<CChord> takenAcross_, takenUpright_;
  std::vector<CChord> cuts_;  // toCorner: what the cut ends on, a side or n + a taken chord
  bool cutsUpright_ = false;
  bool failed_ = false;
};

std::optional<CDivision> CRectilinear::Pieces() const {
  std::vector<CAxisStretch> stretches;
  // Sides come first, so that a side's index is also its place in `stretches`; the chords and cuts
  // follow in the order of the list below, which the index arithmetic for cuts depends on.
  for (std::uint32_t s = 0; s < n_; ++s)
    stretches.push_back({v_[s], v_[Next(s)], face_.solid[s] != 0, true, {}});
  CDivision division;
  for (const std::vector<CChord>* list : {&takenAcross_, &takenUpright_, &cuts_}) {
    for (const CChord& c : *list) {
      stretches.push_back({c.from, c.to, false, false, {}});
      division.cuts.push_back({c.from, c.to});
    }
  }
  const auto across = static_cast<std::uint32_t>(takenAcross_.size());
  for (const CChord& c : cuts_) {
    std::uint32_t on = c.toCorner;
    // Cuts number only the chords they can end on, from n_ up. Horizontal cuts end on upright
    // chords, which here stand after the horizontal ones: with 12 sides and 2 horizontal chords,
    // owner 13 is upright chord 1 and becomes stretch 12 + 2 + 1 = 15.
    if (on >= n_) on = n_ + (cutsUpright_ ? 0 : across) + (on - n_);
    CAxisStretch& stretch = stretches[on];
    // A cut that ends inside a stretch makes a junction there, which has to be recorded; at either
    // end of the stretch there is a point already.
    if (c.to != stretch.a && c.to != stretch.b) stretch.splits.push_back(c.to);
  }
  std::optional<std::vector<CPiece>> pieces = AxisPieces(stretches);
  if (!pieces) return std::nullopt;
  for (const CPiece& piece : *pieces) {
    // One piece that is not a four-cornered one rejects the whole division, not just that piece.
    if (piece.corners.size() != 4) return std::nullopt;
  }
  division.pieces = std::move(*pieces);
  return division;
}

}  // namespace

std::optional<CDivision> DivideIntoRectangles(const CPiece& face) {
  return CRectilinear(face).Divide();
}

}  // namespace qx::faces
