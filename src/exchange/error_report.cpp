// PLACEHOLDER until the error report lands.
#include "exchange/exchange_file.h"

namespace qx {

FileResult CExchangeFile::WriteErrorReport(int, int, const CShapeFinder&, CQXDoc&, IMessageBox&,
                                           IFileSystem&) {
  return FileResult::Success();
}

}  // namespace qx
