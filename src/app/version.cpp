/*
 * Makes the version texts from QX_VERSION_TEXT and accepts only an exact "--version", with null
 * meaning no request.
 */
#include "app/version.h"

#include <cstring>

#include "qx_version.h"

namespace qx {

const char* VersionText() { return QX_VERSION_TEXT; }

std::string VersionLine() { return std::string("QX ") + QX_VERSION_TEXT; }

bool IsVersionRequest(const char* firstArgument) {
  return firstArgument != nullptr && std::strcmp(firstArgument, "--version") == 0;
}

}  // namespace qx
