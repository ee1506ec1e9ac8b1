/*
 * Puts up the program's main window, routes its commands and shows the about box. Create registers
 * the window class and hands the object's address to the new window; WindowProc stores that
 * address on WM_NCCREATE and from then on reaches the object through it. FitToForm needs both this
 * window and the form's dialog to exist, so it comes after both have been created. Keyboard focus
 * is passed on to the form, and the window's destruction clears window_ and ends the message loop.
 */
#include "win/main_frame.h"

#include <commdlg.h>

#include <string>

#include "app/version.h"
#include "win/resource.h"

namespace qx {
namespace {

constexpr wchar_t kWindowClass[] = L"QXMainFrame";
// Used both to create the window and to compute its outer size in FitToForm; if the two differed,
// the client area would not match the form.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

bool RegisterWindowClass(WNDPROC procedure) {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  // A class name can be registered only once per module, so a second frame in the same process
  // reuses the class instead of failing.
  if (::GetClassInfoExW(instance, kWindowClass, &windowClass)) return true;
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
  windowClass.hIconSm = static_cast<HICON>(::LoadImageW(
      instance, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
      ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // Win32 takes a system colour as a brush when it is given as its index plus one, which keeps
  // index 0 apart from a null brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  return ::RegisterClassExW(&windowClass) != 0;
}

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  if (message == WM_INITDIALOG) {
    const std::string text = std::string("QX Version ") + VersionText();  // ASCII
    ::SetDlgItemTextW(dialog, IDC_ABOUT_VERSION, std::wstring(text.begin(), text.end()).c_str());
    return TRUE;
  }
  // IDCANCEL also arrives for Esc and the caption's close button, so both end the dialog like OK
  // does.
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    ::EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

// The open command shows the file dialog; the settings document reads nothing from the file.
void ShowOpenDialog(HWND owner) {
  // Must start as an empty string, since the dialog reads the buffer as the initial file name.
  wchar_t name[MAX_PATH] = L"";
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  // Pairs of label and pattern, ended by an empty string: the literal's own terminator supplies
  // the second closing null.
  dialog.lpstrFilter = L"*.*\0*.*\0";
  dialog.lpstrFile = name;
  dialog.nMaxFile = MAX_PATH;
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  ::GetOpenFileNameW(&dialog);
}

}  // namespace

void ShowAboutBox(HWND owner) {
  ::DialogBoxParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUTBOX), owner, &AboutProc,
                    0);
}

CMainFrame::~CMainFrame() {
  // A window already closed by the user has set window_ to null in WM_DESTROY, so it is not
  // destroyed twice.
  if (window_ != nullptr) ::DestroyWindow(window_);
}

bool CMainFrame::Create() {
  if (!RegisterWindowClass(&CMainFrame::WindowProc)) return false;
  // No menu: the menu resource exists, but the frame never loads it.
  window_ =
      ::CreateWindowExW(0, kWindowClass, L"QX", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, nullptr, nullptr, ::GetModuleHandleW(nullptr), this);
  return window_ != nullptr;
}

void CMainFrame::FitToForm() {
  const SIZE form = form_.Size();
  RECT rect{0, 0, form.cx, form.cy};
  ::AdjustWindowRectEx(&rect, kStyle, FALSE, 0);
  ::SetWindowPos(window_, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::SetWindowPos(form_.Handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK CMainFrame::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  // Null for messages that arrive before WM_NCCREATE, hence the checks below.
  auto* self = reinterpret_cast<CMainFrame*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_COMMAND:
      if (self != nullptr && self->OnCommand(LOWORD(wParam))) return 0;
      break;
    case WM_SETFOCUS:
      if (self != nullptr && self->form_.Handle() != nullptr) ::SetFocus(self->form_.Handle());
      return 0;
    case WM_DESTROY:
      if (self != nullptr) self->window_ = nullptr;
      ::PostQuitMessage(0);
      return 0;
    default: break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// The commands of accelerator table 128 that the program handles; the others do nothing.
bool CMainFrame::OnCommand(int id) {
  switch (id) {
    case ID_FILE_NEW: form_.Reload(); return true;
    case ID_FILE_OPEN: ShowOpenDialog(window_); return true;
    case ID_APP_ABOUT: ShowAboutBox(window_); return true;
    default: return false;
  }
}

}  // namespace qx
