#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Every fuzz target defines this; libFuzzer drives it, and replay_main.cpp feeds it a corpus so
// the same target is an ordinary test.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace qx::fuzz {

// A broken property is a finding: it must stop the fuzzer as a crash would, with a reason.
[[noreturn]] void Fail(const char* file, int line, const char* what, const std::string& detail);

// True when a number text of an output file reads "nan" or "inf" in any letter case.
bool HoldsNonFiniteText(const std::string& text);

}  // namespace qx::fuzz

#define QX_FUZZ_REQUIRE(condition, detail)                                      \
  do {                                                                          \
    if (!(condition)) ::qx::fuzz::Fail(__FILE__, __LINE__, #condition, detail); \
  } while (false)
