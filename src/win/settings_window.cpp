#include "win/settings_window.h"

#include <string>

#include "app/version.h"
#include "win/form_window.h"
#include "win/main_frame.h"
#include "win/resource.h"

namespace qx {
namespace {

// "Varnok", two spaces and 設定 (settings); the version follows it, so that a user who reports a
// problem can read off which QX it was.
constexpr wchar_t kSettingsTitle[] = L"Varnok  \u8A2D\u5B9A";

std::wstring Title() {
  const std::string version = VersionLine();  // ASCII
  return std::wstring(kSettingsTitle) + L"  " + std::wstring(version.begin(), version.end());
}

// Until the window closes.  The accelerators go to the main window, the keyboard's dialog keys
// (Tab, Space) to the form.
void RunMessageLoop(HWND frame, HWND form) {
  const HACCEL accelerators =
      ::LoadAcceleratorsW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
  MSG message{};
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (accelerators != nullptr && ::TranslateAcceleratorW(frame, accelerators, &message)) continue;
    if (::IsWindow(form) && ::IsDialogMessageW(form, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace

bool CSettingsWindow::Run(CQXDoc& document, CQXView& view, IMessageBox& messages) {
  CFormWindow form(document, view, messages);
  CMainFrame frame(form);
  if (!frame.Create() || !form.Create(frame.Handle())) return false;
  frame.FitToForm();
  ::SetWindowTextW(frame.Handle(), Title().c_str());
  if (messages_ != nullptr) messages_->SetOwner(frame.Handle());
  ::ShowWindow(frame.Handle(), SW_SHOWNORMAL);
  ::UpdateWindow(frame.Handle());
  RunMessageLoop(frame.Handle(), form.Handle());
  if (messages_ != nullptr) messages_->SetOwner(nullptr);
  return true;
}

}  // namespace qx
