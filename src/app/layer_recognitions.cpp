#include "app/layer_recognitions.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "platform/usable_cores.h"

namespace qx {

CLayerRecognitions::CLayerRecognitions(std::vector<CLayerKey> keys, Recognise recognise,
                                       unsigned threads)
    : keys_(std::move(keys)),
      recognise_(std::move(recognise)),
      done_(keys_.size()),
      cores_(UsableCores()) {
  results_.reserve(done_.size());
  for (auto& promise : done_) results_.push_back(promise.get_future());
  threads_.reserve(threads);
  try {
    for (unsigned k = 0; k < threads; ++k) {
      try {
        threads_.emplace_back([this] { RecogniseNext(); });
      } catch (const std::system_error&) {
        break;  // fewer helpers; the asking thread recognises what none has started
      }
    }
  } catch (...) {
    // No memory for a thread: those started must end before the failure goes on, or the
    // program would be ended without its message.
    StopAndJoin();
    throw;
  }
}

CLayerRecognitions::~CLayerRecognitions() { StopAndJoin(); }

void CLayerRecognitions::StopAndJoin() {
  next_.store(keys_.size());
  for (std::thread& thread : threads_) thread.join();
}

unsigned CLayerRecognitions::HelperThreads(std::size_t layerCount,
                                           std::size_t largestLayerSegments) {
  const unsigned cores = UsableCores();
  const std::size_t affordable = kSegmentsUnderWay / std::max<std::size_t>(1, largestLayerSegments);
  const std::size_t used = std::min<std::size_t>({cores, layerCount, affordable});
  return used > 1 ? static_cast<unsigned>(used - 1) : 0u;
}

unsigned CLayerRecognitions::ThreadsPerLayer(unsigned helpers) {
  return std::max(1u, UsableCores() / (helpers + 1));
}

void CLayerRecognitions::RecogniseNext() {
  while (RecogniseAt(next_.fetch_add(1))) {
  }
}

bool CLayerRecognitions::RecogniseAt(std::size_t index) {
  if (index >= keys_.size()) return false;
  CLayerRecognition result;
  std::exception_ptr failure;
  try {
    result = recognise_(keys_[index]);
  } catch (...) {
    failure = std::current_exception();
  }
  // Counted as done before it is handed over, so that whoever takes it sees its thread free.
  finished_.fetch_add(1);
  if (failure) {
    done_[index].set_exception(failure);
  } else {
    done_[index].set_value(std::move(result));
  }
  return true;
}

unsigned CLayerRecognitions::IdleThreads() const {
  const std::size_t started = std::min(next_.load(), keys_.size());
  const std::size_t underWay = started - std::min(started, finished_.load());
  return underWay < cores_ ? static_cast<unsigned>(cores_ - underWay) : 1u;
}

CLayerRecognition CLayerRecognitions::Take(const CLayerKey& key) {
  const auto found = std::find(keys_.begin(), keys_.end(), key);
  if (found == keys_.end()) return recognise_(key);
  const auto index = static_cast<std::size_t>(found - keys_.begin());
  // Layers up to this one that no thread has started are recognised here, in order.
  for (std::size_t started = next_.load(); started <= index; started = next_.load()) {
    if (next_.compare_exchange_weak(started, started + 1)) RecogniseAt(started);
  }
  return results_[index].get();
}

}  // namespace qx
