#pragma once

#include <string>

namespace qx {

// The path a symbolic link finally leads to (the path itself when it is no link, or names
// nothing yet).  False with `error` set for a loop of links or an unreadable link.
bool FollowLinks(const std::string& path, std::string& target, int& error);

// The folder part of a path, with its trailing slash ("" for a bare name), and the name part.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// A hidden file beside `path` for one purpose: "dir/.name<suffix>".
std::string HiddenBeside(const std::string& path, const std::string& suffix);

}  // namespace qx
