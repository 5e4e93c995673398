/*
 * Keeps the reopen history in the IDE configuration file. SplitProjectKey parses a key into a
 * prefix and a name. CleanHistory keeps the current entries, moves book-page projects over from
 * the old section, and drops example projects and duplicates, up to the write limit. It then
 * writes back, in one batch, only the sections that changed. WriteHistory replaces the section
 * with the first entries of a list.
 */
#include "core/settings/ReopenHistory.h"

#include <unordered_set>

#include "core/common/Text.h"

namespace zarvo {

TProjectKey SplitProjectKey(const std::string& key) {
  const auto bar = key.find('|');
  // Without a "|", the whole trimmed key is the prefix and the name is empty.
  if (bar == std::string::npos) return {std::string(Trim(key)), ""};
  const auto second = key.find('|', bar + 1);
  // The name stops at a second "|": "A|b|c" gives prefix "A" and name "b".
  const auto nameLength = second == std::string::npos ? std::string::npos : second - bar - 1;
  return {std::string(Trim(key.substr(0, bar))), std::string(Trim(key.substr(bar + 1, nameLength)))};
}

int BookPageOfPrefix(const std::string& prefix) {
  if (prefix.size() == 1 && prefix[0] >= 'A' && prefix[0] <= 'J') return prefix[0] - 'A';
  return -1;
}

TStringList CleanHistory(TIniEditor& ini) {
  TStringList old, current;
  ini.ReadSection(kOldHistorySection, old);
  ini.ReadSection(kHistorySection, current);
  // One pass over each section and at most one write, so a history of any length costs
  // what its length does; the history keeps as many projects as it ever writes.
  TStringList history;
  std::unordered_set<std::string> listed;
  const auto keep = [&](const std::string& entry) {
    // Duplicates and entries past kHistoryWriteLimit are dropped on a first-come basis, so current
    // entries rank ahead of moved ones.
    if (history.size() < kHistoryWriteLimit && listed.insert(entry).second) history.push_back(entry);
  };
  // A current section longer than the limit must be rewritten to shorten it.
  bool currentChanged = current.size() > kHistoryWriteLimit;
  for (const auto& entry : current) {
    if (SplitProjectKey(entry).prefix == kExamplePrefix)
      currentChanged = true;
    else
      keep(entry);
  }
  // The old section hands its book-page projects over and forgets its examples.
  TStringList staying;
  bool oldChanged = false;
  for (const auto& entry : old) {
    const std::string prefix = SplitProjectKey(entry).prefix;
    if (prefix == kExamplePrefix) {
      oldChanged = true;
    } else if (BookPageOfPrefix(prefix) >= 0) {
      oldChanged = true;
      // Moving an entry that is already listed still rewrites the old section but leaves the
      // current one alone.
      currentChanged = currentChanged || !listed.count(entry);
      keep(entry);
    } else {
      staying.push_back(entry);
    }
  }
  if (!currentChanged && !oldChanged) return history;
  TIniBatch batch;
  if (currentChanged) {
    batch.EraseSection(kHistorySection);
    for (const auto& entry : history) batch.WriteStr(kHistorySection, entry, "");
  }
  if (oldChanged) {
    // Values are read from a snapshot taken before the batch erases the section, so the entries
    // that stay keep their values.
    const TIniSnapshot values = ini.Snapshot();
    batch.EraseSection(kOldHistorySection);
    for (const auto& entry : staying)
      batch.WriteStr(kOldHistorySection, entry, values.ReadStr(kOldHistorySection, entry, ""));
  }
  ini.Apply(batch);
  return history;
}

void WriteHistory(TIniEditor& ini, const TStringList& history) {
  ini.EraseSection(kHistorySection);
  for (std::size_t i = 0; i < history.size() && i < kHistoryWriteLimit; ++i)
    ini.WriteStr(kHistorySection, history[i], "");
}

}  // namespace zarvo
