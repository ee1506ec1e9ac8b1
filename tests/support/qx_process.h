#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

// The built qx, run for real in a working directory, with its messages on standard error.
struct QxRun {
  int status = -1;       // the exit status, or 128 + the signal that ended it
  std::string messages;  // standard error, as UTF-8
};

// Runs qx to its end.  `environment` entries ("NAME=value") come on top of QX_MESSAGES=stderr.
QxRun RunQx(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment = {});

// Starts qx without waiting; standard error goes to `errors`.
pid_t StartQx(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
              const std::filesystem::path& errors,
              const std::vector<std::string>& environment = {});
// Waits for a started qx: its exit status, or 128 + the signal that ended it.
int WaitForQx(pid_t process);

// The lines "QX: <message>" a run prints for these code page 932 messages.
std::string Shown(const std::vector<std::string>& messages);

std::string ReadWhole(const std::filesystem::path& path);

}  // namespace qx::test
