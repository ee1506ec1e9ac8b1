#pragma once

#include "areas/sheet_texts.h"

namespace qx {

// The texts of "jwc_temp.txt" from the messages file (platform/message_texts.h), converted to
// code page 932: once per run, before the tables and the writers are handed them.
CSheetTexts ConvertSheetTexts();

}  // namespace qx
