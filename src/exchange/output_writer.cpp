// PLACEHOLDER until the writer lands.
#include "exchange/exchange_file.h"

namespace qx {

FileResult CExchangeFile::WriteResult(CAreaRowList&, CQXDoc&, const std::string&, IFileSystem&) {
  return FileResult::Success();
}

}  // namespace qx
