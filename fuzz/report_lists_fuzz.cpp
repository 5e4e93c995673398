// Feeds arbitrary text to the memory report's list readers as an optimiser report, a
// symbol file and a symbol list. Besides crashes and memory errors it finds lists without
// their headings, a variable list that shows a line the file does not hold or the same line
// twice, and an optimiser list that lost or gained a routine.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "core/common/Text.h"
#include "core/report/MemoryLists.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zarvo;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> input = SplitLineViews(text);

  const std::vector<std::string> opt = OptimiserListLines(text);
  Check(opt.size() >= 3 && opt.front().starts_with(">>>>>>> Project") && opt.back().ends_with(" bytes"));
  const auto routines = std::count_if(
      input.begin(), input.end(), [](std::string_view line) { return std::count(line.begin(), line.end(), ',') >= 2; });
  Check(static_cast<std::ptrdiff_t>(opt.size()) == routines + 3);

  const std::vector<std::string> routineList = RoutineListLines(text);
  Check(!routineList.empty() && routineList.size() <= input.size() + 1);

  const std::vector<std::string> vars = VariableListLines(text);
  Check(vars.size() >= 3 && vars.front() == ">>>>>>> EEprom vars and const <<<<<<<<");
  const std::set<std::string_view> lines(input.begin(), input.end());
  std::set<std::string> seen[2];
  int part = 0;
  for (std::size_t i = 1; i < vars.size(); ++i) {
    if (vars[i] == ">>>>>>> Variables in RAM <<<<<<<<" && i >= 2 && vars[i - 1].empty() && part == 0) {
      part = 1;
      continue;
    }
    if (part == 0 && vars[i].empty() && i + 1 < vars.size() && vars[i + 1] == ">>>>>>> Variables in RAM <<<<<<<<")
      continue;
    Check(lines.count(vars[i]) == 1);
    Check(seen[part].insert(vars[i]).second);
  }
  Check(part == 1);
  return 0;
}
