// Ten million lines of input, run as every row of the bad input table is (robustness_test.cpp):
// the reader keeps up with them, and the square after them is still found.
#include <string>

#include "drawing/drawing.h"
#include "support/bad_input.h"
#include "support/host_files.h"

namespace qx::test {
namespace {

// Scale 1:10 on layer group 0, 1:100 on the others.
const Lines kHeader = HostHeader(100);
// A 1 by 1 square: one rectangle whose area prints as 1.00.
const Lines kSquare = {"0 0 1000 0", "1000 0 1000 1000", "1000 1000 0 1000", "0 1000 0 0"};
const std::string kSquareArea = "100 0 \"1.00\r\n";

std::vector<BadInput> LargeRows() {
  std::vector<BadInput> rows;
  BadInput manyLines = Expect(Row("ten million lines",
                                  [] {
                                    std::string bytes = CrLf(kHeader);
                                    bytes.reserve(bytes.size() + 50000000);
                                    for (int i = 0; i < 10000000; ++i) bytes += "lt1\r\n";
                                    return bytes + CrLf(kSquare);
                                  }),
                              kExitOk, Output::kAreas, {kSquareArea});
  manyLines.large = true;
  rows.push_back(manyLines);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, BadInputRun, ::testing::ValuesIn(LargeRows()), BadInputName);

}  // namespace
}  // namespace qx::test
