#pragma once

#include <string>
#include <vector>

namespace qx {

// What the command line asks of a run, read once from its arguments (after the program's name).
// "--version" is no run at all: the program answers it before it starts one.
struct CRunOptions {
  bool settingsMode = false;  // "/s": the settings form instead of a calculation
  // The first argument of a calculation run, which chooses its labels: "/T" continues from the
  // stored label option, "/N" and a letter or number starts there, anything else counts from 1.
  std::string labelOption;
};

CRunOptions ParseRunOptions(const std::vector<std::string>& arguments);

}  // namespace qx
