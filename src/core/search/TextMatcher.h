#pragma once
// TTextMatcher: finds a text in UTF-8 bytes with the search options: letter case, whole
// words, regular expressions (PCRE2). The editor and the search in files both use it, so a
// pattern matches the same in a page and on disk. Positions are byte offsets.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/SearchOptions.h"

namespace zarvo {

struct TMatch {
  std::size_t pos = 0;
  std::size_t length = 0;
};

class TTextMatcher {
 public:
  TTextMatcher(std::string_view findText, const TSearchOptions& options);
  ~TTextMatcher();
  TTextMatcher(TTextMatcher&&) noexcept;
  TTextMatcher& operator=(TTextMatcher&&) noexcept;

  // False for an empty find text or a regular expression that does not compile.
  bool Valid() const { return FError.empty(); }
  // Why the matcher is not valid, for a message.
  const std::string& Error() const { return FError; }

  // The first match that starts at or after `from`. With groups, the spans of the
  // pattern's groups (group 0 is the match; a group that took no part is npos).
  std::optional<TMatch> Find(std::string_view text, std::size_t from, std::vector<TMatch>* groups = nullptr);

  // Where to look after a match: behind it, or one character on after an empty match.
  static std::size_t After(std::string_view text, const TMatch& match);

 private:
  std::optional<TMatch> FindCandidate(std::string_view text, std::size_t from, std::vector<TMatch>* groups);
  bool IsWholeWord(std::string_view text, const TMatch& match) const;

  struct TPcre;
  TSearchOptions FOptions;
  std::string FError;
  std::unique_ptr<TPcre> FPcre;
};

}  // namespace zarvo
