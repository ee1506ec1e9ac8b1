#pragma once

#include "app/front_end.h"
#include "gui/wx_session.h"

namespace qx {

// Settings mode on the toolkit: the main frame with the form, until the form closes it.
class CWxSettingsWindow : public ISettingsWindow {
 public:
  explicit CWxSettingsWindow(CWxSession& session) : session_(session) {}

  bool Run(CQXDoc& document, CQXView& view, IMessageBox& messages) override;

 private:
  CWxSession& session_;
};

}  // namespace qx
