/*
 * Tests TIniEditor, which reads and writes one INI file by section and key, resolving its file
 * name against a base folder chosen by TFileLocation. Every keyed call reads the file anew, so
 * other editors and hand edits are seen at once, while Snapshot reads the file once and answers
 * the same reads from that copy. The fixture gives each test a fresh temporary folder and an
 * editor on test.ini there. The tests cover value conversions, list readers, encodings and line
 * endings kept on rewrite, damaged or binary files, and files that cannot be written.
 */
#include "core/settings/IniEditor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/FolderChecks.h"
#include "support/IniFiles.h"
#include "support/Privileges.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

using namespace std::string_literals;
using testing::NamesIn;
using testing::TempFolder;

// Sets an environment variable for the life of the object, then restores the old value.
class TScopedEnv {
 public:
  // getenv's result is copied into old_ before setenv runs, because setenv may invalidate the
  // pointer getenv returned.
  TScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~TScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name passed in must outlive the object; the tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

// Members initialise in declaration order: path needs folder and ini needs path, so reordering
// them would use unbuilt members.
class IniEditorTest : public ::testing::Test {
 protected:
  TempFolder folder;
  const std::string path = folder.File("test.ini");
  TIniEditor ini = testing::IniEditorOn(path);
};

// A name with a drive, or one starting with "/", stands alone. Other names, including one starting
// with "\", are appended to the base. "PROJ", "proj" and "name" carry no extension, so ".INI" is
// added to each.
TEST(IniPathTest, ResolvesNamesAgainstTheBaseFolder) {
  struct {
    const char* name;
    const char* base;
    const char* resolved;
  } cases[] = {
      {"PROJ", "C:\\Tools\\", "C:\\Tools\\PROJ.INI"},
      {"D:\\x\\proj", "C:\\Tools\\", "D:\\x\\proj.INI"},
      {"\\sub\\a.ppro", "C:\\Tools\\", "C:\\Tools\\sub\\a.ppro"},
      {"settings", "C:\\My.Tools\\", "C:\\My.Tools\\settings"},  // a "." in the folder
      {"/abs/name", "/opt/zarvo/", "/abs/name.INI"},
      {"sub/name.cfg", "/opt/zarvo/", "/opt/zarvo/sub/name.cfg"},
      {"name", "", "name.INI"},
      {"\\name", "", "\\name.INI"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveIniPath(c.name, c.base), c.resolved) << c.name << " in " << c.base;
}

// ApplicationPath is the default and here takes ZARVO32_HOME as its folder, and WindowsPath takes
// XDG_CONFIG_HOME with a "/" added. PathInFileName has no base, so the file name must carry its
// own folder.
TEST(IniPathTest, LocationsGiveTheirBaseFolders) {
  TempFolder folder;
  const std::string home = folder.Path();
  const TScopedEnv programFolder("ZARVO32_HOME", home);
  const TScopedEnv configFolder("XDG_CONFIG_HOME", home + "config");
  TIniEditor ini;
  EXPECT_EQ(ini.FileLocation(), TFileLocation::ApplicationPath);
  EXPECT_EQ(ini.FilePath(), home);
  ini.SetFileName("proj");
  EXPECT_EQ(ini.ResolvedPath(), home + "proj.INI");
  ini.WriteStr("S", "k", "v");
  EXPECT_EQ(folder.Read("proj.INI"), "[S]\nk=v\n");

  ini.SetFileLocation(TFileLocation::WindowsPath);
  EXPECT_EQ(ini.FilePath(), home + "config/");
  ini.SetFileLocation(TFileLocation::PathInFileName);
  EXPECT_EQ(ini.FilePath(), "");
}

// "é" takes two bytes, so the cut counts characters, not bytes. 299 "x" plus "é" is 300 characters
// and reads back as 255 "x". 254 "x" plus "éé" is 256 characters and reads back as 254 "x" plus
// one "é", which is 255 characters in 256 bytes, and no character is split.
TEST_F(IniEditorTest, ValuesReadBackCutTo255Characters) {
  const std::string longValue = std::string(299, 'x') + "é";  // 300 characters
  ini.WriteStr("S", "long", longValue);
  EXPECT_NE(folder.Read("test.ini").find(longValue), std::string::npos);  // written whole
  EXPECT_EQ(ini.ReadStr("S", "long", ""), std::string(255, 'x'));
  ini.WriteStr("S", "wide", std::string(254, 'x') + "éé");
  EXPECT_EQ(ini.ReadStr("S", "wide", ""), std::string(254, 'x') + "é");
}

// The whole text is compared, ignoring letter case, so "yes!" and "01" are false. Each case passes
// the opposite of the expected result as the default, so falling back to the default would fail
// the case. A present but empty value reads false, not the default.
TEST_F(IniEditorTest, BooleansAcceptOnlyTrueYesAndOne) {
  const std::pair<const char*, bool> cases[] = {
      {"yes", true}, {"Yes", true}, {"1", true},   {"TRUE", true},   {"true", true}, {"2", false},
      {"on", false}, {"01", false}, {"-1", false}, {"False", false}, {"", false},    {"yes!", false},
  };
  for (const auto& [text, expected] : cases) {
    ini.WriteStr("B", "flag", text);
    EXPECT_EQ(ini.ReadBool("B", "flag", !expected), expected) << text;
  }
  EXPECT_TRUE(ini.ReadBool("B", "missing", true));
  EXPECT_FALSE(ini.ReadBool("B", "missing", false));
  ini.WriteBool("B", "written", true);
  EXPECT_EQ(ini.ReadStr("B", "written", ""), "True");
}

// "$" and "0x" mark hex. "$FFFFFFFF" fits 32 bits and is taken as signed, giving -1, while
// "$100000000" needs 33 bits and gives the default. Trailing text, a lone sign or prefix, a double
// sign, a decimal point and any decimal outside the int32 range all give -7.
TEST_F(IniEditorTest, IntegersConvertTheWholeTextOrGiveTheDefault) {
  const std::pair<const char*, int32_t> cases[] = {
      {"12abc", -7},
      {"$1F", 31},
      {"0x1f", 31},
      {"-5", -5},
      {"+5", 5},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", -7},
      {"-2147483649", -7},
      {"$FFFFFFFF", -1},
      {"$100000000", -7},
      {"", -7},
      {"-", -7},
      {"$", -7},
      {"1.5", -7},
      {"+-5", -7},
  };
  for (const auto& [text, expected] : cases) {
    ini.WriteStr("N", "n", text);
    EXPECT_EQ(ini.ReadInt("N", "n", -7), expected) << text;
  }
  ini.WriteInt("N", "w", INT32_MIN);
  EXPECT_EQ(ini.ReadStr("N", "w", ""), "-2147483648");
  EXPECT_EQ(ini.ReadInt("N", "missing", 42), 42);
}

// Text is written with at most 15 significant digits in the shortest general form, with an
// upper-case "E" and a bare exponent. So 0.1 + 0.2 writes "0.3", a 15-digit integer is written
// whole, and 1e15 becomes "1E15". The read-back tolerance is relative, so 0 must come back
// exactly.
TEST_F(IniEditorTest, RealsUseThePointAndTheGeneralForm) {
  const std::pair<double, const char*> written[] = {
      {0, "0"},           {3.25, "3.25"},
      {-0.5, "-0.5"},     {0.1 + 0.2, "0.3"},
      {1.5e20, "1.5E20"}, {1e-5, "1E-5"},
      {0.0001, "0.0001"}, {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},     {2.0 / 3, "0.666666666666667"},
  };
  for (const auto& [value, text] : written) {
    ini.WriteReal("R", "r", value);
    EXPECT_EQ(ini.ReadStr("R", "r", ""), text);
    EXPECT_NEAR(ini.ReadReal("R", "r", -1), value, std::abs(value) * 1e-14) << text;
  }
  // A comma decimal, trailing text, an empty value and an exponent beyond the double range each
  // give the default.
  for (const char* bad : {"1,5", "abc", "1.5x", "", "1e999"}) {
    ini.WriteStr("R", "bad", bad);
    EXPECT_EQ(ini.ReadReal("R", "bad", 7.5), 7.5) << bad;
  }
  EXPECT_EQ(ini.ReadReal("R", "missing", 2.5), 2.5);
}

// Only the first code point is stored or returned, so "éx" stores the two-byte "é" and "€uro"
// reads as the three-byte "€". An empty entry gives the default, just as a missing one does.
TEST_F(IniEditorTest, CharactersAreWholeCodePoints) {
  ini.WriteChar("C", "c", "éx");
  EXPECT_EQ(ini.ReadStr("C", "c", ""), "é");
  ini.WriteStr("C", "text", "€uro");
  EXPECT_EQ(ini.ReadChar("C", "text", "?"), "€");
  ini.InitEntry("C", "empty");
  EXPECT_EQ(ini.ReadChar("C", "empty", "?"), "?");
  EXPECT_EQ(ini.ReadChar("C", "missing", "?"), "?");
}

// "MAIN" and "B" match case-insensitively, so b=4 replaces b=1 in place and keeps the stored
// spelling. The new section [Other] is set off by a blank line. InitEntry keeps "a" but empties
// it, so the read returns "" rather than the default.
TEST_F(IniEditorTest, WritesCreateFileAndSectionAndReplaceInPlace) {
  ini.WriteStr("Main", "b", "1");
  ini.WriteStr("Main", "a", "2");
  ini.WriteStr("Other", "c", "3");
  ini.WriteStr("MAIN", "B", "4");
  ini.InitEntry("main", "a");
  EXPECT_EQ(folder.Read("test.ini"), "[Main]\nb=4\na=\n\n[Other]\nc=3\n");
  EXPECT_EQ(ini.ReadStr("main", "A", "default"), "");
}

// list starts as "stale" to show that each reader replaces the list rather than appending to it.
// The later [big] section is neither listed again nor merged into Big's keys, and ReadValues
// applies the same 255-character cut as ReadStr.
TEST_F(IniEditorTest, ListReadersReturnEverythingInFileOrder) {
  // Names far beyond 1024 characters in all: no fixed list buffer may cut them off.
  std::string text = "[Big]\n";
  TStringList names, lines, values;
  for (int i = 0; i < 600; ++i) {
    const std::string name = "Entry" + std::to_string(i);
    text += name + "=value " + std::to_string(i) + "\n";
    names.push_back(name);
    lines.push_back(name + "=value " + std::to_string(i));
    values.push_back("value " + std::to_string(i));
  }
  text += "[Small]\nk=" + std::string(300, 'v') + "\n[big]\nk=1\n";
  folder.Write("test.ini", text);

  TStringList list{"stale"};
  ini.ReadSection("BIG", list);
  EXPECT_EQ(list, names);
  ini.LoadSection("Big", list);
  EXPECT_EQ(list, lines);
  ini.ReadValues("Big", list);
  EXPECT_EQ(list, values);
  ini.ReadValues("Small", list);
  EXPECT_EQ(list, TStringList{std::string(255, 'v')});
  ini.ReadAllSections(list);
  EXPECT_EQ(list, (TStringList{"Big", "Small"}));
  ini.ReadSection("Missing", list);
  EXPECT_TRUE(list.empty());
}

// The lists come from the file as it is named, "plain", while the keyed reads add ".INI", so the
// two disagree here.
TEST_F(IniEditorTest, ListReadersUseTheNameAsStored) {
  folder.Write("plain", "[S]\nk=1\n");
  ini.SetFileLocation(TFileLocation::ApplicationPath);
  ini.SetFileName(folder.File("plain"));  // the keyed operations would add ".INI"
  ASSERT_EQ(ini.ResolvedPath(), folder.File("plain") + ".INI");
  TStringList list;
  ini.ReadSection("S", list);
  EXPECT_EQ(list, TStringList{"k"});
  ini.LoadSection("S", list);
  EXPECT_EQ(list, TStringList{"k="});  // values come from "plain.INI", which is missing
}

// InitSection("a") removes both [A] and [a], and EraseEntry("B", "B") removes both "b" lines of
// [B] and leaves c=2. A later write creates [A] again.
TEST_F(IniEditorTest, EraseAndInitRemoveSectionsAndEntries) {
  folder.Write("test.ini", "[A]\na=1\n[B]\nb=1\nc=2\nb=3\n[a]\na=2\n");
  ini.InitSection("a");
  TStringList list;
  ini.ReadSection("A", list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(folder.Read("test.ini"), "[B]\nb=1\nc=2\nb=3\n");
  ini.EraseEntry("B", "B");
  EXPECT_EQ(folder.Read("test.ini"), "[B]\nc=2\n");
  ini.WriteStr("A", "x", "recreated");
  EXPECT_EQ(ini.ReadStr("A", "x", ""), "recreated");
}

// An editor with no file name reads defaults and writes nothing. On the real editor an empty
// section or key name is ignored, and erasing or initialising when test.ini does not exist leaves
// the folder empty.
TEST_F(IniEditorTest, EmptyNamesTouchNoFile) {
  TIniEditor unnamed = testing::IniEditorOn("");
  unnamed.WriteStr("S", "k", "v");
  unnamed.WriteInt("S", "k", 1);
  EXPECT_EQ(unnamed.ReadStr("S", "k", "def"), "def");
  EXPECT_EQ(unnamed.ReadInt("S", "k", 5), 5);

  ini.WriteStr("", "k", "v");
  ini.WriteStr("S", "", "v");
  ini.EraseSection("S");
  ini.EraseEntry("S", "k");
  ini.InitSection("S");
  EXPECT_TRUE(NamesIn(folder.Path()).empty());
  EXPECT_EQ(ini.ReadStr("", "k", "def"), "def");
}

// Each file is rewritten in its own encoding, byte-order mark and line ending, and the new entry
// goes after the section's last entry. In the Windows-1252 case that places it before the trailing
// comment.
TEST_F(IniEditorTest, FilesKeepTheirEncodingAndLineEnding) {
  struct {
    const char* name;
    std::string before;
    std::string after;  // after writing [S] new=ü
  } cases[] = {
      {"UTF-16 LE", "\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\xE9\0\r\0\n\0"s,
       "\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\xE9\0\r\0\n\0n\0e\0w\0=\0\xFC\0\r\0\n\0"s},
      {"UTF-16 BE", "\xFE\xFF\0[\0S\0]\0\n\0k\0=\0\xE9\0\n"s,
       "\xFE\xFF\0[\0S\0]\0\n\0k\0=\0\xE9\0\n\0n\0e\0w\0=\0\xFC\0\n"s},
      {"Windows-1252", "[S]\r\nk=\xE9\r\n; caf\xE9\r\n", "[S]\r\nk=\xE9\r\nnew=\xFC\r\n; caf\xE9\r\n"},
      {"UTF-8 with BOM", "\xEF\xBB\xBF[S]\nk=\xC3\xA9\n", "\xEF\xBB\xBF[S]\nk=\xC3\xA9\nnew=\xC3\xBC\n"},
      {"UTF-8 with CRLF", "[S]\r\nk=\xC3\xA9\r\n", "[S]\r\nk=\xC3\xA9\r\nnew=\xC3\xBC\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("test.ini", c.before);
    EXPECT_EQ(ini.ReadStr("S", "k", ""), "é");
    ini.WriteStr("S", "new", "ü");
    EXPECT_EQ(folder.Read("test.ini"), c.after);
    EXPECT_EQ(ini.ReadStr("S", "new", ""), "ü");
  }
}

// "✓" has no Windows-1252 byte, so the whole file is rewritten as UTF-8, and the existing "é" is
// converted to its UTF-8 bytes and still reads back.
TEST_F(IniEditorTest, Windows1252FileBecomesUtf8RatherThanLoseAValue) {
  folder.Write("test.ini", "[S]\nk=\xE9\n");
  ini.WriteStr("S", "mark", "✓");
  EXPECT_EQ(folder.Read("test.ini"), "[S]\nk=\xC3\xA9\nmark=\xE2\x9C\x93\n");
  EXPECT_EQ(ini.ReadStr("S", "k", ""), "é");
}

// The NUL and control bytes make the file count as binary: reads give defaults, lists come back
// empty, and writes and erases leave every byte as it was.
TEST_F(IniEditorTest, BinaryFileReadsEmptyAndIsNeverWritten) {
  const std::string binary = "[S]\nk=v\n\0\x01\x02\xFF"s;
  folder.Write("test.ini", binary);
  EXPECT_EQ(ini.ReadStr("S", "k", "def"), "def");
  ini.WriteStr("S", "k", "new");
  ini.EraseSection("S");
  EXPECT_EQ(folder.Read("test.ini"), binary);
  TStringList list{"stale"};
  ini.ReadAllSections(list);
  EXPECT_TRUE(list.empty());
}

// Lines without "=" are skipped at any length. Only the first [S] is searched, so "k2" in the
// second section gives the default. Only the first "k" is listed, and rewriting "k" keeps the
// 100000-character entry, which still reads back cut to 255.
TEST_F(IniEditorTest, DamagedTextReadsSensibly) {
  const std::string longLine(100000, 'L');
  folder.Write("test.ini", "garbage\n[S]\nnoequals\n" + longLine + "\nlong=" + longLine +
                               "\nk=first\nk=second\n[S]\nk=third\nk2=\xC3");  // cut mid-character
  EXPECT_EQ(ini.ReadStr("S", "k", ""), "first");
  EXPECT_EQ(ini.ReadStr("S", "long", ""), longLine.substr(0, 255));
  EXPECT_EQ(ini.ReadStr("S", "k2", "def"), "def");  // only in the second [S]
  TStringList list;
  ini.ReadSection("S", list);
  EXPECT_EQ(list, (TStringList{"long", "k"}));
  ini.WriteStr("S", "k", "new");
  EXPECT_EQ(ini.ReadStr("S", "k", ""), "new");
  EXPECT_EQ(ini.ReadStr("S", "long", ""), longLine.substr(0, 255));
}

// Three cases: a read-only file, a read-only folder in which neither test.ini changes nor
// other.ini appears, and a write-only file. The editor cannot read the write-only file, so it must
// not overwrite it with one holding only the new entry. In every case the failed writes raise
// nothing.
TEST_F(IniEditorTest, ReadOnlyFileAndFolderLoseWritesSilently) {
  folder.Write("test.ini", "[S]\nk=old\n");
  const testing::TUnprivileged user({folder.Path()});
  ASSERT_TRUE(user.Ok());
  chmod(path.c_str(), 0444);
  ini.WriteStr("S", "k", "new");
  ini.EraseSection("S");
  EXPECT_EQ(ini.ReadStr("S", "k", ""), "old");

  chmod(path.c_str(), 0644);
  chmod(folder.Path().c_str(), 0555);
  ini.WriteStr("S", "k", "new");
  testing::IniEditorOn(folder.File("other.ini")).WriteStr("S", "k", "new");
  EXPECT_EQ(folder.Read("test.ini"), "[S]\nk=old\n");
  EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"test.ini"});

  chmod(folder.Path().c_str(), 0755);
  chmod(path.c_str(), 0200);  // writable but unreadable: must not be replaced by a fresh file
  ini.WriteStr("S", "k", "new");
  chmod(path.c_str(), 0644);
  EXPECT_EQ(folder.Read("test.ini"), "[S]\nk=old\n");
}

// No reading is cached between calls: the second editor sees the first one's write, a hand edit is
// picked up, and a deleted file gives the default.
TEST_F(IniEditorTest, EveryReadSeesTheFileAsItIsNow) {
  TIniEditor second = testing::IniEditorOn(path);
  ini.WriteStr("S", "k", "from first");
  EXPECT_EQ(second.ReadStr("S", "k", ""), "from first");
  second.WriteStr("s", "K", "from second");
  EXPECT_EQ(ini.ReadStr("S", "k", ""), "from second");

  folder.Write("test.ini", "[S]\nk=by hand\n");
  EXPECT_EQ(ini.ReadStr("S", "k", ""), "by hand");
  std::remove(path.c_str());
  EXPECT_EQ(ini.ReadStr("S", "k", "gone"), "gone");
}

// Case folding covers single letters only, so "ö" matches "Ö" but "ß" never matches "SS". "GRÖSSE"
// therefore misses, and "grösse" gets a section of its own rather than matching "Größe".
TEST_F(IniEditorTest, NamesMatchWithoutRegardToLetterCase) {
  ini.WriteStr("Größe", "Ärger", "1");
  EXPECT_EQ(ini.ReadStr("GRÖSSE", "ärger", "no"), "no");  // ß has no capital in Latin-1
  EXPECT_EQ(ini.ReadStr("GRÖßE", "äRGER", "no"), "1");
  ini.WriteStr("grösse", "ÄRGER", "2");
  EXPECT_EQ(folder.Read("test.ini"), "[Größe]\nÄrger=1\n\n[grösse]\nÄRGER=2\n");
}

// The reads a tricky file is put to, each as text, through either kind of reader.
template <class TReader>
std::vector<std::string> TrickyReads(const TReader& r) {
  // The bools become text so that all twenty reads compare as one vector of strings.
  const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  return {
      r.ReadStr("FILES", "file1", "?"),   // names in another letter case
      r.ReadStr("Files", "Quoted", "?"),  // a quoted empty value
      r.ReadStr("Files", "Half", "?"),    // one quote alone stays
      r.ReadStr("Files", "Long", "?"),    // quotes go first, then the cut
      r.ReadStr("Files", "dup", "?"),     // the first of two keys
      r.ReadStr("Files", "Late", "?"),    // in the second section of that name
      r.ReadStr("Files", "", "?"),        // no entry name
      r.ReadStr("GRÖßE", "äRGER", "?"),
      std::to_string(r.ReadInt("Files", "TopLine1", -7)),
      std::to_string(r.ReadInt("Files", "CaretY1", -7)),
      std::to_string(r.ReadInt("Files", "Big", -7)),
      std::to_string(r.ReadInt("Files", "Quoted", -7)),
      std::to_string(r.ReadInt("Files", "missing", 42)),
      flag(r.ReadBool("Files", "ReadOnly1", false)),
      flag(r.ReadBool("Files", "Quoted", true)),
      flag(r.ReadBool("Files", "missing", true)),
      std::to_string(r.ReadReal("Files", "Comma", 7.5)),
      std::to_string(r.ReadReal("Files", "Point", 7.5)),
      r.ReadChar("Files", "Char", "?"),
      r.ReadChar("Files", "Quoted", "?"),
  };
}

// Both readers must give the same twenty answers. "file1" is trimmed, then unquoted. "Long" loses
// its quotes before the cut, leaving 255 "x". An empty quoted value reads "" as text, gives -7 as
// an integer, false as a bool and the default as a char. std::to_string prints the reals with six
// decimals.
TEST_F(IniEditorTest, OneReadingOfTheFileAnswersAsTheKeyedReaders) {
  const std::string longValue = std::string(299, 'x') + "é";
  folder.Write("test.ini",
               "[Files]\r\n"
               " file1 = \"quoted value\" \r\n"
               "Quoted=\"\"\n"
               "Half=\"open\n"
               "Long=\"" +
                   longValue +
                   "\"\n"
                   "dup=first\nDUP=second\n"
                   "TopLine1 = 12abc\nCaretY1=$1F\nBig=2147483648\n"
                   "ReadOnly1 = yes\nComma=1,5\nPoint=2.5\nChar=€uro\n"
                   "[files]\nLate=hidden\n"
                   "[Größe]\nÄrger=1\n");
  const std::vector<std::string> expected = {
      "quoted value", "",         "\"open", std::string(255, 'x'),
      "first",        "?",        "?",      "1",
      "-7",           "31",       "-7",     "-7",
      "42",           "true",     "false",  "true",
      "7.500000",     "2.500000", "€",      "?",
  };
  const TIniSnapshot snapshot = ini.Snapshot();
  EXPECT_EQ(TrickyReads(snapshot), expected);
  EXPECT_EQ(TrickyReads(ini), expected);

  // The snapshot keeps what it read; the keyed readers see the change.
  ini.WriteStr("Files", "File1", "changed");
  EXPECT_EQ(snapshot.ReadStr("Files", "File1", "?"), "quoted value");
  EXPECT_EQ(ini.ReadStr("Files", "File1", "?"), "changed");
}

// An editor with no file name and one on a missing file both give snapshots that return every
// default.
TEST_F(IniEditorTest, SnapshotWithoutAFileGivesEveryDefault) {
  TIniEditor unnamed;
  TIniEditor missing = testing::IniEditorOn(folder.File("none.ini"));
  for (const TIniEditor* editor : {&unnamed, &missing}) {
    const TIniSnapshot snapshot = editor->Snapshot();
    EXPECT_EQ(snapshot.ReadStr("S", "k", "d"), "d");
    EXPECT_EQ(snapshot.ReadInt("S", "k", 3), 3);
    EXPECT_TRUE(snapshot.ReadBool("S", "k", true));
  }
}

}  // namespace
}  // namespace zarvo
