// What no calculation run can beat, for the whole-process timings (scripts/bench-process.sh):
// reads "temp.txt" from the working directory at once, parses the four numbers of every line
// that begins like a number, and writes BYTES bytes (the size of the run's output) as
// "jwc_temp.txt", beside it first and then renamed, as a run hands its output over.
//
//   qx_run_limit BYTES
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool StartsLikeANumber(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

std::string ReadAll(const char* name) {
  std::string bytes;
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return bytes;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long size = std::ftell(file);
    if (size > 0) bytes.resize(static_cast<std::size_t>(size));
    std::rewind(file);
  }
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  return bytes;
}

// The numbers of every coordinate line, four per line, in file order.
std::vector<double> Coordinates(const std::string& text) {
  std::vector<double> numbers;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    const char* lineEnd = at;
    while (lineEnd < end && *lineEnd != '\n') ++lineEnd;
    if (StartsLikeANumber(*at)) {
      for (int k = 0; k < 4 && at < lineEnd; ++k) {
        while (at < lineEnd && *at == ' ') ++at;
        if (*at == '+') ++at;
        double value = 0.0;
        at = std::from_chars(at, lineEnd, value).ptr;
        numbers.push_back(value);
        while (at < lineEnd && *at != ' ') ++at;
      }
    }
    at = lineEnd + 1;
  }
  return numbers;
}

// `size` bytes: the sum of the numbers, so that they are parsed for something, then the plan's
// bytes over and over.  Printing each figure's text is the run's own work, not the limit's.
bool WriteOutput(std::FILE* file, const std::string& plan, const std::vector<double>& numbers,
                 std::size_t size) {
  double sum = 0.0;
  for (double value : numbers) sum += value;
  std::string first = std::to_string(sum) + "\r\n";
  if (first.size() > size) first.resize(size);
  bool written = std::fwrite(first.data(), 1, first.size(), file) == first.size();
  for (std::size_t left = size - first.size(); written && left > 0 && !plan.empty();) {
    const std::size_t part = left < plan.size() ? left : plan.size();
    written = std::fwrite(plan.data(), 1, part, file) == part;
    left -= part;
  }
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: qx_run_limit BYTES\n");
    return 2;
  }
  const std::size_t size = std::strtoull(argv[1], nullptr, 10);
  const std::string plan = ReadAll("temp.txt");
  const std::vector<double> numbers = Coordinates(plan);
  std::FILE* file = std::fopen(".jwc_temp.txt.limit-new", "wb");
  if (file == nullptr) return 1;
  const bool written = WriteOutput(file, plan, numbers, size);
  if (std::fclose(file) != 0 || !written) return 1;
  return std::rename(".jwc_temp.txt.limit-new", "jwc_temp.txt") == 0 ? 0 : 1;
}
