#include "platform/win_api.h"

#include <string>

#include "platform/encoding.h"
#include "platform/win_wide_text.h"

namespace qx {
namespace {

constexpr UINT kCodePage932 = 932;
constexpr wchar_t kReplacementCharacter = L'\xFFFD';

int Length(std::size_t size) { return static_cast<int>(size); }

// Converts a whole text; false when it holds an invalid sequence (and `flags` asks to fail).
bool MultiByteToWide(UINT codePage, DWORD flags, const char* text, std::size_t size,
                     std::wstring& wide) {
  wide.clear();
  if (size == 0) return true;
  const int count = ::MultiByteToWideChar(codePage, flags, text, Length(size), nullptr, 0);
  if (count <= 0) return false;
  wide.resize(static_cast<std::size_t>(count));
  return ::MultiByteToWideChar(codePage, flags, text, Length(size), wide.data(), count) == count;
}

std::string WideToMultiByte(UINT codePage, DWORD flags, const wchar_t* text, std::size_t size) {
  if (size == 0) return {};
  const char* defaultChar = codePage == CP_UTF8 ? nullptr : "?";
  const int count =
      ::WideCharToMultiByte(codePage, flags, text, Length(size), nullptr, 0, defaultChar, nullptr);
  if (count <= 0) return {};
  std::string result(static_cast<std::size_t>(count), '\0');
  ::WideCharToMultiByte(codePage, flags, text, Length(size), result.data(), count, defaultChar,
                        nullptr);
  return result;
}

// One character of code page 932 is one byte, or a lead byte and a trail byte.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
  const auto byte = static_cast<BYTE>(text[at]);
  if (::IsDBCSLeadByteEx(kCodePage932, byte) && at + 1 < text.size()) return 2;
  return 1;
}

}  // namespace

bool Cp932NameToWide(const std::string& cp932, std::wstring& wide) {
  return MultiByteToWide(kCodePage932, MB_ERR_INVALID_CHARS, cp932.data(), cp932.size(), wide);
}

std::wstring Cp932ToWide(const std::string& cp932) {
  std::wstring wide;
  if (Cp932NameToWide(cp932, wide)) return wide;
  // Character by character, so that each invalid byte becomes one U+FFFD and the valid
  // characters around it stay as they are.
  wide.clear();
  std::wstring piece;
  for (std::size_t at = 0; at < cp932.size();) {
    const std::size_t length = CharacterLength(cp932, at);
    if (MultiByteToWide(kCodePage932, MB_ERR_INVALID_CHARS, cp932.data() + at, length, piece)) {
      wide += piece;
      at += length;
    } else {
      wide += kReplacementCharacter;
      at += 1;
    }
  }
  return wide;
}

std::string WideToCp932(const std::wstring& wide) {
  // No best fit: a character the code page lacks becomes '?', never a look-alike.
  return WideToMultiByte(kCodePage932, WC_NO_BEST_FIT_CHARS, wide.data(), wide.size());
}

std::string Cp932ToUtf8(const std::string& cp932) {
  const std::wstring wide = Cp932ToWide(cp932);
  return WideToMultiByte(CP_UTF8, 0, wide.data(), wide.size());
}

std::string Utf8ToCp932(const std::string& utf8) {
  // Invalid UTF-8 becomes U+FFFD here, which code page 932 lacks, so it ends as '?'.
  std::wstring wide;
  MultiByteToWide(CP_UTF8, 0, utf8.data(), utf8.size(), wide);
  return WideToCp932(wide);
}

std::string SystemErrorText(unsigned long error) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text;
  if (length > 0 && buffer != nullptr) text.assign(buffer, length);
  if (buffer != nullptr) ::LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) {
    text.pop_back();
  }
  if (text.empty()) return "Windows error " + std::to_string(error);
  return WideToCp932(text);
}

}  // namespace qx
