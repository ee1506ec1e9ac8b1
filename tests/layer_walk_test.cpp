#include "app/layer_walk.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qx {
namespace {

using Key = std::pair<std::size_t, std::size_t>;  // group, layer

// "3" for layer 3 of group 0, "1/3" for layer 3 of group 1.
std::string Name(const CLayerKey& key) {
  const std::string layer = std::to_string(key.layer);
  return key.group == 0 ? layer : std::to_string(key.group) + "/" + layer;
}

// Records every call of the walk; layers in `filled` have segments, layers in `problems` give
// that problem, every other filled layer one figure.  A plain number is a layer of group 0.
class CRecordingSteps : public ICalculationSteps {
 public:
  std::set<Key> filled;
  std::map<Key, LayerProblem> problems;
  std::vector<std::string> calls;

  void Fill(std::initializer_list<std::size_t> layers) {
    for (const std::size_t layer : layers) filled.insert({0, layer});
  }

  bool LayerHasSegments(const CLayerKey& key) override {
    return filled.count({key.group, key.layer}) != 0;
  }
  CLayerRecognition Recognize(const CLayerKey& key) override {
    calls.push_back("recognise " + Name(key));
    CLayerRecognition recognition;
    const auto problem = problems.find({key.group, key.layer});
    if (problem != problems.end()) {
      recognition.problem = problem->second;
      recognition.markedLines.resize(2);
    } else {
      recognition.figures.resize(1);
    }
    return recognition;
  }
  void AddDivisionLines(const CLayerKey& key, const CSegmentList& cuts) override {
    calls.push_back("division lines " + Name(key) + " " + std::to_string(cuts.size()));
  }
  void AddFigureRows(const CLayerKey& key, const std::vector<CFigure>& figures) override {
    calls.push_back("rows " + Name(key) + " " + std::to_string(figures.size()));
  }
  void AddLayerSubtotal(const CLayerKey& key) override { calls.push_back("subtotal " + Name(key)); }
};

// The walk, and what the run does at its end as the last call: "error", the layer and the count
// of its marked lines, or "write".
WalkOutcome Walk(CRecordingSteps& steps) {
  const CLayerWalk walk = WalkLayers(steps);
  if (walk.outcome == WalkOutcome::kAreasWritten) steps.calls.push_back("write");
  if (walk.outcome == WalkOutcome::kErrorReported || walk.outcome == WalkOutcome::kTooManyPieces) {
    steps.calls.push_back("error " + Name(walk.problemLayer) + " " +
                          std::to_string(walk.problem.markedLines.size()));
  }
  return walk.outcome;
}

using Calls = std::vector<std::string>;

TEST(LayerWalk, OnlyLayersWithSegmentsAreVisitedInOrderOfCalls) {
  CRecordingSteps steps;
  steps.Fill({3, 12});
  EXPECT_EQ(Walk(steps), WalkOutcome::kAreasWritten);
  EXPECT_EQ(steps.calls, (Calls{"recognise 3", "rows 3 1", "subtotal 3", "recognise 12",
                                "rows 12 1", "subtotal 12", "write"}));
}

TEST(LayerWalk, FirstLayerWithAProblemEndsTheWalkWithTheErrorReportOnly) {
  CRecordingSteps steps;
  steps.Fill({0, 1, 2, 3, 4, 5, 6, 15});
  steps.problems = {{{0, 5}, LayerProblem::kOpenOutline}, {{0, 6}, LayerProblem::kUnusedLines}};
  EXPECT_EQ(Walk(steps), WalkOutcome::kErrorReported);
  ASSERT_GE(steps.calls.size(), 2u);
  EXPECT_EQ(steps.calls[steps.calls.size() - 2], "recognise 5");
  EXPECT_EQ(steps.calls.back(), "error 5 2");
  for (const std::string& call : steps.calls) EXPECT_NE(call, "write");
}

TEST(LayerWalk, TooManyPiecesHasItsOwnOutcome) {
  CRecordingSteps steps;
  steps.Fill({2, 9});
  steps.problems = {{{0, 9}, LayerProblem::kTooManyPieces}};
  EXPECT_EQ(Walk(steps), WalkOutcome::kTooManyPieces);
  EXPECT_EQ(steps.calls,
            (Calls{"recognise 2", "rows 2 1", "subtotal 2", "recognise 9", "error 9 2"}));
}

TEST(LayerWalk, DivisionLinesOfALayerGoBeforeItsRows) {
  class CDividingSteps : public CRecordingSteps {
    CLayerRecognition Recognize(const CLayerKey& key) override {
      CLayerRecognition recognition = CRecordingSteps::Recognize(key);
      if (key.layer == 4) recognition.cuts.resize(3);
      return recognition;
    }
  } steps;
  steps.Fill({2, 4});
  EXPECT_EQ(Walk(steps), WalkOutcome::kAreasWritten);
  EXPECT_EQ(steps.calls, (Calls{"recognise 2", "rows 2 1", "subtotal 2", "recognise 4",
                                "division lines 4 3", "rows 4 1", "subtotal 4", "write"}));
}

TEST(LayerWalk, NothingIsWrittenWhenNoLayerHasSegments) {
  CRecordingSteps steps;
  EXPECT_EQ(Walk(steps), WalkOutcome::kNothingProcessed);
  EXPECT_TRUE(steps.calls.empty());
}

// Storeys drawn in groups: every group's layers in turn, each with its own subtotal, and a
// problem in a later group named with that group.
TEST(LayerWalk, GroupsAreWalkedInOrderEachLayerOnItsOwn) {
  CRecordingSteps steps;
  steps.filled = {{1, 1}, {0, 7}, {15, 15}, {1, 0}};
  EXPECT_EQ(Walk(steps), WalkOutcome::kAreasWritten);
  EXPECT_EQ(steps.calls,
            (Calls{"recognise 7", "rows 7 1", "subtotal 7", "recognise 1/0", "rows 1/0 1",
                   "subtotal 1/0", "recognise 1/1", "rows 1/1 1", "subtotal 1/1", "recognise 15/15",
                   "rows 15/15 1", "subtotal 15/15", "write"}));

  CRecordingSteps failing;
  failing.filled = {{0, 1}, {1, 1}, {2, 1}};
  failing.problems = {{{1, 1}, LayerProblem::kBadFace}};
  EXPECT_EQ(Walk(failing), WalkOutcome::kErrorReported);
  EXPECT_EQ(failing.calls.back(), "error 1/1 2");
}

}  // namespace
}  // namespace qx
