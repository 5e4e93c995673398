#pragma once
// The reopen history: project keys ("A|name" .. "J|name" for listed projects,
// "VOZeza|name" for example projects), most recent first, kept as entry names with empty
// values in the section "History_VOZeza" of the IDE configuration file.
#include <string>

#include "core/settings/IniEditor.h"

namespace zarvo {

inline constexpr const char* kHistorySection = "History_VOZeza";
inline constexpr const char* kOldHistorySection = "History";
inline constexpr const char* kExamplePrefix = "VOZeza";
// At most this many entries are written; the list in memory is not limited.
inline constexpr std::size_t kHistoryWriteLimit = 60;

struct TProjectKey {
  std::string prefix;  // book-page letter or "VOZeza", trimmed
  std::string name;    // text after the first "|" up to a second "|", trimmed
};

TProjectKey SplitProjectKey(const std::string& key);

// The book page (0 for "A" .. 9 for "J") of a key's prefix, or -1 for anything else.
int BookPageOfPrefix(const std::string& prefix);

// Carries the old "History" over, drops example projects and returns the history in
// file order.
TStringList CleanHistory(TIniEditor& ini);

// Replaces the stored history with the first entries of the list.
void WriteHistory(TIniEditor& ini, const TStringList& history);

}  // namespace zarvo
