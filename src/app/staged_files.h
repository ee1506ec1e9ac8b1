#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace qx {

// The files of a calculation run, held back: each replacement is written whole beside its file
// (the settings on the disk) and takes the file's name only when the run publishes it, so that
// the output never stands published beside settings that could not be saved.  Reading and
// locking go straight through; with `holding` false, so do replacements.
class CStagedFiles : public IFileSystem {
 public:
  CStagedFiles(IFileSystem& files, bool holding) : files_(files), holding_(holding) {}

  FileOpening OpenForReading(const std::string& name) override {
    return files_.OpenForReading(name);
  }
  LockResult LockFile(const std::string& name, std::chrono::milliseconds wait) override {
    return files_.LockFile(name, wait);
  }
  FilePreparation PrepareFile(const std::string& name, FileDurability durability,
                              const std::function<void(IFileSink&)>& produce) override {
    return files_.PrepareFile(name, durability, produce);
  }
  // Writes the new contents and keeps them for Publish.
  FileResult ReplaceFileWith(const std::string& name, FileDurability durability,
                             const std::function<void(IFileSink&)>& produce) override;

  bool Holds(const std::string& name) const { return held_.count(name) != 0; }
  // The held contents of `name` take its name; success when none are held.
  FileResult Publish(const std::string& name);

 private:
  IFileSystem& files_;
  bool holding_;
  std::map<std::string, std::unique_ptr<IPreparedFile>> held_;  // removed unless published
};

}  // namespace qx
