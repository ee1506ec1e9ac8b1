/*
 * Starts the built program as a real child process, waits for it and collects its standard error
 * through a file. A full run builds the command and environment, spawns, waits, and then reads and
 * removes the error file, in that order, because the output is complete only once the child has
 * ended.
 */
#include "support/qx_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/encoding.h"

extern char** environ;

namespace qx::test {
namespace {

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  // The pointers lead into the strings themselves, so `texts` must stay alive and unchanged until
  // the spawn has returned. The null pointer added last marks the end of the array for the system
  // call.
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

pid_t StartQx(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
              const std::filesystem::path& errors, const std::vector<std::string>& environment) {
  std::vector<std::string> argv = {QX_EXECUTABLE};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envp = {"QX_MESSAGES=stderr"};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // Drops inherited QX_ variables, so that settings in the developer's shell cannot change a
    // result. The caller's own entries are added afterwards and are not filtered.
    if (std::string(*entry).rfind("QX_", 0) != 0) envp.emplace_back(*entry);
  }
  envp.insert(envp.end(), environment.begin(), environment.end());
  // The child changes into the directory through a shell-free helper: posix_spawn has no chdir
  // in this C library, so the program runs through "env -C".
  std::vector<std::string> command = {"/usr/bin/env", "-C", directory.string()};
  command.insert(command.end(), argv.begin(), argv.end());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The file is opened before "env" changes the directory, so a relative path counts from the
  // test's own directory.
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t process = -1;
  std::vector<char*> commandPointers = Pointers(command);
  std::vector<char*> environmentPointers = Pointers(envp);
  // Covers a failure to start "env" itself. If "env" starts but cannot find qx, that shows as its
  // exit status 127.
  if (posix_spawn(&process, commandPointers[0], &actions, nullptr, commandPointers.data(),
                  environmentPointers.data()) != 0) {
    process = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return process;
}

int WaitForQx(pid_t process) {
  int raw = 0;
  // A negative id must not reach waitpid, which would take -1 as "any child".
  if (process < 0 || ::waitpid(process, &raw, 0) != process) return -1;
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  // A run ended by signal 9 gives 137.
  return WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
}

QxRun RunQx(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment) {
  // Lies beside the working directory, not in it, so the run's folder holds no extra entry.
  const std::filesystem::path errors = directory.string() + ".stderr";
  QxRun run;
  run.status = WaitForQx(StartQx(directory, arguments, errors, environment));
  run.messages = ReadWhole(errors);
  std::filesystem::remove(errors);
  return run;
}

std::string Shown(const std::vector<std::string>& messages) {
  std::string shown;
  for (const std::string& message : messages) shown += "QX: " + Cp932ToUtf8(message) + "\n";
  return shown;
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace qx::test
