/*
 * Tests the reopen history in the settings INI. Project keys of the form prefix|name are split and
 * trimmed, and a one-letter prefix is mapped to a book page. CleanHistory merges the old History
 * section into the newer section and drops example entries. WriteHistory caps how many entries are
 * stored. The INI tests point a TIniEditor with PathInFileName at a file inside a TempFolder.
 */
#include "core/settings/ReopenHistory.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace zarvo {
namespace {

TEST(ReopenHistory, SplitsKeysAtTheFirstBarAndTrims) {
  struct Case {
    const char* key;
    const char* prefix;
    const char* name;
  };
  // Both parts are trimmed, and anything after a second bar is dropped. A key without a bar is all
  // prefix with an empty name.
  const Case cases[] = {
      {"A|Blinky", "A", "Blinky"},
      {" B | Motor control |x", "B", "Motor control"},
      {"VOZeza|Demo", "VOZeza", "Demo"},
      {"NoBar", "NoBar", ""},
  };
  for (const auto& c : cases) {
    const TProjectKey key = SplitProjectKey(c.key);
    EXPECT_EQ(key.prefix, c.prefix) << c.key;
    EXPECT_EQ(key.name, c.name) << c.key;
  }
}

TEST(ReopenHistory, BookPagesAreTheLettersAToJ) {
  // Only a single upper-case letter from A to J maps to a page, 0 to 9. Lower case, longer
  // prefixes and later letters give -1.
  EXPECT_EQ(BookPageOfPrefix("A"), 0);
  EXPECT_EQ(BookPageOfPrefix("J"), 9);
  EXPECT_EQ(BookPageOfPrefix("K"), -1);
  EXPECT_EQ(BookPageOfPrefix("a"), -1);
  EXPECT_EQ(BookPageOfPrefix("AB"), -1);
  EXPECT_EQ(BookPageOfPrefix("VOZeza"), -1);
}

TEST(ReopenHistory, CarriesTheOldHistoryOverAndDropsExamples) {
  testing::TempFolder folder;
  folder.Write("Zarvo32.ini",
               "[History]\nB|Old project=\nVOZeza|Old demo=\nXY|Stays=\n"
               "[History_VOZeza]\nA|Current=\nVOZeza|Demo=\nC|Other=\n");
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(folder.File("Zarvo32.ini"));

  // Entries with the VOZeza prefix are dropped. The newer section's entries come first, followed
  // by old entries with a page letter. Those old entries are removed from History, while XY|Stays,
  // whose prefix is no page letter, stays there and is not carried over.
  const TStringList history = CleanHistory(ini);

  EXPECT_EQ(history, (TStringList{"A|Current", "C|Other", "B|Old project"}));
  TStringList old;
  ini.ReadSection("History", old);
  EXPECT_EQ(old, TStringList{"XY|Stays"});
}

// A history of any length is read in one pass and keeps as many projects as it writes.
TEST(ReopenHistory, AHugeOldHistoryIsCarriedOverUpToTheLimitInOrder) {
  testing::TempFolder folder;
  std::string text = "[History]\n";
  for (int i = 0; i < 20000; ++i) text += "B|P" + std::to_string(i) + "=\n";
  // The newer section holds A|First twice and one example entry. A|First appears only once in the
  // result.
  text += "[History_VOZeza]\nA|First=\nVOZeza|Demo=\nA|First=\n";
  folder.Write("Zarvo32.ini", text);
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(folder.File("Zarvo32.ini"));

  const TStringList history = CleanHistory(ini);

  // With a limit L, index 0 is A|First and indices 1 to L-1 are B|P0 to B|P(L-2). The other old
  // entries are not kept.
  ASSERT_EQ(history.size(), kHistoryWriteLimit);
  EXPECT_EQ(history[0], "A|First");
  EXPECT_EQ(history[1], "B|P0");
  EXPECT_EQ(history.back(), "B|P" + std::to_string(kHistoryWriteLimit - 2));
  TStringList stored, old;
  ini.ReadSection(kHistorySection, stored);
  ini.ReadSection(kOldHistorySection, old);
  // The result is written back to the newer section. The old section is emptied, including the
  // entries beyond the limit.
  EXPECT_EQ(stored, history);
  EXPECT_TRUE(old.empty());
  // A second start finds nothing to change and the same history.
  EXPECT_EQ(CleanHistory(ini), history);
}

TEST(ReopenHistory, WritesAtMostSixtyEntriesInOrder) {
  testing::TempFolder folder;
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(folder.File("Zarvo32.ini"));
  // A key that already exists. The stored list afterwards starts at A|P0, so the rewrite does not
  // keep it.
  ini.WriteStr(kHistorySection, "Z|stale", "");

  TStringList history;
  for (int i = 0; i < 75; ++i) history.push_back("A|P" + std::to_string(i));
  WriteHistory(ini, history);

  TStringList stored;
  ini.ReadSection(kHistorySection, stored);
  // Of 75 entries only the first 60 are stored, in the order given.
  ASSERT_EQ(stored.size(), 60u);
  EXPECT_EQ(stored.front(), "A|P0");
  EXPECT_EQ(stored.back(), "A|P59");
}

}  // namespace
}  // namespace zarvo
