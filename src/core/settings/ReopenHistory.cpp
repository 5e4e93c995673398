#include "core/settings/ReopenHistory.h"

#include "core/common/Text.h"

namespace zarvo {

TProjectKey SplitProjectKey(const std::string& key) {
  const auto bar = key.find('|');
  if (bar == std::string::npos) return {std::string(Trim(key)), ""};
  const auto second = key.find('|', bar + 1);
  const auto nameLength = second == std::string::npos ? std::string::npos : second - bar - 1;
  return {std::string(Trim(key.substr(0, bar))), std::string(Trim(key.substr(bar + 1, nameLength)))};
}

int BookPageOfPrefix(const std::string& prefix) {
  if (prefix.size() == 1 && prefix[0] >= 'A' && prefix[0] <= 'J') return prefix[0] - 'A';
  return -1;
}

TStringList CleanHistory(TIniEditor& ini) {
  TStringList entries;
  ini.ReadSection(kOldHistorySection, entries);
  for (const auto& entry : entries) {
    const std::string prefix = SplitProjectKey(entry).prefix;
    if (prefix == kExamplePrefix) {
      ini.EraseEntry(kOldHistorySection, entry);
    } else if (BookPageOfPrefix(prefix) >= 0) {
      ini.EraseEntry(kOldHistorySection, entry);
      ini.WriteStr(kHistorySection, entry, "");
    }
  }
  ini.ReadSection(kHistorySection, entries);
  for (const auto& entry : entries)
    if (SplitProjectKey(entry).prefix == kExamplePrefix) ini.EraseEntry(kHistorySection, entry);
  TStringList history;
  ini.ReadSection(kHistorySection, history);
  return history;
}

void WriteHistory(TIniEditor& ini, const TStringList& history) {
  ini.EraseSection(kHistorySection);
  for (std::size_t i = 0; i < history.size() && i < kHistoryWriteLimit; ++i)
    ini.WriteStr(kHistorySection, history[i], "");
}

}  // namespace zarvo
