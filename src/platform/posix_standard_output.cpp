/*
 * Sends one line through stdio to standard output.
 */
#include <cstdio>

#include "platform/standard_output.h"

namespace qx {

bool WriteStandardOutputLine(const std::string& line) {
  const bool written = std::fwrite(line.data(), 1, line.size(), stdout) == line.size() &&
                       std::fputc('\n', stdout) != EOF;
  // Buffered bytes may fail only now, so the flush decides too.
  return std::fflush(stdout) == 0 && written;
}

}  // namespace qx
