#include <iconv.h>

#include <cerrno>
#include <string>

#include "platform/encoding.h"

namespace qx {
namespace {

// Converts with iconv; a byte sequence it cannot convert is replaced and skipped.
std::string Convert(const char* to, const char* from, const std::string& text,
                    const std::string& replacement, std::size_t skip) {
  iconv_t converter = ::iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return text;
  std::string result;
  std::string input = text;
  char* in = input.data();
  std::size_t inLeft = input.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t status = ::iconv(converter, &in, &inLeft, &out, &outLeft);
    result.append(buffer, static_cast<std::size_t>(out - buffer));
    if (status != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: an invalid or incomplete sequence at `in`.
    result += replacement;
    const std::size_t step = skip < inLeft ? skip : inLeft;
    in += step;
    inLeft -= step;
  }
  ::iconv_close(converter);
  return result;
}

}  // namespace

std::string Cp932ToUtf8(const std::string& cp932) {
  return Convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", 1);
}

std::string Utf8ToCp932(const std::string& utf8) { return Convert("CP932", "UTF-8", utf8, "?", 1); }

}  // namespace qx
