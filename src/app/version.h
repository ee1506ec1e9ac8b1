#pragma once

#include <string>

namespace qx {

// The one version number of QX, as the build gives it: "2.0.0".
const char* VersionText();

// "QX 2.0.0": what `qx --version` prints and the settings window's title ends with.
std::string VersionLine();

// The first argument that asks for the version alone: nothing is read, computed or written.
bool IsVersionRequest(const char* firstArgument);

}  // namespace qx
