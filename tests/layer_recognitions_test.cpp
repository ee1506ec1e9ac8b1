#include "app/layer_recognitions.h"
#include "platform/usable_cores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <thread>
#include <vector>

#include "app/error_boundary.h"
#include "platform/encoding.h"

namespace qx {
namespace {

std::vector<CLayerKey> Keys(std::size_t count) {
  std::vector<CLayerKey> keys;
  for (std::size_t k = 0; k < count; ++k) keys.push_back({k / 16, k % 16});
  return keys;
}

// A recognition that tells its layer by its number of figures: layer k of group g has
// 16 g + k + 1.
CLayerRecognition Numbered(const CLayerKey& key) {
  CLayerRecognition recognition;
  recognition.figures.resize(key.group * 16 + key.layer + 1);
  return recognition;
}

// Whatever the threads, every layer is recognised once and handed out as its own.
TEST(LayerRecognitions, EveryLayerOnceAndItsOwnWithAnyNumberOfThreads) {
  for (const unsigned threads : {0u, 1u, 3u, 15u}) {
    std::atomic<int> calls{0};
    CLayerRecognitions recognitions(
        Keys(40),
        [&](const CLayerKey& key) {
          ++calls;
          return Numbered(key);
        },
        threads);
    for (const CLayerKey& key : Keys(40)) {
      EXPECT_EQ(recognitions.Take(key).figures.size(), key.group * 16 + key.layer + 1)
          << threads << " threads";
    }
    EXPECT_EQ(calls.load(), 40);
    // Once every layer is taken, the output has every core, however the layers were shared.
    EXPECT_EQ(recognitions.IdleThreads(), UsableCores());
  }
}

// Memory running out in one layer reaches the walk where that layer is taken, not before, and a
// walk that stops there leaves the other threads to end by themselves.
TEST(LayerRecognitions, AFailureIsThrownWhereItsLayerIsTaken) {
  CLayerRecognitions recognitions(
      Keys(8),
      [](const CLayerKey& key) {
        if (key.layer == 5) throw std::bad_alloc();
        return Numbered(key);
      },
      3);
  for (std::size_t layer = 0; layer < 5; ++layer) {
    EXPECT_EQ(recognitions.Take({0, layer}).figures.size(), layer + 1);
  }
  EXPECT_THROW(recognitions.Take({0, 5}), std::bad_alloc);
}

TEST(LayerRecognitions, ThreadsAreAtMostOnePerLayerAndFewerForLargeLayers) {
  EXPECT_EQ(CLayerRecognitions::HelperThreads(0, 0), 0u);
  EXPECT_EQ(CLayerRecognitions::HelperThreads(1, 100), 0u);
  EXPECT_LE(CLayerRecognitions::HelperThreads(3, 100), 2u);
  const std::size_t budget = CLayerRecognitions::kSegmentsUnderWay;
  EXPECT_EQ(CLayerRecognitions::HelperThreads(16, budget), 0u);
  EXPECT_EQ(CLayerRecognitions::HelperThreads(16, budget * 4), 0u);
  EXPECT_LE(CLayerRecognitions::HelperThreads(16, budget / 2), 1u);
}

TEST(LayerRecognitions, TheFailureMessageNamesTheGroupWhereTheDrawingHasSeveral) {
  CProgress progress{kRecognisingStep, 3, 1};
  EXPECT_EQ(Cp932ToUtf8(OutOfMemoryMessage(progress)),
            "メモリが足りません。（レイヤグループ 1 レイヤ 3 の図形の認識中）");
  progress.group = -1;
  EXPECT_EQ(Cp932ToUtf8(OutOfMemoryMessage(progress)),
            "メモリが足りません。（レイヤ 3 の図形の認識中）");
}

}  // namespace
}  // namespace qx
