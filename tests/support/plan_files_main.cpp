// Writes the drawing generator's random plans as "temp.txt" files, one folder per seed, so that
// whole runs of two builds of qx (Linux and Windows) can be compared on the same drawings.
//
//   qx_plan_files FOLDER FIRST_SEED COUNT
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/drawing_generator.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: qx_plan_files FOLDER FIRST_SEED COUNT\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::uint64_t first = std::stoull(argv[2]);
  const std::uint64_t count = std::stoull(argv[3]);
  for (std::uint64_t seed = first; seed < first + count; ++seed) {
    const std::filesystem::path caseFolder = folder / ("seed-" + std::to_string(seed));
    std::filesystem::create_directories(caseFolder);
    std::ofstream file(caseFolder / "temp.txt", std::ios::binary);
    file << qx::test::PlanExchangeFile(qx::test::RandomPlan(seed));
    if (!file) {
      std::fprintf(stderr, "qx_plan_files: cannot write %s\n",
                   (caseFolder / "temp.txt").string().c_str());
      return 1;
    }
  }
  return 0;
}
