#pragma once

#include <wx/string.h>

#include <string>

#include "platform/encoding.h"

namespace qx {

// A code page 932 text of the core as the toolkit's string.
inline wxString ToWx(const std::string& cp932) { return wxString::FromUTF8(Cp932ToUtf8(cp932)); }

}  // namespace qx
