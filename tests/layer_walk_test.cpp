#include "app/layer_walk.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qx {
namespace {

// Records every call of the walk; layers in `filled` have segments, layers in `problems` give
// that problem, every other filled layer one figure.
class CRecordingSteps : public ICalculationSteps {
 public:
  std::set<std::size_t> filled;
  std::map<std::size_t, LayerProblem> problems;
  std::vector<std::string> calls;

  bool LayerHasSegments(std::size_t layer) override { return filled.count(layer) != 0; }
  CLayerRecognition Recognize(std::size_t layer) override {
    calls.push_back("recognise " + std::to_string(layer));
    CLayerRecognition recognition;
    const auto problem = problems.find(layer);
    if (problem != problems.end()) {
      recognition.problem = problem->second;
      recognition.markedLines.resize(2);
    } else {
      recognition.figures.resize(1);
    }
    return recognition;
  }
  void WriteErrorReport(std::size_t layer, const CLayerRecognition& recognition) override {
    calls.push_back("error " + std::to_string(layer) + " " +
                    std::to_string(recognition.markedLines.size()));
  }
  void AddDivisionLines(const CSegmentList& cuts) override {
    calls.push_back("division lines " + std::to_string(cuts.size()));
  }
  void AddFigureRows(const std::vector<CFigure>& figures) override {
    calls.push_back("rows " + std::to_string(figures.size()));
  }
  void AddLayerSubtotal() override { calls.push_back("subtotal"); }
  void WriteResult() override { calls.push_back("write"); }
};

using Calls = std::vector<std::string>;

TEST(LayerWalk, OnlyLayersWithSegmentsAreVisitedInOrderOfCalls) {
  CRecordingSteps steps;
  steps.filled = {3, 12};
  EXPECT_EQ(WalkLayers(steps), WalkOutcome::kAreasWritten);
  EXPECT_EQ(steps.calls, (Calls{"recognise 3", "rows 1", "subtotal", "recognise 12", "rows 1",
                                "subtotal", "write"}));
}

TEST(LayerWalk, FirstLayerWithAProblemEndsTheWalkWithTheErrorReportOnly) {
  CRecordingSteps steps;
  steps.filled = {0, 1, 2, 3, 4, 5, 6, 15};
  steps.problems = {{5, LayerProblem::kOpenOutline}, {6, LayerProblem::kUnusedLines}};
  EXPECT_EQ(WalkLayers(steps), WalkOutcome::kErrorReported);
  ASSERT_GE(steps.calls.size(), 2u);
  EXPECT_EQ(steps.calls[steps.calls.size() - 2], "recognise 5");
  EXPECT_EQ(steps.calls.back(), "error 5 2");
  for (const std::string& call : steps.calls) EXPECT_NE(call, "write");
}

TEST(LayerWalk, TooManyPiecesHasItsOwnOutcome) {
  CRecordingSteps steps;
  steps.filled = {2, 9};
  steps.problems = {{9, LayerProblem::kTooManyPieces}};
  EXPECT_EQ(WalkLayers(steps), WalkOutcome::kTooManyPieces);
  EXPECT_EQ(steps.calls, (Calls{"recognise 2", "rows 1", "subtotal", "recognise 9", "error 9 2"}));
}

TEST(LayerWalk, DivisionLinesOfALayerGoBeforeItsRows) {
  class CDividingSteps : public CRecordingSteps {
    CLayerRecognition Recognize(std::size_t layer) override {
      CLayerRecognition recognition = CRecordingSteps::Recognize(layer);
      if (layer == 4) recognition.cuts.resize(3);
      return recognition;
    }
  } steps;
  steps.filled = {2, 4};
  EXPECT_EQ(WalkLayers(steps), WalkOutcome::kAreasWritten);
  EXPECT_EQ(steps.calls, (Calls{"recognise 2", "rows 1", "subtotal", "recognise 4",
                                "division lines 3", "rows 1", "subtotal", "write"}));
}

TEST(LayerWalk, NothingIsWrittenWhenNoLayerHasSegments) {
  CRecordingSteps steps;
  steps.filled = {16};  // layer 16 is never walked
  EXPECT_EQ(WalkLayers(steps), WalkOutcome::kNothingProcessed);
  EXPECT_TRUE(steps.calls.empty());
}

}  // namespace
}  // namespace qx
