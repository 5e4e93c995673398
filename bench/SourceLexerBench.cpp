// What syntax styling costs: a whole large source when it is opened, and one line restyled
// after an edit, which must cost the same in a long file as in a short one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/editor/SourceLexer.h"

namespace {
using zarvo::LexSourceLine;
using zarvo::TLexState;
using zarvo::TToken;

// One procedure as sources for the controller look: comments over several lines, strings
// with control characters, numbers in all notations, directives and an assembler block.
constexpr const char* kProcedure[] = {
    "{ ------------------------------------------------------------------",
    "  Reads one sensor channel and averages eight samples.",
    "  ------------------------------------------------------------------ }",
    "procedure ReadSensor(channel: byte; var value: word);",
    "var",
    "  raw, sum: word;        // raw converter value and running sum",
    "  i: byte;",
    "  msg: string[20];",
    "begin",
    "  {$IFDEF DEBUG}",
    "  WriteLn(Serout, 'channel ' + ByteToStr(channel) + #13#10);",
    "  {$ENDIF}",
    "  sum := 0;",
    "  for i := 1 to 8 do",
    "    raw := GetADC(channel) and $03FF;",
    "    sum := sum + raw;",
    "  endfor;",
    "  if sum > 0FFFH then",
    "    msg := 'it''s too high'^M;",
    "  endif;",
    "  asm",
    "    lds  r16, value        ; low byte",
    "    andi r16, 0x0F         ; keep the low nibble",
    "    (* the flags stay as they are *)",
    "    sts  value, r16",
    "  endasm;",
    "  value := sum div 8;      (* the mean of eight samples,",
    "                              taken 1.5e-3 s apart *)",
    "end;",
    "",
};

std::vector<std::string> MakeSource(std::size_t lineCount) {
  std::vector<std::string> lines;
  lines.reserve(lineCount);
  while (lines.size() < lineCount) lines.emplace_back(kProcedure[lines.size() % std::size(kProcedure)]);
  return lines;
}

// The state at the start of every line, as the editor keeps it after styling the file.
std::vector<TLexState> StartStates(const std::vector<std::string>& lines) {
  std::vector<TLexState> states(lines.size() + 1, 0);
  std::vector<TToken> tokens;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    tokens.clear();
    states[i + 1] = LexSourceLine(lines[i], states[i], tokens);
  }
  return states;
}

// Opening a file: every line from the top, each starting in the state the one above left.
void BM_StyleWholeFile(benchmark::State& state) {
  const std::vector<std::string> lines = MakeSource(static_cast<std::size_t>(state.range(0)));
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size() + 1;
  std::vector<TLexState> states(lines.size() + 1, 0);
  std::vector<TToken> tokens;
  for (auto _ : state) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      tokens.clear();
      states[i + 1] = LexSourceLine(lines[i], states[i], tokens);
    }
    benchmark::DoNotOptimize(states.back());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_StyleWholeFile)->Arg(200'000)->Unit(benchmark::kMillisecond);

// A one-character edit in the middle line: that line is lexed from its stored start state,
// and its end state is compared with the next line's stored one to see whether styling
// has to go on.
void BM_RestyleEditedLine(benchmark::State& state) {
  const std::vector<std::string> lines = MakeSource(static_cast<std::size_t>(state.range(0)));
  const std::vector<TLexState> states = StartStates(lines);
  std::size_t edited = lines.size() / 2;
  while (lines[edited].empty()) ++edited;
  std::string line = lines[edited];
  line.insert(line.size() / 2, 1, 'x');
  std::vector<TToken> tokens;
  for (auto _ : state) {
    tokens.clear();
    const bool goOn = LexSourceLine(line, states[edited], tokens) != states[edited + 1];
    benchmark::DoNotOptimize(goOn);
    benchmark::DoNotOptimize(tokens.data());
  }
}
BENCHMARK(BM_RestyleEditedLine)->Arg(2'000)->Arg(200'000)->Unit(benchmark::kNanosecond);

}  // namespace
