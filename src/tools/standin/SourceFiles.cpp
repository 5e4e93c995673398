/*
 * Loads source files into a TSourceSet, which holds each behind a unique_ptr, so the line views
 * and tokens cut from its text stay valid. Add splits the text into lines and runs the line lexer
 * over them. The lexer state is carried from line to line, so comments and strings that span lines
 * are cut right. Where a comment is still open at the end of the file, the set notes where it
 * began.
 */
#include "SourceFiles.h"

#include "core/common/AtomicFile.h"

namespace zarvo::standin {

// "\r\n" counts as one break. "a\r\nb\n" gives "a" and "b" with no trailing empty line, while
// empty text gives one empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
  return lines;
}

namespace {

void Tokenise(TSourceFile& file, int index) {
  file.lines = SplitLines(file.text);
  std::vector<TToken> tokens;
  TLexState state = lsPlain;
  for (std::size_t line = 0; line < file.lines.size(); ++line) {
    tokens.clear();
    const TLexState before = state;
    state = LexSourceLine(file.lines[line], state, tokens);
    for (const TToken& t : tokens)
      file.tokens.push_back(
          {static_cast<uint32_t>(line), static_cast<uint32_t>(t.start), static_cast<uint32_t>(t.length), t.kind});
    // A comment that opens on this line and stays open: remember where it began.
    const bool openBefore = (before & lsOpenTextMask) != lsPlain;
    const bool openAfter = (state & lsOpenTextMask) != lsPlain;
    // Only the line that opens the comment sets openComment, from its last comment or directive
    // token, the one left open. The line number is stored 1-based.
    if (openAfter && !openBefore) {
      for (auto t = tokens.rbegin(); t != tokens.rend(); ++t) {
        if (t->kind == tkComment || t->kind == tkDirective) {
          file.openComment = TSourcePos{index, static_cast<int>(line) + 1, t->start};
          break;
        }
      }
    }
  }
  // Cleared when the text ends outside any comment, so only a comment still open at the end of the
  // file stays.
  if ((state & lsOpenTextMask) == lsPlain) file.openComment.reset();
}

}  // namespace

std::optional<int> TSourceSet::Load(const std::string& path) {
  // Paths are compared as exact strings, so one file reached under two spellings is loaded twice.
  for (std::size_t i = 0; i < FFiles.size(); ++i)
    if (FFiles[i]->path == path) return static_cast<int>(i);
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return Add(path, std::move(*bytes));
}

int TSourceSet::Add(const std::string& path, std::string text) {
  const int index = static_cast<int>(FFiles.size());
  FFiles.push_back(std::make_unique<TSourceFile>());
  TSourceFile& file = *FFiles.back();
  file.path = path;
  file.text = std::move(text);
  Tokenise(file, index);
  return index;
}

int TSourceSet::Column(const TSourcePos& pos) const {
  if (pos.file < 0 || pos.file >= Count()) return 1;
  const TSourceFile& file = File(pos.file);
  if (pos.line < 1 || static_cast<std::size_t>(pos.line) > file.lines.size()) return 1;
  const std::string_view line = file.lines[static_cast<std::size_t>(pos.line) - 1];
  int column = 1;
  // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are not counted, so byte 2
  // after "ä" gives column 2. A file or line out of range gives column 1.
  for (std::size_t i = 0; i < pos.byte && i < line.size(); ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  return column;
}

}  // namespace zarvo::standin
