/*
 * Gives a test a directory under the system's temporary folder and moves whole files in and out of
 * it as bytes, without any line-end conversion.
 */
#include "support/scratch_directory.h"

#include <fstream>
#include <iterator>
#include <random>

namespace qx::test {

namespace fs = std::filesystem;

CScratchDirectory::CScratchDirectory() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (;;) {
    path_ = fs::temp_directory_path() / ("qx-test-" + std::to_string(random()));
    // False means the name is already taken, so another is tried; other errors throw and end the
    // loop.
    if (fs::create_directory(path_)) return;
  }
}

CScratchDirectory::~CScratchDirectory() {
  // With an error code the removal does not throw for a file it cannot delete, which a destructor
  // must not do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void CScratchDirectory::Put(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string CScratchDirectory::Get(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool CScratchDirectory::Has(const std::string& name) const { return fs::exists(path_ / name); }

}  // namespace qx::test
