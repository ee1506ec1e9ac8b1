#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

// The one way tests start the built qx: for real, in a working directory, without a shell, its
// standard input empty and its messages on standard error.
struct QxRun {
  int status = -1;       // the exit status, or 128 + the signal that ended it
  std::string messages;  // standard error, as UTF-8
};

struct QxStart {
  std::vector<std::string> arguments;
  // "NAME=value" entries on top of QX_MESSAGES=stderr (the caller's own QX_ variables are left
  // out, so that a run never depends on the shell it was started from).
  std::vector<std::string> environment;
  // Bytes of address space qx may take (0: no limit of its own).
  std::size_t addressSpace = 0;
  // A program and its arguments that start qx in turn ("setpriv --reuid=..."), found on PATH.
  std::vector<std::string> launcher;
};

// Runs qx to its end.
QxRun RunQx(const std::filesystem::path& directory, const QxStart& start);
QxRun RunQx(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment = {});

// Starts qx without waiting; standard error goes to `errors`.  -1 when it could not start.
pid_t StartQx(const std::filesystem::path& directory, const QxStart& start,
              const std::filesystem::path& errors);
pid_t StartQx(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
              const std::filesystem::path& errors,
              const std::vector<std::string>& environment = {});
// Waits for a started qx: its exit status, or 128 + the signal that ended it.
int WaitForQx(pid_t process);

// The lines "QX: <message>" a run prints for these code page 932 messages.
std::string Shown(const std::vector<std::string>& messages);

std::string ReadWhole(const std::filesystem::path& path);

}  // namespace qx::test
