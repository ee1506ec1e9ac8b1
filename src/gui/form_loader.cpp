// The front end of the Linux program: the toolkit's module is loaded at the first dialog or
// settings form, never for a calculation run that has nothing to show.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "gui/form_module.h"

namespace qx {
namespace {

// QX_MESSAGES=stderr: messages go to standard error even on a display, so that tests and batch
// runs never wait for someone to dismiss a dialog.
bool MessagesToStandardError() {
  const char* value = std::getenv("QX_MESSAGES");
  return value != nullptr && std::strcmp(value, "stderr") == 0;
}

// The folder of the running program, with its trailing slash ("" when it cannot be told).
std::string ProgramFolder() {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/') + 1);
}

// The toolkit's front end, loaded once for both the messages and the settings window.  The
// module stays loaded to the end of the process: the toolkit's own cleanup runs at its exit.
class CFormModule {
 public:
  CFormModule(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  // The module's front end; none (null members) when the module cannot be loaded.
  CFrontEnd& FrontEnd() {
    if (!tried_) Load();
    return frontEnd_;
  }

 private:
  void Load() {
    tried_ = true;
    const std::string path = ProgramFolder() + kFormModuleName;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return;
    auto entry = reinterpret_cast<FormModuleEntry>(::dlsym(module, kFormModuleEntry));
    if (entry != nullptr) entry(&argc_, argv_, &frontEnd_);
  }

  int& argc_;
  char** argv_;
  bool tried_ = false;
  CFrontEnd frontEnd_;
};

// Without the module a message goes to standard error, as it does without a display.
class CFormMessageBox : public IMessageBox {
 public:
  explicit CFormMessageBox(std::shared_ptr<CFormModule> module) : module_(std::move(module)) {}

  void ShowError(const std::string& text) override {
    IMessageBox* dialogs = module_->FrontEnd().messages.get();
    if (dialogs == nullptr) return standardError_.ShowError(text);
    dialogs->ShowError(text);
  }

 private:
  std::shared_ptr<CFormModule> module_;
  CStderrMessageBox standardError_;
};

class CFormSettingsWindow : public ISettingsWindow {
 public:
  explicit CFormSettingsWindow(std::shared_ptr<CFormModule> module) : module_(std::move(module)) {}

  bool Run(CQXDoc& document, CQXView& view, IMessageBox& messages) override {
    ISettingsWindow* window = module_->FrontEnd().settingsWindow.get();
    return window != nullptr && window->Run(document, view, messages);
  }

 private:
  std::shared_ptr<CFormModule> module_;
};

}  // namespace

CFrontEnd CreateFrontEnd(int& argc, char** argv) {
  auto module = std::make_shared<CFormModule>(argc, argv);
  CFrontEnd frontEnd;
  frontEnd.settingsWindow = std::make_unique<CFormSettingsWindow>(module);
  if (MessagesToStandardError()) {
    frontEnd.messages = std::make_unique<CStderrMessageBox>();
  } else {
    frontEnd.messages = std::make_unique<CFormMessageBox>(module);
  }
  return frontEnd;
}

}  // namespace qx
