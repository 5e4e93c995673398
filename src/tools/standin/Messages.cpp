/*
 * Builds message records for errors and unused-identifier hints, keeping message text on one
 * printable line, and writes a list of them as a file of delimited lines. Error and ErrorAt stop
 * adding once kMaxMessages errors are stored, but hints have no such bound. MessageLine formats
 * one record. WriteMessageFile joins the records with CR LF, or removes the file when the list is
 * empty.
 */
#include "Messages.h"

#include <filesystem>

#include "core/common/AtomicFile.h"
#include "core/common/Text.h"

namespace zarvo::standin {

std::string Sanitized(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t characters = 0;
  // Counts decoded characters, not bytes, so a limit of 3 on "abcdef" gives "abc" followed by
  // "...". An invalid sequence or a control character counts as one character and becomes "?".
  for (std::size_t i = 0; i < text.size() && characters < limit;) {
    const TCodePoint c = DecodeUtf8At(text, i);
    if (c.valid && c.value >= 0x20 && c.value != 0x7F) {
      out.append(text.substr(i, c.length));
    } else {
      out += '?';
    }
    i += c.length;
    ++characters;
  }
  if (characters == limit && text.size() > out.size()) out += "...";
  // A message that holds this word is taken for a warning.
  for (std::size_t at = out.find("Warning:"); at != std::string::npos; at = out.find("Warning:", at))
    out.replace(at + 7, 1, " ");
  return out;
}

std::string Quoted(std::string_view text) { return "\"" + Sanitized(text, 60) + "\""; }

TMessage TMessages::Make(const TSourcePos& pos, const std::string& text) const {
  TMessage m;
  m.text = text;
  if (pos.file >= 0 && pos.file < FSources.Count()) m.file = FSources.File(pos.file).path;
  m.line = pos.line > 0 ? pos.line : 1;
  m.column = FSources.Column(pos);
  return m;
}

void TMessages::Error(const TSourcePos& pos, const std::string& text) {
  if (FErrors.size() < static_cast<std::size_t>(kMaxMessages))
    FErrors.push_back(Make(pos, "Error: " + Sanitized(text, 400)));
}

void TMessages::ErrorAt(const std::string& file, int line, int column, const std::string& text) {
  if (FErrors.size() < static_cast<std::size_t>(kMaxMessages))
    FErrors.push_back({file, line, column, "Error: " + Sanitized(text, 400)});
}

void TMessages::Unused(const TSourcePos& pos, const std::string& phrase, const std::string& name) {
  FHints.push_back(Make(pos, "Information: " + phrase + " " + Quoted(name) + " is never used"));
}

std::string MessageLine(const TMessage& message, const TErrorDelimiters& d) {
  // With the usual delimiters the text's opener "# :" also closes the number ("#").
  const bool shared = !d.NRightDelim.empty() && d.TLeftDelim.starts_with(d.NRightDelim);
  return message.file + d.NLeftDelim + std::to_string(message.line) + "," + std::to_string(message.column) +
         (shared ? d.TLeftDelim : d.NRightDelim + d.TLeftDelim) + " " + message.text + d.TRightDelim;
}

bool WriteMessageFile(const std::string& path, const std::vector<TMessage>& messages,
                      const TErrorDelimiters& delimiters) {
  if (messages.empty()) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !ec;
  }
  std::string text;
  for (const TMessage& m : messages) text += MessageLine(m, delimiters) + "\r\n";
  return WriteFileAtomically(path, text);
}

}  // namespace zarvo::standin
