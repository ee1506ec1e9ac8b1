#pragma once

class wxWindow;

namespace qx {

// The form's buttons are as small as the template makes them (11 by 13 dialog units for a text
// kind button); the desktop theme's padding would leave no room for their captions.
void ApplyCompactStyle(wxWindow& control);

}  // namespace qx
