#include "gui/wx_session.h"

#include <wx/app.h>
#include <wx/init.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "gui/wx_application.h"

namespace qx {
namespace {

bool HasEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Without a display the toolkit would only print its own complaint; QX then works headless.
bool HasDisplay() { return HasEnvironment("DISPLAY") || HasEnvironment("WAYLAND_DISPLAY"); }

}  // namespace

CWxSession::CWxSession(int& argc, char** argv) : argc_(argc), argv_(argv) {}

CWxSession::~CWxSession() {
  if (state_ == State::kRunning) wxEntryCleanup();
}

bool CWxSession::Start() {
  if (state_ == State::kNotStarted) state_ = TryStart() ? State::kRunning : State::kUnavailable;
  return state_ == State::kRunning;
}

bool CWxSession::TryStart() {
  if (!HasDisplay()) return false;
  // The toolkit adopts the user's locale; numbers must keep printing and reading with a point.
  const std::string numericLocale = std::setlocale(LC_NUMERIC, nullptr);
  // The toolkit owns its application object and deletes it when it cleans up.
  wxApp::SetInstance(new CWxApplication());
  if (!wxEntryStart(argc_, argv_)) return false;
  std::setlocale(LC_NUMERIC, numericLocale.c_str());
  if (wxTheApp == nullptr || !wxTheApp->CallOnInit()) {
    wxEntryCleanup();
    return false;
  }
  return true;
}

}  // namespace qx
