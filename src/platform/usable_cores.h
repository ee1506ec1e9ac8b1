#pragma once

namespace qx {

// The cores this process may run on: those the machine has, or fewer where the process was
// bound to some of them (a container, a job object, an affinity set by whoever started it), so
// that a run bound to one core starts no threads.  At least 1.
unsigned UsableCores();

}  // namespace qx
