#pragma once

#include <string>

namespace qx {

// Code page 932 bytes as UTF-8, for showing on a terminal or in a window.
// Bytes that are no valid code page 932 character become U+FFFD.
std::string Cp932ToUtf8(const std::string& cp932);

// UTF-8 as code page 932 bytes; characters the code page lacks become '?'.
std::string Utf8ToCp932(const std::string& utf8);

}  // namespace qx
