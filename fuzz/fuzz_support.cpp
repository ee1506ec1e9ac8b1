/*
 * Ends the process on a broken property, after printing where and why, and searches number texts
 * for non-finite spellings.
 */
#include "fuzz_support.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace qx::fuzz {

void Fail(const char* file, int line, const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n  %s\n", file, line, what, detail.c_str());
  std::fflush(stderr);
  std::abort();
}

bool HoldsNonFiniteText(const std::string& text) {
  std::string lower(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    // std::tolower is undefined for negative values other than EOF, so the byte goes through
    // unsigned char first.
    lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  }
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

}  // namespace qx::fuzz
