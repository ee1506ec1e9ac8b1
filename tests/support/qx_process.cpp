/*
 * Starts the built qx as a child process and collects its exit status and standard error. StartQx
 * prepares the command, environment and paths, then forks; WaitForQx reaps the child and turns its
 * end into one number. RunQx joins the two and reads the error file once the child has ended. A
 * child that cannot be set up or executed exits with 127.
 */
#include "support/qx_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/encoding.h"

extern char** environ;

namespace qx::test {
namespace {

// Makes the null-terminated array that execve expects. The pointers lead into the strings of
// texts, which must stay alive and unchanged while the array is in use.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The program's path: as given when it names a folder, else the first match on PATH.
std::string Found(const std::string& program) {
  // execve does not search PATH, so the search happens here, before the fork.
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::string candidate = folder + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  // Without a match the bare name is kept, and execve then looks for it in the working directory.
  return program;
}

}  // namespace

pid_t StartQx(const std::filesystem::path& directory, const QxStart& start,
              const std::filesystem::path& errors) {
  std::vector<std::string> command = start.launcher;
  if (!command.empty()) command[0] = Found(command[0]);
  command.push_back(QX_EXECUTABLE);
  command.insert(command.end(), start.arguments.begin(), start.arguments.end());
  std::vector<std::string> environment = {"QX_MESSAGES=stderr"};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // rfind with position 0 tests only the start of the entry, so just names that begin with QX_
    // are left out.
    if (std::string(*entry).rfind("QX_", 0) != 0) environment.emplace_back(*entry);
  }
  environment.insert(environment.end(), start.environment.begin(), start.environment.end());
  // Pointers are taken only now that both vectors are complete, since growing a vector can move
  // its strings.
  std::vector<char*> commandPointers = Pointers(command);
  std::vector<char*> environmentPointers = Pointers(environment);
  const std::string folder = directory.string();
  const std::string errorFile = errors.string();
  // Soft and hard limit are the same, so qx cannot raise its own limit without privilege.
  const rlimit limit{start.addressSpace, start.addressSpace};

  // Between fork and exec the child makes only async-signal-safe calls: the test program may
  // have threads, and everything it needs was built above.
  const pid_t process = ::fork();
  if (process == 0) {
    const int input = ::open("/dev/null", O_RDONLY);
    const int messages = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The error file is opened before chdir, so a relative path for it counts from the caller's
    // directory. The address space limit comes last and stays in force across execve, so it also
    // binds a launcher.
    if (input < 0 || messages < 0 || ::dup2(input, 0) < 0 || ::dup2(messages, 2) < 0 ||
        ::chdir(folder.c_str()) != 0 ||
        (start.addressSpace != 0 && ::setrlimit(RLIMIT_AS, &limit) != 0)) {
      ::_exit(127);
    }
    ::execve(commandPointers[0], commandPointers.data(), environmentPointers.data());
    ::_exit(127);
  }
  return process;
}

pid_t StartQx(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
              const std::filesystem::path& errors, const std::vector<std::string>& environment) {
  QxStart start;
  start.arguments = arguments;
  start.environment = environment;
  return StartQx(directory, start, errors);
}

int WaitForQx(pid_t process) {
  int raw = 0;
  // A negative number is turned away first, because waitpid with -1 would wait for any child of
  // the test program.
  if (process < 0 || ::waitpid(process, &raw, 0) != process) return -1;
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  // A run ended by signal 9 gives 137, as a shell would report it.
  return WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
}

QxRun RunQx(const std::filesystem::path& directory, const QxStart& start) {
  // The error file lies beside the working directory: "/tmp/a" gives "/tmp/a.stderr". It therefore
  // does not appear among the files a test finds there.
  const std::filesystem::path errors = directory.string() + ".stderr";
  QxRun run;
  run.status = WaitForQx(StartQx(directory, start, errors));
  run.messages = ReadWhole(errors);
  std::filesystem::remove(errors);
  return run;
}

QxRun RunQx(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment) {
  QxStart start;
  start.arguments = arguments;
  start.environment = environment;
  return RunQx(directory, start);
}

std::string Shown(const std::vector<std::string>& messages) {
  std::string shown;
  for (const std::string& message : messages) shown += "QX: " + Cp932ToUtf8(message) + "\n";
  return shown;
}

// A file that cannot be opened reads as an empty string.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace qx::test
