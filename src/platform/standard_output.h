#pragma once

#include <string>

namespace qx {

// Writes an ASCII line (the line end is added) where the user who started QX reads it: standard
// output, or on Windows, where QX is a windowed program and has none unless it was redirected,
// the console of the program that started it.  False when it could not be written.
bool WriteStandardOutputLine(const std::string& line);

}  // namespace qx
