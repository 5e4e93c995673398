/*
 * Writes a tree of Pascal-like sources that comes out the same on every run. Each draw comes from
 * one TDice that is created once per call with a fixed seed and passed to Name, Line and Planted,
 * so the order of the calls decides the content. WriteSourceTree places each file by its index,
 * fills it line by line up to the byte size, and returns how many files and bytes it wrote.
 */
#include "SourceTree.h"

#include <cstdint>
#include <filesystem>

#include "core/common/AtomicFile.h"

namespace zarvo::bench {
namespace {

// A small generator of its own, so the tree is the same on every machine.
class TDice {
 public:
  explicit TDice(uint32_t seed) : FState(seed) {}
  uint32_t Next(uint32_t below) {
    // A linear congruential step; uint32_t arithmetic wraps, so this works modulo 2^32 without any
    // overflow check.
    FState = FState * 1664525u + 1013904223u;
    // The shift drops the low bits, which repeat over short periods in this kind of generator.
    // `below` must not be zero.
    return (FState >> 8) % below;
  }

 private:
  uint32_t FState;
};

const char* const kNames[] = {"Counter", "Value",  "Ratio", "PortB",  "Ticks", "TickCount", "Buffer", "Index",
                              "Sensor",  "Timer1", "Flags", "Result", "Total", "Speed",     "Limit",  "Offset"};

// The sizeof ratio is the array's element count, 16, so each name has an equal chance.
std::string Name(TDice& dice) { return kNames[dice.Next(sizeof kNames / sizeof kNames[0])]; }

std::string Line(TDice& dice, int number) {
  const std::string n = std::to_string(number);
  // Eight outcomes: seven line templates plus the default, so about one line in eight is blank.
  switch (dice.Next(8)) {
    case 0: return "  " + Name(dice) + " := " + Name(dice) + " + " + n + ";\n";
    case 1: return "  if " + Name(dice) + " > " + n + " then " + Name(dice) + " := 0;\n";
    case 2: return "  for i := 0 to " + n + " do " + Name(dice) + "[i] := " + Name(dice) + ";\n";
    case 3: return "  { " + Name(dice) + " counts the " + Name(dice) + " of line " + n + " }\n";
    case 4: return "  while " + Name(dice) + " < " + Name(dice) + " do Inc(" + Name(dice) + ");\n";
    case 5: return "  SetBit(" + Name(dice) + ", " + n + ");\n";
    case 6: return "  " + Name(dice) + " := Calc" + n + "(" + Name(dice) + ", " + Name(dice) + ");\n";
    default: return "\n";
  }
}

// One line in a thousand carries a planted name.
std::string Planted(TDice& dice, int number) {
  switch (dice.Next(3)) {
    case 0: return "  Watchdog := " + std::to_string(number) + ";\n";
    case 1: return "  Tick := 0;\n";
    // number % 97 keeps the names within Led0On to Led96On.
    default: return "  Led" + std::to_string(number % 97) + "On := true;\n";
  }
}

}  // namespace

TSourceTree WriteSourceTree(const std::string& root, int files, std::size_t bytesPerFile) {
  namespace fs = std::filesystem;
  TSourceTree tree;
  // A fixed seed makes the same sequence of draws each time, so every call with the same arguments
  // writes the same files.
  TDice dice(20261213u);
  for (int f = 0; f < files; ++f) {
    // Part and group come from the index: file 123 goes to part2/group3.
    const fs::path folder = fs::path(root) / ("part" + std::to_string(f / 50)) / ("group" + std::to_string(f % 5));
    fs::create_directories(folder);
    // Every fourth file (3, 7, 11, ...) is an include file with a comment header, no unit header
    // and no closing "end.".
    const bool include = f % 4 == 3;
    const std::string name = (include ? "defs" : "unit") + std::to_string(f) + (include ? ".inc" : ".pas");
    std::string text = include ? "{ definitions " + std::to_string(f) + " }\n"
                               : "unit unit" + std::to_string(f) + ";\ninterface\nimplementation\nbegin\n";
    // Whole lines are added while the text is shorter than bytesPerFile, so a file can go past it
    // by one line. Each line first draws Next(1000), and a 0 there (one draw in a thousand) plants
    // a name.
    for (int line = 0; text.size() < bytesPerFile; ++line)
      text += dice.Next(1000) == 0 ? Planted(dice, line) : Line(dice, line);
    if (!include) text += "end.\n";
    WriteFileAtomically((folder / name).string(), text);
    ++tree.files;
    // This counts the bytes of the text handed to the writer.
    tree.bytes += text.size();
  }
  return tree;
}

}  // namespace zarvo::bench
