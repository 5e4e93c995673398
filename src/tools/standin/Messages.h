#pragma once
// The faults and hints of one build, and the two files the IDE reads them from: the error
// file and the unused-identifier file beside it (".unuv"). Each message is one line in
// the control's delimiter grammar: file, line and column, then the text.
#include <string>
#include <vector>

#include "SourceFiles.h"
#include "core/toolchain/CompilerMessages.h"
#include "core/toolchain/ControlDefinition.h"

namespace zarvo::standin {

struct TMessage {
  std::string file;  // path as written into the line
  int line = 1;
  int column = 1;
  std::string text;  // without its leading blank
};

// Only the first kMaxMessages errors are kept: the IDE reads no more lines than that.
class TMessages {
 public:
  explicit TMessages(const TSourceSet& sources) : FSources(sources) {}

  void Error(const TSourcePos& pos, const std::string& text);
  void ErrorAt(const std::string& file, int line, int column, const std::string& text);
  // A hint about an unused identifier; phrase is one of "static Var", "local Var",
  // "Declaration", "Procedure", "Function".
  void Unused(const TSourcePos& pos, const std::string& phrase, const std::string& name);

  bool HasErrors() const { return !FErrors.empty(); }
  const std::vector<TMessage>& Errors() const { return FErrors; }
  const std::vector<TMessage>& Hints() const { return FHints; }

 private:
  TMessage Make(const TSourcePos& pos, const std::string& text) const;

  const TSourceSet& FSources;
  std::vector<TMessage> FErrors;
  std::vector<TMessage> FHints;
};

// Text fit for a message line: control characters become "?", at most limit characters,
// and the word that would make an error read as a warning is broken up.
std::string Sanitized(std::string_view text, std::size_t limit);

// A name or file name for a message text: no control characters, at most 60 characters,
// and never the word that would make an error read as a warning.
std::string Quoted(std::string_view text);

// One message line: file, NLeftDelim, line, ",", column, NRightDelim, TLeftDelim, " " and
// the text, TRightDelim.
std::string MessageLine(const TMessage& message, const TErrorDelimiters& delimiters);

// Writes the messages, one per line; with none the file is removed, so no earlier
// messages stay behind. False when the file could not be written or removed.
bool WriteMessageFile(const std::string& path, const std::vector<TMessage>& messages,
                      const TErrorDelimiters& delimiters);

}  // namespace zarvo::standin
