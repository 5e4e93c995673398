#pragma once
// What the ui benchmarks share: fixtures that hold windows are ended while the application
// object still lives (a static window destroyed after it crashes the exit).
#include <functional>

namespace zarvo::bench {

// Runs before the application object goes, in the order registered.
void AtUiBenchEnd(std::function<void()> teardown);
void RunUiBenchTeardowns();

}  // namespace zarvo::bench
