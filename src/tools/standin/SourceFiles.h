#pragma once
// The source files of one build: each read once, split into lines and cut into tokens by
// the dialect's line lexer, with what the lexer found unterminated.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SourceModel.h"
#include "core/editor/SourceLexer.h"

namespace zarvo::standin {

struct TSourceToken {
  uint32_t line;   // 0-based index into the file's lines
  uint32_t start;  // byte offset in the line
  uint32_t length;
  TTokenKind kind;
};

struct TSourceFile {
  std::string path;  // as found on disk
  std::string text;
  std::vector<std::string_view> lines;
  std::vector<TSourceToken> tokens;
  std::optional<TSourcePos> openComment;  // a comment still open at the end of the file

  std::string_view Text(const TSourceToken& token) const { return lines[token.line].substr(token.start, token.length); }
};

class TSourceSet {
 public:
  // The file's index; an already loaded file (same path) is not read again. Nothing when
  // it cannot be read.
  std::optional<int> Load(const std::string& path);
  // A file given as text (the system library, tests).
  int Add(const std::string& path, std::string text);

  const TSourceFile& File(int index) const { return *FFiles[static_cast<std::size_t>(index)]; }
  int Count() const { return static_cast<int>(FFiles.size()); }

  // The 1-based column in characters of a position, for messages.
  int Column(const TSourcePos& pos) const;

 private:
  // Lines and tokens point into the text: a file never moves once read.
  std::vector<std::unique_ptr<TSourceFile>> FFiles;
};

// The text cut into lines at "\r\n", "\n" or "\r".
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace zarvo::standin
