#include "app/layer_walk.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qx {
namespace {

// Records every call of the walk; layers in `filled` have segments, layers in `failing` return
// leftover segments from the finder.
class CRecordingSteps : public ICalculationSteps {
 public:
  std::set<std::size_t> filled;
  std::set<std::size_t> failing;
  std::vector<std::string> calls;

  bool LayerHasSegments(std::size_t layer) override { return filled.count(layer) != 0; }
  void AssignLayer(std::size_t layer) override {
    current_ = layer;
    calls.push_back("assign " + std::to_string(layer));
  }
  int RunFinder() override {
    calls.push_back("run");
    return failing.count(current_) != 0 ? 2 : 0;
  }
  void WriteErrorReport(std::size_t layer, int count) override {
    calls.push_back("error " + std::to_string(layer) + " " + std::to_string(count));
  }
  void AddRectangleRows() override { calls.push_back("rectangles"); }
  void AddTriangleRows() override { calls.push_back("triangles"); }
  void AddLayerSubtotal() override { calls.push_back("subtotal"); }
  void WriteResult() override { calls.push_back("write"); }

 private:
  std::size_t current_ = 0;
};

using Calls = std::vector<std::string>;

TEST(LayerWalk, OnlyLayersWithSegmentsAreVisitedInOrderOfCalls) {
  CRecordingSteps steps;
  steps.filled = {3, 12};
  EXPECT_EQ(WalkLayers(steps), WalkOutcome::kAreasWritten);
  EXPECT_EQ(steps.calls, (Calls{"assign 3", "run", "rectangles", "triangles", "subtotal",
                                "assign 12", "run", "rectangles", "triangles", "subtotal",
                                "write"}));
}

TEST(LayerWalk, FirstLayerWithLeftoversEndsTheWalkWithTheErrorReportOnly) {
  CRecordingSteps steps;
  steps.filled = {0, 1, 2, 3, 4, 5, 6, 15};
  steps.failing = {5, 6};
  EXPECT_EQ(WalkLayers(steps), WalkOutcome::kErrorReported);
  ASSERT_GE(steps.calls.size(), 3u);
  EXPECT_EQ(steps.calls[steps.calls.size() - 3], "assign 5");
  EXPECT_EQ(steps.calls.back(), "error 5 2");
  for (const std::string& call : steps.calls) EXPECT_NE(call, "write");
}

TEST(LayerWalk, NothingIsWrittenWhenNoLayerHasSegments) {
  CRecordingSteps steps;
  steps.filled = {16};  // the reader's entry 16 is never walked
  EXPECT_EQ(WalkLayers(steps), WalkOutcome::kNothingProcessed);
  EXPECT_TRUE(steps.calls.empty());
}

}  // namespace
}  // namespace qx
