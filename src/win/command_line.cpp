#include "win/command_line.h"

#include "platform/win_api.h"
#include <shellapi.h>

#include <memory>

#include "platform/win_wide_text.h"

namespace qx {

std::vector<std::string> Cp932Arguments(const wchar_t* commandLine) {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(commandLine, &count);
  if (wide == nullptr) return arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(WideToCp932(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

void UseCodePage932Arguments(int argc, char** argv) {
  static std::vector<std::string> texts;
  texts = Cp932Arguments(::GetCommandLineW());
  // The run-time library split the same command line; where the two splits disagree on the
  // number of arguments the narrow ones are kept.
  if (texts.size() != static_cast<std::size_t>(argc)) return;
  for (int i = 1; i < argc; ++i) argv[i] = texts[static_cast<std::size_t>(i)].data();
}

}  // namespace qx
