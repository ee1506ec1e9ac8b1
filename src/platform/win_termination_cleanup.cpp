#include <cwchar>

#include "platform/termination_cleanup.h"
#include "platform/win_api.h"

namespace qx {
namespace {

// The console's control handler runs on a thread of its own while the run goes on: it reaches
// only this process-wide path, which is prepared before it is armed.
wchar_t pendingPaths[kMaxPendingTemporaries][32768];
volatile LONG pendingArmed[kMaxPendingTemporaries] = {};

constexpr DWORD kExitOnControl = 128 + 2;  // as a shell reports SIGINT

BOOL WINAPI RemovePendingAndEnd(DWORD /*control*/) {
  for (int slot = 0; slot < kMaxPendingTemporaries; ++slot) {
    if (::InterlockedCompareExchange(&pendingArmed[slot], 0, 0) != 0) {
      ::DeleteFileW(pendingPaths[slot]);
    }
  }
  // Ends at once: the main thread may be in the middle of a write that must not go on.
  ::TerminateProcess(::GetCurrentProcess(), kExitOnControl);
  return TRUE;
}

}  // namespace

void InstallTerminationCleanup() { ::SetConsoleCtrlHandler(RemovePendingAndEnd, TRUE); }

// Only the main thread marks files, so a slot it finds free stays free until it is armed.
CPendingTemporary::CPendingTemporary(const std::wstring& path) {
  if (path.size() >= sizeof pendingPaths[0] / sizeof pendingPaths[0][0]) return;
  for (int slot = 0; slot < kMaxPendingTemporaries; ++slot) {
    if (::InterlockedCompareExchange(&pendingArmed[slot], 0, 0) != 0) continue;
    std::wmemcpy(pendingPaths[slot], path.c_str(), path.size() + 1);
    ::InterlockedExchange(&pendingArmed[slot], 1);
    slot_ = slot;
    return;
  }
}

CPendingTemporary::~CPendingTemporary() {
  if (slot_ >= 0) ::InterlockedExchange(&pendingArmed[slot_], 0);
}

}  // namespace qx
