#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace qx {

// The ranges of [0, count), rangeSize items each (the last one shorter), made by
// make(begin, end) on up to `threads` threads, the calling one included, and handed to take()
// on the calling thread in the ranges' order.  Whatever the threads, take() sees what one thread
// making the ranges one after another would hand it.  At most a few ranges per thread are made
// ahead of the one taken next, so a long run of large results never stands whole in memory; the
// calling thread makes a range itself while the next one it is to take is not done.  make()
// runs on several threads at once and must touch nothing but its own range and what no thread
// changes.  A failure of make() is thrown where its range is taken, after the threads have
// stopped; one thread, or threads that cannot be started, make every range on the calling
// thread.
template <class Make, class Take>
void ForOrderedRanges(std::size_t count, std::size_t rangeSize, unsigned threads, Make make,
                      Take take);

// The same without results: work(begin, end) on every range, in any order, all done on return.
template <class Work>
void ForRanges(std::size_t count, std::size_t rangeSize, unsigned threads, Work work);

namespace detail {

// The ranges under way: each result has a slot of its own until it is taken, and a range is
// claimed only while its slot is free.  A slot is the claimant's alone from the claim until it
// is marked done, and the taker's from then on, so the results themselves are never shared.
template <class Made, class Make>
class COrderedRanges {
 public:
  COrderedRanges(std::size_t count, std::size_t rangeSize, std::size_t window, Make& make)
      : count_(count),
        rangeSize_(rangeSize),
        ranges_((count + rangeSize - 1) / rangeSize),
        slots_(std::max<std::size_t>(1, std::min(window, ranges_))),
        make_(make) {}

  std::size_t Ranges() const { return ranges_; }

  // A helper thread: makes ranges until none is left to claim or the taker stops.
  void Help() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      claimable_.wait(lock, [this] { return stopped_ || next_ == ranges_ || ClaimAllowed(); });
      if (stopped_ || next_ == ranges_) return;
      MakeClaimed(lock);
    }
  }

  // The result of range `range`, the next one to be taken.
  Made Take(std::size_t range) {
    CSlot& slot = slots_[range % slots_.size()];
    {
      std::unique_lock<std::mutex> lock(mutex_);
      while (!slot.done) {
        if (next_ < ranges_ && ClaimAllowed()) {
          MakeClaimed(lock);
        } else {
          done_.wait(lock);
        }
      }
    }
    const std::exception_ptr failure = std::exchange(slot.failure, nullptr);
    std::optional<Made> made = std::exchange(slot.made, std::nullopt);
    slot.done = false;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      ++taken_;
    }
    claimable_.notify_one();  // the one range the taken slot makes room for
    if (failure) std::rethrow_exception(failure);
    return std::move(*made);
  }

  void Stop() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopped_ = true;
    }
    claimable_.notify_all();
  }

 private:
  struct CSlot {
    std::optional<Made> made;
    std::exception_ptr failure;
    bool done = false;
  };

  bool ClaimAllowed() const { return next_ < taken_ + slots_.size(); }

  // Makes the range claimed now, outside the lock; `lock` is held on entry and on return.
  void MakeClaimed(std::unique_lock<std::mutex>& lock) {
    const std::size_t range = next_++;
    CSlot& slot = slots_[range % slots_.size()];
    lock.unlock();
    try {
      const std::size_t begin = range * rangeSize_;
      slot.made.emplace(make_(begin, std::min(count_, begin + rangeSize_)));
    } catch (...) {
      slot.failure = std::current_exception();
    }
    lock.lock();
    slot.done = true;
    done_.notify_one();  // only the taker waits for a range
  }

  const std::size_t count_;
  const std::size_t rangeSize_;
  const std::size_t ranges_;
  std::vector<CSlot> slots_;
  Make& make_;
  std::mutex mutex_;
  std::condition_variable claimable_;  // helpers wait here for a range to claim
  std::condition_variable done_;       // the taker waits here for its next range
  std::size_t next_ = 0;               // the next range to claim
  std::size_t taken_ = 0;              // the ranges taken so far
  bool stopped_ = false;
};

// Helper threads of one call, stopped and joined however the call ends.
template <class Ranges>
class CRangeHelpers {
 public:
  CRangeHelpers(Ranges& ranges, std::size_t count) : ranges_(ranges) {
    try {
      threads_.reserve(count);
      for (std::size_t k = 0; k < count; ++k) {
        try {
          threads_.emplace_back([this] { ranges_.Help(); });
        } catch (const std::system_error&) {
          break;  // fewer helpers: the calling thread makes what none has claimed
        }
      }
    } catch (...) {
      // No memory for a thread: those started must end before the failure goes on.
      StopAndJoin();
      throw;
    }
  }
  ~CRangeHelpers() { StopAndJoin(); }
  CRangeHelpers(const CRangeHelpers&) = delete;
  CRangeHelpers& operator=(const CRangeHelpers&) = delete;

 private:
  void StopAndJoin() {
    ranges_.Stop();
    for (std::thread& thread : threads_) thread.join();
  }

  Ranges& ranges_;
  std::vector<std::thread> threads_;
};

// Ranges made ahead per thread: enough that no thread waits for the taker at a range boundary.
constexpr std::size_t kRangesAheadPerThread = 2;

}  // namespace detail

template <class Make, class Take>
void ForOrderedRanges(std::size_t count, std::size_t rangeSize, unsigned threads, Make make,
                      Take take) {
  using Made = std::invoke_result_t<Make&, std::size_t, std::size_t>;
  rangeSize = std::max<std::size_t>(1, rangeSize);
  const std::size_t ranges = (count + rangeSize - 1) / rangeSize;
  const std::size_t used = std::min<std::size_t>(std::max(1u, threads), ranges);
  if (used <= 1) {
    for (std::size_t begin = 0; begin < count; begin += rangeSize) {
      take(make(begin, std::min(count, begin + rangeSize)));
    }
    return;
  }
  detail::COrderedRanges<Made, Make> work(count, rangeSize, detail::kRangesAheadPerThread * used,
                                          make);
  const detail::CRangeHelpers<detail::COrderedRanges<Made, Make>> helpers(work, used - 1);
  for (std::size_t range = 0; range < work.Ranges(); ++range) take(work.Take(range));
}

template <class Work>
void ForRanges(std::size_t count, std::size_t rangeSize, unsigned threads, Work work) {
  struct CDone {};
  ForOrderedRanges(
      count, rangeSize, threads,
      [&work](std::size_t begin, std::size_t end) {
        work(begin, end);
        return CDone{};
      },
      [](CDone) {});
}

}  // namespace qx
