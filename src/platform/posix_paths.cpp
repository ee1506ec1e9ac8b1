/*
 * Works out where a file really lives and names helper files beside it. FollowLinks resolves the
 * last part of a path link by link; FolderOf and NameOf cut at the last slash, so HiddenBeside can
 * put its dot between the two.
 */
#include "platform/posix_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace qx {
namespace {

constexpr int kMostLinks = 40;  // as the system itself allows

bool ReadLink(const std::string& path, std::size_t size, std::string& contents, int& error) {
  std::vector<char> buffer(size + 1);
  const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
  if (length < 0) {
    error = errno;
    return false;
  }
  contents.assign(buffer.data(), static_cast<std::size_t>(length));
  return true;
}

}  // namespace

bool FollowLinks(const std::string& path, std::string& target, int& error) {
  std::string current = path;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat info {};
    // A failing lstat also ends the walk with success, so a file yet to be created is its own
    // target.
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      target = current;
      return true;
    }
    std::string next;
    // Some links, as in /proc, report size 0.
    const std::size_t size = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 4096;
    if (!ReadLink(current, size, next, error)) return false;
    // A relative link starts from its own folder: d/a leading to ../b becomes d/../b.
    current = !next.empty() && next.front() == '/' ? next : FolderOf(current) + next;
  }
  error = ELOOP;
  return false;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string HiddenBeside(const std::string& path, const std::string& suffix) {
  return FolderOf(path) + "." + NameOf(path) + suffix;
}

}  // namespace qx
