#include "app/run_options.h"

namespace qx {
namespace {

const char kSettingsMode[] = "/s";

}  // namespace

// Only the first argument counts; any others are ignored.
CRunOptions ParseRunOptions(const std::vector<std::string>& arguments) {
  CRunOptions options;
  if (arguments.empty()) return options;
  options.settingsMode = arguments.front() == kSettingsMode;
  if (!options.settingsMode) options.labelOption = arguments.front();
  return options;
}

}  // namespace qx
