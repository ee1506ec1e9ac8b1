// Compiled with the include path of one room only: it builds when that room may include the
// header, and fails to compile when the header belongs to a room above or beside it.
#include QX_PROBE_HEADER
