#include "platform/win_api.h"

#include <string>

#include "platform/standard_output.h"

namespace qx {
namespace {

bool WriteWhole(HANDLE handle, const std::string& text) {
  DWORD written = 0;
  return ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

}  // namespace

// A windowed program gets a standard output only when its starter redirected it (a pipe, a
// file); started from a console window without that, it writes to that console instead.
bool WriteStandardOutputLine(const std::string& line) {
  const std::string text = line + "\r\n";
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (output != nullptr && output != INVALID_HANDLE_VALUE) return WriteWhole(output, text);
  if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  const HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteWhole(console, text);
  ::CloseHandle(console);
  return written;
}

}  // namespace qx
