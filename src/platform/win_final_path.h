#pragma once

#include <string>

namespace qx {

// Windows only: where a symbolic link (or any reparse point) finally leads, so that the target
// is replaced and the link kept; the path itself when it is no link or leads nowhere.
std::wstring FinalTargetOf(const std::wstring& path);

// A hidden file beside `path` for one purpose: the path and `suffix`.
std::wstring Beside(const std::wstring& path, const std::wstring& suffix);

}  // namespace qx
