// What reading a large project's symbol file costs: loading it into the tables against
// merely reading it and splitting it into lines, in time and in memory per slot.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ThreadTime.h"
#include "core/common/AtomicFile.h"
#include "core/symbols/SymbolFileReader.h"
#include "core/symbols/SymbolTokens.h"
#include "support/SymbolFileGenerator.h"
#include "support/SymbolLoad.h"

namespace {
using zarvo::bench::ThreadSeconds;

using namespace zarvo;

// The generated file of a project of 100 units: its lines from the benchmark's argument,
// one identifier per ten lines (20,000 in 200,000 lines) unless the second argument gives
// fewer lines per identifier. Written once per shape into the temporary folder.
const std::string& MainFileOf(int64_t lines, int64_t linesPerIdentifier = 10) {
  static std::map<std::pair<int64_t, int64_t>, std::string> files;
  std::string& file = files[{lines, linesPerIdentifier}];
  if (file.empty()) {
    const auto folder = std::filesystem::temp_directory_path() / "zarvo-symbol-bench";
    std::filesystem::create_directories(folder);
    const std::string name =
        (folder / ("project" + std::to_string(lines) + "-" + std::to_string(linesPerIdentifier))).string();
    TSymbolFileShape shape;
    shape.Lines = static_cast<int32_t>(lines);
    shape.Identifiers = static_cast<int32_t>(lines / linesPerIdentifier);
    WriteFileAtomically(name + ".u", GenerateSymbolFile(shape));
    file = name + ".pas";
  }
  return file;
}

// A slot without windows: trees, lists and boxes do nothing, and the generated file never
// asks for a box.
testing::TSymbolHost QuietHost(const std::string& mainFile) {
  testing::TSymbolHost host;
  host.mainFile = mainFile;
  host.projName = "Bench";
  host.msgBeep = false;
  host.onMessage = [](const testing::TShownMessage&) { std::abort(); };
  return host;
}

std::size_t SplitIntoLines(const std::string& mainFile) {
  const auto bytes = ReadWholeFile(SymbolFileName(mainFile));
  return SplitLines(*bytes).size();
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_SplitSymbolFileIntoLines(benchmark::State& state) {
  const std::string& mainFile = MainFileOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SplitIntoLines(mainFile));
}
BENCHMARK(BM_SplitSymbolFileIntoLines)->Arg(200'000)->Unit(benchmark::kMillisecond);

// The load into the tables; the memory the slot holds afterwards, against the file's size.
// The second argument is the lines per identifier: 2 is a file of declarations only, and
// 4,000,000 such lines make a file of about 200 MB and five million records.
void BM_LoadSymbolFiles(benchmark::State& state) {
  const std::string& mainFile = MainFileOf(state.range(0), state.range(1));
  testing::TSymbolHost host = QuietHost(mainFile);
  TSymbolFileReader reader;
  auto slot = std::make_unique<TSlotSymbols>();
  for (auto _ : state) benchmark::DoNotOptimize(reader.LoadSymbolFiles(*slot, host));

  FreeSymbolTables(*slot);
  reader = TSymbolFileReader();
  malloc_trim(0);
  const std::size_t before = HeapInUse();
  reader.LoadSymbolFiles(*slot, host);
  const double slotBytes = static_cast<double>(HeapInUse() - before);
  const auto fileBytes = static_cast<double>(std::filesystem::file_size(SymbolFileName(mainFile)));
  state.counters["file_MB"] = fileBytes / 1e6;
  state.counters["slot_MB"] = slotBytes / 1e6;
  state.counters["slot_per_file_byte"] = slotBytes / fileBytes;
  state.counters["blocks"] = static_cast<double>(slot->Garbage.Blocks());
}
BENCHMARK(BM_LoadSymbolFiles)
    ->Args({50'000, 10})
    ->Args({100'000, 10})
    ->Args({200'000, 10})
    ->Args({200'000, 2})
    ->Args({1'000'000, 2})
    ->Args({4'000'000, 2})
    ->Unit(benchmark::kMillisecond);

// Both on the same file in every iteration; the time is the load's, and load_per_split
// is the figure that must stay within 10.
void BM_LoadAgainstSplit(benchmark::State& state) {
  const std::string& mainFile = MainFileOf(state.range(0));
  testing::TSymbolHost host = QuietHost(mainFile);
  TSymbolFileReader reader;
  auto slot = std::make_unique<TSlotSymbols>();
  double split = 0, load = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    benchmark::DoNotOptimize(SplitIntoLines(mainFile));
    const double middle = ThreadSeconds();
    benchmark::DoNotOptimize(reader.LoadSymbolFiles(*slot, host));
    const double end = ThreadSeconds();
    split += middle - start;
    load += end - middle;
    state.SetIterationTime(end - middle);
  }
  state.counters["split_ms"] = 1e3 * split / static_cast<double>(state.iterations());
  state.counters["load_ms"] = 1e3 * load / static_cast<double>(state.iterations());
  state.counters["load_per_split"] = load / split;
}
BENCHMARK(BM_LoadAgainstSplit)->Arg(200'000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The load of files of 50,000 to 400,000 lines in every iteration: each doubling of the
// file may little more than double the time (x2_100k: the 100,000-line load against the
// 50,000-line one).
void BM_LoadGrowth(benchmark::State& state) {
  const std::vector<int64_t> sizes = {50'000, 100'000, 200'000, 400'000};
  std::vector<double> seconds(sizes.size());
  for (auto _ : state)
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      testing::TSymbolHost host = QuietHost(MainFileOf(sizes[i]));
      TSymbolFileReader reader;
      auto slot = std::make_unique<TSlotSymbols>();
      malloc_trim(0);  // every load starts from the same heap, not from the last one's free blocks
      const double start = ThreadSeconds();
      benchmark::DoNotOptimize(reader.LoadSymbolFiles(*slot, host));
      seconds[i] += ThreadSeconds() - start;
    }
  for (std::size_t i = 1; i < sizes.size(); ++i)
    state.counters["x2_" + std::to_string(sizes[i] / 1000) + "k"] = seconds[i] / seconds[i - 1];
}
BENCHMARK(BM_LoadGrowth)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
