#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "figures/figure.h"
#include "figures/layer_key.h"

namespace qx {

// The recognitions of a run's layers, made ahead on as many threads as the machine has cores
// (at most one per layer) and handed out in the walk's order, so the rows and the output are
// those of one layer after another.  Layers are taken in the walk's order too, so the one the
// walk asks for next is always done or under way; the asking thread takes on a layer no thread
// has started, so a machine of one core, or one whose threads cannot be started, recognises
// every layer itself as before.  A recognition that throws (memory running out) throws again
// where its layer is taken.
class CLayerRecognitions {
 public:
  using Recognise = std::function<CLayerRecognition(const CLayerKey&)>;

  // `keys` in the walk's order; `recognise` is called once per key, from any thread, and must
  // touch nothing but that key's own data.
  CLayerRecognitions(std::vector<CLayerKey> keys, Recognise recognise, unsigned threads);
  // Starts no further layer and waits for those under way.
  ~CLayerRecognitions();
  CLayerRecognitions(const CLayerRecognitions&) = delete;
  CLayerRecognitions& operator=(const CLayerRecognitions&) = delete;

  // The recognition of `key`, one of the keys; once per key.
  CLayerRecognition Take(const CLayerKey& key);

  // The threads a run of `layerCount` layers uses besides the one that asks.  Layers under way
  // at once each hold their working memory, so a run of large layers recognises fewer of them
  // side by side: at most about kSegmentsUnderWay segments at a time, and always one layer.
  static unsigned HelperThreads(std::size_t layerCount, std::size_t largestLayerSegments);
  static constexpr std::size_t kSegmentsUnderWay = 2'000'000;
  // The threads each layer may recognise its parts on: the cores the layers under way at once
  // (`helpers` and the asking thread) leave, so a run of one large layer uses them all.
  static unsigned ThreadsPerLayer(unsigned helpers);

  // The threads the asking thread may use for its own work between the layers (the rows of a
  // large layer, the output): the cores the recognitions under way leave, its own among them.
  // The recognitions keep their cores, since the walk waits for them next.
  unsigned IdleThreads() const;

 private:
  void StopAndJoin();
  void RecogniseNext();
  bool RecogniseAt(std::size_t index);

  std::vector<CLayerKey> keys_;
  Recognise recognise_;
  std::vector<std::promise<CLayerRecognition>> done_;
  std::vector<std::future<CLayerRecognition>> results_;
  std::atomic<std::size_t> next_{0};
  std::atomic<std::size_t> finished_{0};
  unsigned cores_ = 1;
  std::vector<std::thread> threads_;
};

}  // namespace qx
