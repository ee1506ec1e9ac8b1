/*
 * Counts the usable cores from the process's affinity mask.
 */
#include "platform/win_api.h"

#include <algorithm>
#include <bitset>
#include <thread>

#include "platform/usable_cores.h"

namespace qx {

unsigned UsableCores() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system) && process != 0) {
    // Each set bit is one core: 0b1011 gives 3.
    return static_cast<unsigned>(std::bitset<sizeof(DWORD_PTR) * 8>(process).count());
  }
  // hardware_concurrency may return 0, hence the floor of 1.
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace qx
