#include "win/command_line.h"

#include "platform/win_api.h"
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win_wide_text.h"

namespace qx {

void UseCodePage932Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return;
  // The run-time library split the same command line; where the two splits disagree on the
  // number of arguments the narrow ones are kept.
  if (count == argc) {
    static std::vector<std::unique_ptr<std::string>> texts;
    for (int i = 1; i < argc; ++i) {
      texts.push_back(std::make_unique<std::string>(WideToCp932(wide[i])));
      argv[i] = texts.back()->data();
    }
  }
  ::LocalFree(wide);
}

}  // namespace qx
