// zarvofmt against Free Pascal's ptop on the same standard Pascal program, both run as
// processes in the same iteration: their processor time, their peak memory and the ratios.
// ptop comes from Debian's fp-utils package; it is given -l 255, since at its default line
// length it breaks long lines inside real numbers. Both outputs must keep every token of
// the program, or the figures would compare a formatter with a tool that gave up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "StandardPascalProgram.h"
#include "core/beautifier/BeautifierTokenStream.h"
#include "core/common/AtomicFile.h"
#include "core/common/Text.h"

namespace {
using namespace zarvo;
using namespace zarvo::bench;
namespace fs = std::filesystem;

// Whether the output file holds the same tokens as the program; words may change case.
bool KeepsEveryToken(const std::string& program, const fs::path& output) {
  const auto bytes = ReadWholeFile(output.string());
  return bytes && SameSourceTokens(SplitLines(program), SplitLines(*bytes), {});
}

void BM_ZarvofmtAgainstPtop(benchmark::State& state) {
  if (!OnPath("ptop")) {
    state.SkipWithError("ptop is not installed (Debian package fp-utils: apt install fp-utils)");
    return;
  }
  const fs::path folder = fs::temp_directory_path() / "zarvo-bench-ptop";
  fs::create_directories(folder);
  const fs::path input = folder / "big.pas", ours = folder / "zarvofmt.out", theirs = folder / "ptop.out";
  const std::string program = StandardPascalProgram(static_cast<int>(state.range(0)));
  WriteFileAtomically(input.string(), program);

  TChildRun zarvofmt, ptop;
  double zarvofmtSeconds = 0, ptopSeconds = 0;
  for (auto _ : state) {
    zarvofmt = RunChild({ZARVOFMT_PROGRAM, input.string()}, ours.string());
    ptop = RunChild({"ptop", "-l", "255", input.string(), theirs.string()}, "/dev/null");
    if (zarvofmt.exitCode != 0 || ptop.exitCode != 0) {
      state.SkipWithError(zarvofmt.exitCode != 0 ? "zarvofmt failed" : "ptop failed");
      break;
    }
    zarvofmtSeconds += zarvofmt.cpuSeconds;
    ptopSeconds += ptop.cpuSeconds;
    state.SetIterationTime(zarvofmt.cpuSeconds);
  }
  if (!KeepsEveryToken(program, ours)) state.SkipWithError("zarvofmt changed a token");
  if (!KeepsEveryToken(program, theirs)) state.SkipWithError("ptop did not format the whole program");
  const double iterations = static_cast<double>(state.iterations());
  const double inputMiB = static_cast<double>(program.size()) / (1024.0 * 1024.0);
  state.counters["zarvofmt_ms"] = 1e3 * zarvofmtSeconds / iterations;
  state.counters["ptop_ms"] = 1e3 * ptopSeconds / iterations;
  state.counters["speed_vs_ptop"] = ptopSeconds / zarvofmtSeconds;
  state.counters["zarvofmt_MiB"] = zarvofmt.peakMiB;
  state.counters["ptop_MiB"] = ptop.peakMiB;
  state.counters["zarvofmt_bytes_per_byte"] = zarvofmt.peakMiB / inputMiB;
  fs::remove_all(folder);
}
BENCHMARK(BM_ZarvofmtAgainstPtop)
    ->Arg(40'000)
    ->Arg(160'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
