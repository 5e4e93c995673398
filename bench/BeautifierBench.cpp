// The beautifier over generated programs of growing size: the time must grow with the
// text, not faster (the complexity line should read N).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "StandardPascalProgram.h"
#include "ThreadTime.h"
#include "core/beautifier/CodeFormatterEngine.h"
#include "core/common/Text.h"

namespace {
using zarvo::bench::ThreadSeconds;

// A program of about `count` lines: procedures with declarations, nested statements,
// a case block, an assembler block and comments.
std::vector<std::string> GeneratedProgram(int count) {
  // The six header lines come before any procedure.
  std::vector<std::string> lines = {
      "program Big;", "", "var", "  Counter, Value : word;", "  Flags : array[0..7] of byte;", ""};
  // The size is checked before each 25-line procedure, and three lines are kept for the main
  // block. For 12,500, 500 procedures take it from 6 to 12,506 lines, and the main block brings it
  // to 12,509.
  for (int i = 0; static_cast<int>(lines.size()) < count - 3; ++i) {
    const std::string n = std::to_string(i);
    for (const std::string& line : std::vector<std::string>{"procedure Proc" + n + "(a: byte; b: word);",
                                                            "var",
                                                            "  i, j : byte;",
                                                            "  t : TList<TPair<A, B>>;",
                                                            "begin",
                                                            "  for i := 0 to 10 do",
                                                            "    Value := Value + a * " + n + " - $ff;",
                                                            "    if Value > 100 then",
                                                            "      Counter := -1;   // wrap",
                                                            "    elsif Value = 3 then",
                                                            "      Flags[i] := Lo(Value);",
                                                            "    else",
                                                            "      Inc(Counter);",
                                                            "    endif;",
                                                            "  endfor;",
                                                            "  case a of",
                                                            "    1: b := 2;",
                                                            "    |",
                                                            "    100: b := 3;",
                                                            "  endcase;",
                                                            "  asm",
                                                            "    ldi r16, " + n,
                                                            "  endasm;",
                                                            "end;",
                                                            ""})
      lines.push_back(line);
  }
  // The main block calls Proc0, which always exists because the first procedure is added before
  // the size is checked.
  lines.insert(lines.end(), {"begin", "  Proc0(1, 2);", "end."});
  return lines;
}

void Format(benchmark::State& state, const std::vector<std::string>& source) {
  for (auto _ : state) {
    // The copy is inside the timed loop, so its cost is counted too. Every iteration formats the
    // unformatted lines, not the last one's result.
    std::vector<std::string> lines = source;
    zarvo::TCodeFormatterEngine engine;
    if (!engine.Execute(lines)) state.SkipWithError("not formatted");
    benchmark::DoNotOptimize(lines);
  }
  // N is the benchmark's argument: the line count for programs, the number of groups for the
  // type-argument list.
  state.SetComplexityN(state.range(0));
}

void BM_FormatProgram(benchmark::State& state) { Format(state, GeneratedProgram(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_FormatProgram)
    ->Arg(12'500)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Commas between comparisons, where every comma asks whether type arguments go on: one
// line of `range` groups.
void BM_FormatLongTypeArgumentList(benchmark::State& state) {
  std::string list = "  x: T<";
  // Each group is about ten characters. i % 100 reuses names a0 to a99, so 100,000 groups make one
  // line of roughly 990,000 bytes.
  for (int i = 0; i < state.range(0); ++i) list += " < , a" + std::to_string(i % 100) + " ,";
  Format(state, {"program P;", "var", list + ";", "begin", "end."});
}
BENCHMARK(BM_FormatLongTypeArgumentList)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Time per line from 10,000 to 160,000 lines of standard Pascal, all sizes in every
// iteration: the time must grow with the text, so every size's figure stays near the others.
void BM_FormatTimePerLine(benchmark::State& state) {
  const std::vector<int> sizes = {10'000, 20'000, 40'000, 80'000, 160'000};
  std::vector<std::vector<std::string>> programs;
  // The programs are generated and split before the loop, so that work is never timed.
  for (int size : sizes) programs.push_back(zarvo::SplitLines(zarvo::bench::StandardPascalProgram(size)));
  std::vector<double> seconds(sizes.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      // The views point into `programs`, which lives to the end of the function, so the lines are
      // not copied.
      const std::vector<std::string_view> lines(programs[i].begin(), programs[i].end());
      // Processor time of this thread only, so other processes do not change the figure.
      const double start = ThreadSeconds();
      zarvo::TCodeFormatterEngine engine;
      if (!engine.Format(lines, "\n")) state.SkipWithError("not formatted");
      // The time adds up per size over all iterations and is divided by the iteration count below.
      seconds[i] += ThreadSeconds() - start;
    }
  }
  double fastest = 1e9, slowest = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // Nanoseconds per line: 4.0 s over 5 iterations at 160,000 lines gives 5,000 ns. The counter
    // is then named ns_per_line_160k.
    const double perLine = 1e9 * seconds[i] / static_cast<double>(state.iterations()) / sizes[i];
    state.counters["ns_per_line_" + std::to_string(sizes[i] / 1000) + "k"] = perLine;
    fastest = std::min(fastest, perLine);
    slowest = std::max(slowest, perLine);
  }
  // 1.0 means every size costs the same per line; 6,000 against 5,000 ns gives 1.2.
  state.counters["slowest_per_fastest"] = slowest / fastest;
}
BENCHMARK(BM_FormatTimePerLine)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
