#include "app/output_file.h"

#include <string_view>

#include "output/area_output.h"

namespace qx {
namespace {

// The writers' lines go on to the file being written.
class CFileTextSink : public ITextSink {
 public:
  explicit CFileTextSink(IFileSink& file) : file_(file) {}
  void Write(std::string_view bytes) override { file_.Write(bytes); }

 private:
  IFileSink& file_;
};

}  // namespace

// The host reads the output at once and never again: it is handed over, not kept on the disk.
FileResult ReplaceOutputFile(IFileSystem& files, const std::function<void(ITextSink&)>& write) {
  return files.ReplaceFileWith(kOutputFileName, FileDurability::kHandOver, [&](IFileSink& file) {
    CFileTextSink sink(file);
    write(sink);
  });
}

}  // namespace qx
