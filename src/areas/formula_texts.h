#pragma once

#include "areas/area_row.h"
#include "areas/sheet_texts.h"
#include "settings/run_settings.h"

namespace qx {

// Gives every figure row its formula text ("3.00  ×  1.50", a triangle's with "  /  2"), its
// lengths right-aligned to the widest integer parts of all the run's figures, which the list
// keeps.  The "×" sign is the one of `texts`.  A large table's texts are made on up to
// `threads` threads, the calling one included.
void BuildFormulaTexts(CAreaRowList& areaRows, const CRunSettings& settings,
                       const CSheetTexts& texts, unsigned threads = 1);

}  // namespace qx
