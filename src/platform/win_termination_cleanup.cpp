#include <cwchar>

#include "platform/termination_cleanup.h"
#include "platform/win_api.h"

namespace qx {
namespace {

// The console's control handler runs on a thread of its own while the run goes on: it reaches
// only this process-wide path, which is prepared before it is armed.
wchar_t pendingPath[32768];
volatile LONG pendingArmed = 0;

constexpr DWORD kExitOnControl = 128 + 2;  // as a shell reports SIGINT

BOOL WINAPI RemovePendingAndEnd(DWORD /*control*/) {
  if (::InterlockedCompareExchange(&pendingArmed, 0, 0) != 0) ::DeleteFileW(pendingPath);
  // Ends at once: the main thread may be in the middle of a write that must not go on.
  ::TerminateProcess(::GetCurrentProcess(), kExitOnControl);
  return TRUE;
}

}  // namespace

void InstallTerminationCleanup() { ::SetConsoleCtrlHandler(RemovePendingAndEnd, TRUE); }

CPendingTemporary::CPendingTemporary(const std::wstring& path) {
  if (path.size() >= sizeof pendingPath / sizeof pendingPath[0]) return;
  ::InterlockedExchange(&pendingArmed, 0);
  std::wmemcpy(pendingPath, path.c_str(), path.size() + 1);
  ::InterlockedExchange(&pendingArmed, 1);
}

CPendingTemporary::~CPendingTemporary() { ::InterlockedExchange(&pendingArmed, 0); }

}  // namespace qx
