#pragma once

#include <wx/font.h>

namespace qx {

// The form's font: a Japanese proportional Gothic at 9 points, the first installed of a few
// common ones; otherwise the system's font at 9 points, for which the system's font
// configuration supplies the Japanese characters.
wxFont FormFont();

}  // namespace qx
