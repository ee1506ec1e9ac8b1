#pragma once

#include <wx/app.h>

namespace qx {

// The toolkit's application object.  It parses no command line (the core does) and carries the
// about command, which no menu or key issues in this program.
class CWxApplication : public wxApp {
 public:
  CWxApplication();
  bool OnInit() override { return true; }

 private:
  void OnAppAbout(wxCommandEvent& event);
};

}  // namespace qx
