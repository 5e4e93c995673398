/*
 * Builds new Pascal units. NewUnitName splits the typed field into the unit name and its .pas
 * path, and UnitNameRefusal checks that name. ReadTemplateLines splits the template into lines,
 * and UnitText wraps them in the unit heading and "end". CopyTemplate instead copies a template
 * byte for byte to a main file that does not exist yet.
 */
#include "core/projects/NewUnit.h"

#include "core/common/AtomicFile.h"
#include "core/common/Paths.h"

namespace zarvo {
namespace {

// ASCII only: letters outside A to Z never count as identifier characters.
bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

#ifdef _WIN32
// Generated text uses the platform's line ending; template lines lose theirs when read.
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif

}  // namespace

// The extension is cut only when the last dot lies after the last separator: "dir/foo.pas" becomes
// "dir/foo", while "lib.v2/foo" stays whole. The file name takes only the base name, so "dir/foo"
// yields folder + "foo.pas", while unitName keeps "dir/foo".
TNewUnitName NewUnitName(const std::string& field, const std::string& folder) {
  std::string unitName = field;
  const auto dot = unitName.rfind('.');
  const auto lastSeparator = unitName.find_last_of("\\/");
  if (dot != std::string::npos && (lastSeparator == std::string::npos || dot > lastSeparator)) unitName.erase(dot);
  return {unitName, WithTrailingSeparator(folder) + FileNameOf(unitName) + ".pas"};
}

std::optional<std::string> UnitNameRefusal(const std::string& unitName) {
  // A space gets its short message before the identifier check runs.
  if (unitName.find(' ') != std::string::npos) return "No spaces allowed!";
  // An empty name starts out false and so gets the long message.
  bool identifier = !unitName.empty() && IsIdentStart(unitName[0]);
  for (char c : unitName) identifier = identifier && IsIdentChar(c);
  if (identifier) return std::nullopt;
  return "\"" + unitName +
         "\" is no unit name:\ra unit name starts with a letter or \"_\"\rand holds only letters, digits and \"_\"";
}

std::optional<std::vector<std::string>> ReadTemplateLines(const std::string& templateFile) {
  const std::optional<std::string> text = ReadWholeFile(NativePath(templateFile));
  // An unreadable template gives nothing, which is distinct from an empty template with no lines.
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits at "\n" and drops one trailing "\r", so CRLF and LF templates read alike. A final break
  // adds no empty line: "a\r\nb\r\n" gives {"a","b"}, while "a\n\n" gives {"a",""}.
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::string UnitText(const std::string& unitName, const std::vector<std::string>& templateLines) {
  // E.g. unit "Foo" with lines {"x"} gives "Unit Foo;", "x", "end Foo." and an empty line, each
  // ended by kLineEnd.
  std::string text = "Unit " + unitName + ";" + kLineEnd;
  for (const std::string& line : templateLines) text += line + kLineEnd;
  text += "end " + unitName + "." + kLineEnd;
  return text + kLineEnd;
}

TTemplateCopy CopyTemplate(const std::string& templateFile, const std::string& target) {
  // An empty template name reports TemplateMissing without touching the file system.
  const std::optional<std::string> text = templateFile.empty() ? std::nullopt : ReadWholeFile(NativePath(templateFile));
  if (!text) return TTemplateCopy::TemplateMissing;
  // An existing target is refused before any write. A failed write reports the same outcome.
  if (FileExists(NativePath(target)) || !WriteFileAtomically(NativePath(target), *text))
    return TTemplateCopy::TargetNotWritten;
  return TTemplateCopy::Copied;
}

}  // namespace zarvo
