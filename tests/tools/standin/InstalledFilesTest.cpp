// The files installed with the stand-in agree with each other: the system library reads
// without a fault, every library routine is in the function list with its declaration,
// the constant lists give the registers the addresses the library gives them, and the two
// language files hold the same words.
#include <map>

#include "SourceFiles.h"
#include "StandinTestSupport.h"
#include "SystemLibrary.h"
#include "core/common/AtomicFile.h"
#include "core/common/Text.h"
#include "core/editor/ReservedWords.h"

namespace zarvo::standin::testing {
namespace {

std::map<std::string, std::vector<std::string>> FuncEntries() {
  std::map<std::string, std::vector<std::string>> entries;
  const std::string text = ReadWholeFile(kInstall + "/zarvo-standin.funcs").value_or("");
  for (std::string_view line : SplitLines(text)) {
    if (line.empty()) continue;
    const auto eq = line.find('=');
    EXPECT_NE(eq, std::string_view::npos) << line;
    if (eq != std::string_view::npos) entries[std::string(line.substr(0, eq))].emplace_back(line.substr(eq + 1));
  }
  return entries;
}

TEST(StandinInstallation, TheSystemLibraryAndTheFunctionListAgree) {
  const auto text = ReadWholeFile(kInstall + "/zarvo-standin.system");
  ASSERT_TRUE(text.has_value());
  const TSystemLibrary library = ParseSystemLibrary(*text);
  EXPECT_TRUE(library.faults.empty()) << library.faults.front().second;
  const TDevice* mega88 = library.Device("MEGA88");
  ASSERT_NE(mega88, nullptr);
  EXPECT_EQ(mega88->vectors.size(), 26u);
  EXPECT_EQ(mega88->vectors.front(), "RESET");
  EXPECT_EQ(mega88->flash, 8192);
  ASSERT_NE(library.Device("xmega128a1"), nullptr);
  EXPECT_TRUE(library.Device("xmega128a1")->xmega);

  const auto funcs = FuncEntries();
  EXPECT_GE(funcs.size(), 30u);
  for (const TSystemEntry& entry : library.common) {
    if (entry.kind != TSystemEntry::Kind::Proc && entry.kind != TSystemEntry::Kind::Func) continue;
    const auto found = funcs.find(entry.name);
    ASSERT_NE(found, funcs.end()) << entry.name;
    EXPECT_TRUE(found->second.front().starts_with(entry.declText)) << found->second.front();
  }
  int avr = 0, xmega = 0, multiLine = 0;
  for (const auto& [name, declarations] : funcs)
    for (const std::string& d : declarations) {
      avr += d.find("// AVR") != std::string::npos;
      xmega += d.find("// XMega") != std::string::npos;
      multiLine += d.find("^M") != std::string::npos;
    }
  EXPECT_GT(avr, 0);
  EXPECT_GT(xmega, 0);
  EXPECT_GT(multiLine, 0);

  // The mega88 constant list gives each register of the library its address.
  std::map<std::string, int64_t> constants;
  const std::string list = ReadWholeFile(kInstall + "/const/mega88.const").value_or("");
  for (std::string_view line : SplitLines(list)) {
    const auto eq = line.find('=');
    if (line.empty() || line[0] == ';' || eq == std::string_view::npos) continue;
    constants[std::string(Trim(line.substr(0, eq)))] = ParseNumber(Trim(line.substr(eq + 1))).value_or(-1);
  }
  for (const TSystemEntry& reg : mega88->registers) EXPECT_EQ(constants[reg.name], reg.value) << reg.name;
}

// The words of a language file, in file order: each line's text before its "|".
std::vector<std::string> LanguageWords(const std::string& file) {
  const std::string text = ReadWholeFile(kInstall + "/" + file).value_or("");
  EXPECT_FALSE(text.empty()) << file;
  std::vector<std::string> words;
  for (std::string_view line : SplitLines(text))
    if (!line.empty()) words.emplace_back(Trim(line.substr(0, line.find('|'))));
  return words;
}

TEST(StandinInstallation, TheLanguageFileHoldsEveryReservedWord) {
  const std::vector<std::string> words = LanguageWords("PASCAL.PAS.LNG");
  // The reserved-word list and the editor's language file name the same words.
  EXPECT_EQ(LanguageWords("VOZeza.pas.lng"), words);
  for (const TReservedWord& reserved : ReservedWords()) {
    if (reserved.word == "|") continue;  // no word of its own in a file that splits at "|"
    EXPECT_NE(std::find(words.begin(), words.end(), reserved.word), words.end()) << reserved.word;
  }
  EXPECT_TRUE(std::is_sorted(words.begin(), words.end(),
                             [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; }));
}

}  // namespace
}  // namespace zarvo::standin::testing
