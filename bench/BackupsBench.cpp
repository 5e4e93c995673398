// Storing and restoring a version of a large project against "cp -r" of the same files,
// in one run: 300 listed files of 100 KiB each (30 MB).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "ChildProcess.h"
#include "core/backups/ProjectCopies.h"
#include "core/backups/VersionStore.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {
namespace fs = std::filesystem;

// 300 files of 102,400 bytes each, so 30,720,000 bytes are stored, restored and copied in each
// iteration.
constexpr int kFiles = 300;
constexpr std::size_t kFileBytes = 100 * 1024;

// Wall-clock seconds around one call of `work`. The steady clock is used so that changes to the
// system time cannot bend the figure.
double SecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_VersionAgainstCopy(benchmark::State& state) {
  testing::TempFolder folder;
  fs::create_directories(folder.File("proj/src"));
  // The main file is f0. Only f1 to f299 are listed as units, because of the i > 0 test below, so
  // f0 appears once.
  std::string project = "[MainParams]\nMainFile=src/f0.pas\n[Units]\n";
  const std::string text(kFileBytes, 'x');
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = "src/f" + std::to_string(i) + ".pas";
    folder.Write("proj/" + name, text);
    if (i > 0) project += "u" + std::to_string(i) + "=" + name + "\n";
  }
  folder.Write("proj/Big.ppro", project);
  const std::string projectFile = folder.File("proj/Big.ppro");

  double store = 0, restore = 0, copy = 0;
  int run = 0;
  for (auto _ : state) {
    // Each iteration stores into its own v<run>/ folder, restores into copy<run> and copies into
    // cp<run>. No iteration writes over an earlier one's output.
    const std::string version = folder.File("proj/_sccs_/v" + std::to_string(run) + "/");
    store += SecondsOf([&] {
      if (!StoreVersion(projectFile, version).failed.empty()) state.SkipWithError("store failed");
    });
    restore += SecondsOf([&] {
      if (CopyVersion(version, "Big.ppro", {folder.File("copy" + std::to_string(run)), "Big_1"}).projectFile.empty())
        state.SkipWithError("restore failed");
    });
    copy += SecondsOf([&] {
      // cp copies only the sources, not Big.ppro. Its output goes to /dev/null.
      if (bench::RunChild({"cp", "-r", folder.File("proj/src"), folder.File("cp" + std::to_string(run))}, "/dev/null")
              .exitCode != 0)
        state.SkipWithError("cp failed");
    });
    ++run;
  }
  // `run` counts the iterations, so these are averages. The ratios show how many times longer than
  // cp each step took: 0.6 s stored against 0.2 s copied gives 3.
  state.counters["store_ms"] = 1000 * store / run;
  state.counters["restore_ms"] = 1000 * restore / run;
  state.counters["cp_ms"] = 1000 * copy / run;
  state.counters["store_per_cp"] = store / copy;
  state.counters["restore_per_cp"] = restore / copy;
}
// Three fixed iterations, reported in wall time rather than processor time.
BENCHMARK(BM_VersionAgainstCopy)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace zarvo
