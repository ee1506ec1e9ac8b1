#pragma once

#include "settings/qx_doc.h"
#include "settings/run_settings.h"

namespace qx {

// The settings of one calculation run, as the table holds them now.
CRunSettings RunSettingsOf(const CQXDoc& document);

// Stores what an area output changed, once its file is written.
void StoreWrittenSettings(const CWrittenSettings& written, CQXDoc& document);

}  // namespace qx
