#include "app/staged_files.h"

#include <utility>

namespace qx {

FileResult CStagedFiles::ReplaceFileWith(const std::string& name, FileDurability durability,
                                         const std::function<void(IFileSink&)>& produce) {
  // The qualified name calls the base version; an unqualified call would come back to this
  // override without end.
  if (!holding_) return IFileSystem::ReplaceFileWith(name, durability, produce);
  // Contents held from before share the temporary file's name: they go first.
  held_.erase(name);
  FilePreparation prepared = files_.PrepareFile(name, durability, produce);
  // After a failed preparation nothing is held under the name, not even earlier contents.
  if (prepared.result.ok) held_[name] = std::move(prepared.file);
  return prepared.result;
}

FileResult CStagedFiles::Publish(const std::string& name) {
  const auto held = held_.find(name);
  if (held == held_.end()) return FileResult::Success();
  FileResult published = held->second->Publish();
  // Dropped even when publishing failed, so a second Publish finds nothing and reports success.
  held_.erase(held);
  return published;
}

}  // namespace qx
