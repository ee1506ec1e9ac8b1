#pragma once

#include <string>

#include "platform/file_system.h"

namespace qx {

// The real files of a directory (the working directory unless another is given).
class CDiskFileSystem : public IFileSystem {
 public:
  explicit CDiskFileSystem(std::string directory = {});
  FileOpening OpenForReading(const std::string& name) override;
  LockResult LockFile(const std::string& name, std::chrono::milliseconds wait) override;
  FilePreparation PrepareFile(const std::string& name, FileDurability durability,
                              const std::function<void(IFileSink&)>& produce) override;

 private:
  std::string PathOf(const std::string& name) const;
  std::string directory_;
};

}  // namespace qx
