#pragma once

#include <string>

namespace qx {

// Windows only: the wide (UTF-16) texts of the W functions from and to code page 932 bytes, the
// encoding of every text inside QX.  Bytes that are no valid code page 932 character become
// U+FFFD; wide characters the code page lacks become '?'.
std::wstring Cp932ToWide(const std::string& cp932);
std::string WideToCp932(const std::wstring& wide);

// The exact wide form of a code page 932 name, for opening files; false when `cp932` holds a
// byte sequence that is no character, so that no other file than the named one is ever opened.
bool Cp932NameToWide(const std::string& cp932, std::wstring& wide);

// The system's text for an error code of GetLastError, without the trailing line end.
std::string SystemErrorText(unsigned long error);

}  // namespace qx
