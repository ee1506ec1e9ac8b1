#pragma once

namespace qx {

// Replaces the arguments in `argv` by the code page 932 form of the wide command line, so that
// an option such as "/N" with a Japanese label reaches the core in its own encoding whatever
// the system's code page is.  The texts live until the process ends.
void UseCodePage932Arguments(int argc, char** argv);

}  // namespace qx
