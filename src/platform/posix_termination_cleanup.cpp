#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "platform/termination_cleanup.h"

namespace qx {
namespace {

// A signal handler reaches nothing but process-wide state, and may only use it with
// async-signal-safe calls: the path is prepared here, the handler only unlinks it.
char pendingPaths[kMaxPendingTemporaries][4096];
volatile sig_atomic_t pendingArmed[kMaxPendingTemporaries] = {};

constexpr int kCleanedSignals[] = {SIGTERM, SIGINT, SIGHUP};

void RemovePendingAndEnd(int signalNumber) {
  for (int slot = 0; slot < kMaxPendingTemporaries; ++slot) {
    if (pendingArmed[slot] != 0) ::unlink(pendingPaths[slot]);
  }
  // The default action was restored on entry (SA_RESETHAND): the parent sees the signal.
  ::raise(signalNumber);
}

// The handler must never see a half-copied path.
class CSignalsBlocked {
 public:
  CSignalsBlocked() {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int number : kCleanedSignals) sigaddset(&blocked, number);
    sigprocmask(SIG_BLOCK, &blocked, &previous_);
  }
  ~CSignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  CSignalsBlocked(const CSignalsBlocked&) = delete;
  CSignalsBlocked& operator=(const CSignalsBlocked&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace

void InstallTerminationCleanup() {
  struct sigaction action {};
  action.sa_handler = RemovePendingAndEnd;
  sigemptyset(&action.sa_mask);
  action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
  for (const int number : kCleanedSignals) {
    struct sigaction previous {};
    // A signal the caller chose to ignore (nohup) stays ignored.
    if (sigaction(number, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(number, &action, nullptr);
  }
}

CPendingTemporary::CPendingTemporary(const std::string& path) {
  if (path.size() >= sizeof pendingPaths[0]) return;  // too long to prepare: left to the next run
  const CSignalsBlocked blocked;
  for (int slot = 0; slot < kMaxPendingTemporaries; ++slot) {
    if (pendingArmed[slot] != 0) continue;
    std::memcpy(pendingPaths[slot], path.c_str(), path.size() + 1);
    pendingArmed[slot] = 1;
    slot_ = slot;
    return;
  }
}

CPendingTemporary::~CPendingTemporary() {
  if (slot_ < 0) return;
  const CSignalsBlocked blocked;
  pendingArmed[slot_] = 0;
}

}  // namespace qx
