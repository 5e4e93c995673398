#pragma once
// A generated tree of sources for the search benchmarks: folders of units and include
// files with ordinary code, in which a few names are planted so that the searches have
// something rare to find.
#include <cstddef>
#include <string>

namespace zarvo::bench {

struct TSourceTree {
  int files = 0;
  std::size_t bytes = 0;
};

// Writes `files` sources of about `bytesPerFile` bytes below `root`, the same every time.
// Planted: "Watchdog" (a plain word), "Tick" standing alone (also found inside "Ticks" and
// "TickCount" on many lines), and "Led<digits>On" (for a pattern); each at most once a line.
TSourceTree WriteSourceTree(const std::string& root, int files, std::size_t bytesPerFile);

}  // namespace zarvo::bench
