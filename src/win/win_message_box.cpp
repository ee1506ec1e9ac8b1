#include "win/win_message_box.h"

#include "platform/win_wide_text.h"
#include "win/resource.h"

namespace qx {
namespace {

std::wstring ApplicationTitle() {
  const wchar_t* text = nullptr;
  // With a length of 0, LoadStringW hands out a pointer to the resource's own text.
  const int length = ::LoadStringW(::GetModuleHandleW(nullptr), IDS_APP_TITLE,
                                   reinterpret_cast<wchar_t*>(&text), 0);
  if (length <= 0 || text == nullptr) return L"QX";
  return std::wstring(text, static_cast<std::size_t>(length));
}

}  // namespace

void CWin32MessageBox::ShowError(const std::string& text) {
  // Without an owner the box would hide behind other programs during a calculation run.
  const UINT style =
      MB_OK | MB_ICONERROR | (owner_ == nullptr ? MB_TASKMODAL | MB_SETFOREGROUND : 0);
  ::MessageBoxW(owner_, Cp932ToWide(text).c_str(), ApplicationTitle().c_str(), style);
}

}  // namespace qx
