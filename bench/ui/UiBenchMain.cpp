// The ui benchmarks run with an application object on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <utility>
#include <vector>

#include "UiBench.h"

namespace zarvo::bench {
namespace {

// A function-local static is built on first call, so fixtures can register teardowns before main
// starts the benchmarks.
std::vector<std::function<void()>>& Teardowns() {
  static std::vector<std::function<void()>> teardowns;
  return teardowns;
}

}  // namespace

void AtUiBenchEnd(std::function<void()> teardown) { Teardowns().push_back(std::move(teardown)); }

void RunUiBenchTeardowns() {
  // std::exchange empties the list before the loop, so each teardown runs once, and one registered
  // during the loop is not run.
  for (auto& teardown : std::exchange(Teardowns(), {})) teardown();
}

}  // namespace zarvo::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Runs while app still lives, before the return destroys it.
  zarvo::bench::RunUiBenchTeardowns();
  return 0;
}
