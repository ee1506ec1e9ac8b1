#pragma once

namespace qx {

// What the program is doing, for the message of a run that fails on the way (out of memory
// among others).  Set without allocating, so it can be set while memory runs out.
struct CProgress {
  const char* step = "";  // code page 932 bytes
  int layer = -1;         // the layer being recognised, or -1
  int group = -1;         // its layer group where the drawing has several, or -1
};

// The steps, as the message names them.
extern const char kLoadingSettingsStep[];
extern const char kSavingSettingsStep[];
extern const char kReadingDrawingStep[];
extern const char kRecognisingStep[];  // with the layer
extern const char kWritingOutputStep[];
extern const char kSettingsFormStep[];

}  // namespace qx
