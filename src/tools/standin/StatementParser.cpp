/*
 * Walks a statement part token by token, keeping the open blocks on an explicit stack with a count
 * per block kind. It records one TCodeLine per source line with the identifiers mentioned, whether
 * ":=" appears and whether a closer other than "end" sits on it. A closer for an outer block
 * reports and discards the inner blocks still open. Each identifier that does not follow a dot is
 * also passed to the scan context as a reference from the given routine.
 */
#include "StatementParser.h"

#include <array>
#include <string>
#include <string_view>

#include "core/common/Text.h"

namespace zarvo::standin {

namespace {

// Statement blocks: the word that opens one and the word that closes it.
struct TBlockPair {
  std::string_view opener;
  std::string_view closer;
};
// A pair's index is its identity, and index 0 must stay "begin": Statements pushes 0 for the
// part's start, and closer 0 is the only one that does not mark a jump.
constexpr std::array<TBlockPair, 10> kBlocks = {{
    {"begin", "end"},
    {"if", "endif"},
    {"loop", "endloop"},
    {"while", "endwhile"},
    {"for", "endfor"},
    {"with", "endwith"},
    {"case", "endcase"},
    {"repeat", "until"},
    {"try", "endtry"},
    {"asm", "endasm"},
}};

int OpenerIndex(std::string_view word) {
  for (std::size_t i = 0; i < kBlocks.size(); ++i)
    if (EqualsNoCase(word, kBlocks[i].opener)) return static_cast<int>(i);
  return -1;
}

// Both spellings map to the same pair: "end_if" gives 1, like "endif". "end" has no underscored
// form because the closer must be longer than 3, and "until" has none because it does not start
// with "end".
int CloserIndex(std::string_view word) {
  for (std::size_t i = 0; i < kBlocks.size(); ++i) {
    const std::string_view closer = kBlocks[i].closer;
    if (EqualsNoCase(word, closer)) return static_cast<int>(i);
    // "end_if", "end_loop", ...: the closers written apart.
    if (closer.size() > 3 && closer.starts_with("end") && word.size() == closer.size() + 1 &&
        EqualsNoCase(word.substr(0, 4), "end_") && EqualsNoCase(word.substr(4), closer.substr(3)))
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void TStatementParser::Unclosed(const TOpenBlock& block) {
  const TBlockPair& p = kBlocks[static_cast<std::size_t>(block.pair)];
  FComp.messages.Error(block.pos, "\"" + std::string(p.opener) + "\" without \"" + std::string(p.closer) + "\"");
}

bool TStatementParser::Statements(TTokenStream& ts, std::vector<TCodeLine>& code, int routine, bool programPart,
                                  TSourcePos& end) {
  std::vector<TOpenBlock> open;
  // How many blocks of each kind are open, so a closer can tell at once whether a matching opener
  // waits deeper on the stack.
  std::array<int, kBlocks.size()> counts{};
  auto push = [&](int pair) {
    open.push_back({pair, ts.Pos()});
    ++counts[static_cast<std::size_t>(pair)];
  };
  auto pop = [&] {
    --counts[static_cast<std::size_t>(open.back().pair)];
    open.pop_back();
  };
  push(0);  // "begin"
  ts.Next();
  bool afterDot = false;
  while (!open.empty()) {
    if (ts.AtEnd()) {
      // Blocks left open: the innermost first; the part's own "begin" last.
      for (std::size_t i = open.size(); i-- > 1;) Unclosed(open[i]);
      if (programPart)
        FComp.messages.Error(ts.EndPos(), "\"end.\" expected at the end of the file");
      else
        Unclosed(open.front());
      return false;
    }
    // A word that EndsStatements accepts means the part was cut short, so every open block is
    // reported, the outer "begin" included.
    if (ts.Kind() == tkReservedWord && EndsStatements(ts.Text())) {
      for (std::size_t i = open.size(); i-- > 0;) Unclosed(open[i]);
      return false;
    }
    const TSourcePos pos = ts.Pos();
    // A new entry starts when the line or the file changes, so an include's tokens on the same
    // line number still get their own entry.
    if (code.empty() || code.back().pos.line != pos.line || code.back().pos.file != pos.file)
      code.push_back({pos, {}, false});
    TCodeLine& line = code.back();
    if (ts.Kind() == tkReservedWord || ts.Kind() == tkIdentifier) {
      const std::string_view word = ts.Text();
      const int opener = OpenerIndex(word);
      const int closer = CloserIndex(word);
      if (opener >= 0 && !(kBlocks[static_cast<std::size_t>(opener)].opener == "asm" && ts.NextIsSym(':'))) {
        push(opener);
      } else if (closer >= 0) {
        if (open.back().pair == closer) {
          // Only closing the outermost block sets end, to that closer's position.
          if (open.size() == 1) end = pos;
          pop();
        } else if (counts[static_cast<std::size_t>(closer)] > 0) {
          while (open.back().pair != closer) {
            Unclosed(open.back());
            pop();
          }
          if (open.size() == 1) end = pos;
          pop();
        } else {
          const TBlockPair& p = kBlocks[static_cast<std::size_t>(closer)];
          FComp.messages.Error(pos, Quoted(word) + " without \"" + std::string(p.opener) + "\"");
        }
        line.jumps = line.jumps || closer != 0;  // back to a loop's start, or over a branch
      } else if (ts.Kind() == tkIdentifier && !afterDot) {
        FScan.Reference(word, pos, routine);
        line.refs.emplace_back(word);
      }
      afterDot = false;
    } else if (ts.IsPair('.', '.')) {
      ts.Next();  // a range: the name behind it is no field
      afterDot = false;
    } else {
      if (ts.IsPair(':', '=')) line.assigns = true;
      afterDot = ts.IsSym('.');
    }
    ts.Next();
  }
  // Only a program part must end with the final dot, checked after its last "end".
  if (programPart) FScan.FinalDot(ts);
  return true;
}

}  // namespace zarvo::standin
