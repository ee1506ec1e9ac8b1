#include "app/front_end.h"

namespace qx {

// A build without a window toolkit: messages go to standard error and there is no settings
// window.
CFrontEnd CreateFrontEnd(int& /*argc*/, char** /*argv*/) {
  CFrontEnd frontEnd;
  frontEnd.messages = std::make_unique<CStderrMessageBox>();
  return frontEnd;
}

}  // namespace qx
