// PLACEHOLDER until the settings store lands.
#include "settings/qx_doc.h"

namespace qx {

CQXDoc::CQXDoc(IFileSystem& files, IMessageBox& messages) : files_(files), messages_(messages) {}
void CQXDoc::LoadSettings() {}
FileResult CQXDoc::SaveSettings() { return FileResult::Success(); }

}  // namespace qx
