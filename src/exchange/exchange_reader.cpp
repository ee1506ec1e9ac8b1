// PLACEHOLDER until the reader lands.
#include "exchange/exchange_file.h"

namespace qx {

bool CExchangeFile::Read(IFileSystem&, IMessageBox&) {
  layerSegments.resize(kLayerEntries);
  layerDivisionLines.resize(kLayerEntries);
  return true;
}

}  // namespace qx
