/*
 * Resolves reparse points to the file they lead to and builds the names of companion files. Each
 * failure on the way falls back to the path as given.
 */
#include "platform/win_final_path.h"

#include <vector>

#include "platform/win_api.h"

namespace qx {

std::wstring FinalTargetOf(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    return path;
  }
  // Opening without FILE_FLAG_OPEN_REPARSE_POINT follows the link; backup semantics let a
  // directory open too.
  const HANDLE file =
      ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return path;
  std::vector<wchar_t> buffer(MAX_PATH + 1);
  DWORD length = ::GetFinalPathNameByHandleW(file, buffer.data(), static_cast<DWORD>(buffer.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  // A buffer that is too small yields the size needed, a success the length without the
  // terminator, so a length equal to the buffer size also means retry.
  if (length >= buffer.size()) {
    buffer.resize(length + 1);
    length = ::GetFinalPathNameByHandleW(file, buffer.data(), static_cast<DWORD>(buffer.size()),
                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  }
  ::CloseHandle(file);
  if (length == 0 || length >= buffer.size()) return path;
  return std::wstring(buffer.data(), length);
}

std::wstring Beside(const std::wstring& path, const std::wstring& suffix) { return path + suffix; }

}  // namespace qx
