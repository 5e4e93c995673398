#pragma once
// The layout's stack of open blocks: each remembers the indentation to return to.
#include <cstdint>
#include <string_view>
#include <vector>

namespace zarvo {

inline constexpr std::string_view kStackOverflowMessage = "Stack overflow";

enum class TBlockType : std::uint8_t {
  Program,
  Unit,            // also an include file
  Initialization,  // statements of a unit's initialization part or an include file
  Declarations,    // const, var, property
  Types,
  Record,
  Uses,
  Procedure,
  Begin,
  Case,
  Asm,
  AsmLine,  // "asm:" up to the end of its statement
};

struct TSegmentEntry {
  TBlockType type;
  int savedIndent;   // the indentation before the block opened
  int aux;           // case: widest label; record: ":" column (kNoColumn until fixed); asm: the block's column
  bool isBody;       // begin or asm: the body of the procedure below it
  bool mainBlock;    // begin: main program or implementation-level block
  bool countsLevel;  // procedure: raised FProcLevel (outside the interface part)
};

class TCodeFormatterSegment {
 public:
  static constexpr std::size_t kCapacity = 1151;

  // Throws TFormatError(kStackOverflowMessage) past kCapacity entries.
  TSegmentEntry& Push(TBlockType type);
  // Returns to the block's saved indentation.
  void Pop();

  bool Empty() const { return FEntries.empty(); }
  TSegmentEntry& Top() { return FEntries.back(); }

  int FNIndent = 0;    // indentation of the next line
  int FProcLevel = 0;  // procedures open outside the interface part

 private:
  std::vector<TSegmentEntry> FEntries;
};

}  // namespace zarvo
