#pragma once
// The lines of one INI text, for lookup and for edits that touch only the lines concerned:
// a rewritten file differs from the original only where a value changed.
//
// A line "[name]" opens a section; "key=value" is an entry (key and value trimmed of
// blanks, a value in double quotes loses them on read); comment lines (";") and lines
// without "=" are kept as they are and otherwise ignored. Names match without regard to
// letter case; where a section or key occurs twice, the first one counts.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

class TIniDocument {
 public:
  explicit TIniDocument(std::string text);
  // Lines point into the text the document owns, so it stays where it was built.
  TIniDocument(const TIniDocument&) = delete;
  TIniDocument& operator=(const TIniDocument&) = delete;

  std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;

  // Names in file order, a name that recurs (in any letter case) listed once.
  std::vector<std::string> SectionNames() const;
  std::vector<std::string> KeyNames(std::string_view section) const;

  // Each returns whether the text changed. SetValue refuses names that could not be read
  // back (empty, holding a line break, a key holding "=" or starting with "[" or ";");
  // line breaks inside the value become spaces.
  bool SetValue(std::string_view section, std::string_view key, std::string_view value);
  bool EraseSection(std::string_view section);                    // every section of that name
  bool EraseKey(std::string_view section, std::string_view key);  // in the first such section

  // The whole text, every line ended by lineBreak.
  std::string Text(std::string_view lineBreak) const;

 private:
  enum class TLineKind { Section, Entry, Other };
  struct TLine {
    std::string_view text;  // without its line break
    TLineKind kind;
    std::string_view name;   // section or key name
    std::string_view value;  // entries only
  };
  // Lines [header, end) of one section.
  struct TSectionRange {
    std::size_t header;
    std::size_t end;
  };

  static TLine ParseLine(std::string_view text);
  TLine NewLine(std::string text);  // a line the edits add, kept in FAddedLines
  std::optional<TSectionRange> FindSection(std::string_view name, std::size_t from = 0) const;
  std::optional<std::size_t> FindKey(const TSectionRange& range, std::string_view key) const;

  std::string FSource;
  std::deque<std::string> FAddedLines;  // a deque never moves what it already holds
  std::vector<TLine> FLines;
};

}  // namespace zarvo
