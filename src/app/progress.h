#pragma once

#include "platform/message_texts.h"

namespace qx {

// What the program is doing, for the message of a run that fails on the way (out of memory
// among others).  Set without allocating, so it can be set while memory runs out.
struct CProgress {
  const char* step = "";  // one of the steps below, UTF-8
  int layer = -1;         // the layer being recognised, or -1
  int group = -1;         // its layer group where the drawing has several, or -1
};

// The steps, as the message names them.
using texts::kLoadingSettingsStep;
using texts::kReadingDrawingStep;
using texts::kRecognisingStep;  // with the layer
using texts::kSavingSettingsStep;
using texts::kSettingsFormStep;
using texts::kWritingOutputStep;

}  // namespace qx
