#pragma once

#include <string>
#include <vector>

namespace qx {

// The arguments of a wide command line (as Windows hands it to every program, split by the
// rules of the run-time library), each as code page 932 bytes.  The first is the program.
std::vector<std::string> Cp932Arguments(const wchar_t* commandLine);

// Replaces the arguments in `argv` by the code page 932 form of this process's wide command
// line, so that an option reaches the core in QX's own encoding whatever the system's code page
// is.  The texts live until the process ends.
void UseCodePage932Arguments(int argc, char** argv);

}  // namespace qx
