#pragma once

// The Win32 API for QX's Windows files.  Include this instead of <windows.h>: the API names
// some of its functions by macros (ReplaceFile for ReplaceFileA or ReplaceFileW) that would
// otherwise rename QX's own members of the same name in every file that sees both.
#include <windows.h>

#undef ReplaceFile
