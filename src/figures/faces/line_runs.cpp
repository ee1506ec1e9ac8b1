#include "figures/faces/line_runs.h"

#include <algorithm>

#include "figures/faces/collinear_obliques.h"
#include "figures/faces/plane_geometry.h"
#include "figures/faces/radix_sort.h"

namespace qx::faces {
namespace {

// One end of a segment on its line: coverage rises at its lower end and falls at its higher.
struct CCoverageStep {
  double key;
  double at;
  std::int32_t solid;
  std::int32_t division;
};

// Written in place: a step made aside is read back in words its fields were not written in,
// which stalls.
void AddStep(std::vector<CCoverageStep>& steps, double key, double at, std::int32_t solid,
             std::int32_t division) {
  CCoverageStep& step = steps.emplace_back();
  step.key = key;
  step.at = at;
  step.solid = solid;
  step.division = division;
}

std::vector<CCoverageStep> Steps(const CDrawnLines& lines, const CAxisFrame& frame) {
  std::vector<CCoverageStep> steps;
  steps.reserve(lines.size() * 2);
  for (const CDrawnLine& line : lines) {
    const bool along = frame.vertical ? IsVertical(line.first, line.second)
                                      : IsHorizontal(line.first, line.second);
    if (!along) continue;
    const double u0 = frame.U(line.first), u1 = frame.U(line.second);
    const std::int32_t s = line.solid ? 1 : 0, d = line.solid ? 0 : 1;
    AddStep(steps, frame.V(line.first), std::min(u0, u1), s, d);
    AddStep(steps, frame.V(line.first), std::max(u0, u1), -s, -d);
  }
  SortByKeys(
      steps,
      [](const CCoverageStep& l, const CCoverageStep& r) {
        return l.key < r.key || (l.key == r.key && l.at < r.at);
      },
      [](const CCoverageStep& step) { return OrderedBits(step.key); },
      [](const CCoverageStep& step) { return OrderedBits(step.at); });
  return steps;
}

// Cuts each line at every segment end on it and keeps the covered pieces.
void LayAxis(const CDrawnLines& lines, const CAxisFrame& frame, std::uint32_t firstLine,
             CLineRuns& runs, std::vector<CAxisLine>& axisLines) {
  const std::vector<CCoverageStep> steps = Steps(lines, frame);
  std::size_t i = 0;
  while (i < steps.size()) {
    const double key = steps[i].key;
    const auto line = static_cast<std::uint32_t>(firstLine + axisLines.size());
    CAxisLine axis{key, static_cast<std::uint32_t>(runs.edges.size()), 0};
    std::int32_t solid = 0, division = 0;
    while (i < steps.size() && steps[i].key == key) {
      const double at = steps[i].at;
      for (; i < steps.size() && steps[i].key == key && steps[i].at == at; ++i) {
        solid += steps[i].solid;
        division += steps[i].division;
      }
      if (solid + division == 0 || i == steps.size() || steps[i].key != key) continue;
      // Written in place: an edge made aside is read back in words its fields were not
      // written in, which stalls.
      CPlanarEdge& edge = runs.edges.emplace_back();
      edge.a = frame.Point(at, key);
      edge.b = frame.Point(steps[i].at, key);
      edge.SetCover(solid, division);
      edge.line = line;
    }
    axis.end = static_cast<std::uint32_t>(runs.edges.size());
    axisLines.push_back(axis);
  }
}

}  // namespace

CLineRuns LayLines(const CDrawnLines& lines) {
  CLineRuns runs;
  runs.edges.reserve(lines.size() * 2);
  LayAxis(lines, CAxisFrame{false}, 0, runs, runs.horizontals);
  // Must follow the horizontals: their count is where the numbering of vertical lines starts.
  LayAxis(lines, CAxisFrame{true}, static_cast<std::uint32_t>(runs.horizontals.size()), runs,
          runs.verticals);
  // Taken before any oblique is appended, so it marks where the axis edges end.
  runs.firstOblique = static_cast<std::uint32_t>(runs.edges.size());
  LayObliqueRuns(lines, runs);
  return runs;
}

}  // namespace qx::faces
