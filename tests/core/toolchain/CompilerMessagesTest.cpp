/*
 * Tests the compiler-output handling. HandleErrorLine splits one output line at four configurable
 * delimiters into a file name, a zero-based line and column, the text and a kind, then applies the
 * hint and warning filters. ListRowText builds the row shown for a message, CheckReport chooses
 * the box shown after a check, and UnusedFileName derives the unused-symbols file from the error
 * file. TMessageFileReader reads message files line by line, with limits on line length and on how
 * much of the file it scans.
 */
#include "core/toolchain/CompilerMessages.h"

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace zarvo {
namespace {

using testing::TempFolder;

// All three filters are on, so no message is held back by them.
constexpr TMessageFilters kShowAll{true, true, true};
// The lines in the first test are written in the form these default delimiters parse: "*" before
// the numbers, "#" after them, and "# :" before the text.
const TErrorDelimiters kDefaults;

struct TExpected {
  std::string fName;
  int line;
  int column;
  std::string text;
  TMessageKind kind;
  bool pcu = false;
};

// The ASSERT returns only from this helper, so a missing message skips the field checks without
// ending the calling test.
void ExpectMessage(std::string_view line, const TErrorDelimiters& delimiters, const TExpected& expected) {
  const auto message = HandleErrorLine(line, delimiters, kShowAll);
  ASSERT_TRUE(message) << line;
  EXPECT_EQ(message->fName, expected.fName) << line;
  EXPECT_EQ(message->Line, expected.line) << line;
  EXPECT_EQ(message->Column, expected.column) << line;
  EXPECT_EQ(message->ErrStr, expected.text) << line;
  EXPECT_EQ(message->kind, expected.kind) << line;
  EXPECT_EQ(message->pcu, expected.pcu) << line;
}

TEST(ErrorLine, TheGrammarWithTheDefaultDelimiters) {
  struct Case {
    const char* line;
    TExpected expected;
  };
  const Case cases[] = {
      {"C:\\P\\main.pas*12,5# : Warning: variable x never used",
       {"C:\\P\\main.pas", 11, 4, " Warning: variable x never used", TMessageKind::Warning}},
      {" /p/main.pas *7# : Error: ; expected", {"/p/main.pas", 6, 0, " Error: ; expected", TMessageKind::Error}},
      // Numbers that do not convert count as 1.
      {"main.pas*x,# : Error: e", {"main.pas", 0, 0, " Error: e", TMessageKind::Error}},
      {"main.pas*99999999999# : e", {"main.pas", 0, 0, " e", TMessageKind::Error}},
      // Without NLeftDelim the numbers run from the delimiter's length to NRightDelim.
      {"main.pas 12# : Error: e", {"", 0, 0, " Error: e", TMessageKind::Error}},
      // Without NRightDelim the first digits are the line; without TLeftDelim the text starts
      // at the delimiter's length.
      {"main.pas*12 : Error: e", {"main.pas", 11, 0, "in.pas*12 : Error: e", TMessageKind::Error}},
      {"m*1# : Warning: a Warning: b", {"m", 0, 0, " Warning: a Warning: b", TMessageKind::Warning}},
      // A precompiled unit's error is listed, with its file and line in the row.
      {"unit.pcu*7# : Error: checksum", {"unit.pcu", 6, 0, " Error: checksum", TMessageKind::Error, true}},
      {"C:\\U\\Unit.PCU*1# : Error: e", {"C:\\U\\Unit.PCU", 0, 0, " Error: e", TMessageKind::Error, true}},
  };
  // In the case without TLeftDelim, "# :" is three characters long, so the text starts at index 3
  // of the line, which is "in.pas*12 : Error: e".
  for (const Case& c : cases) ExpectMessage(c.line, kDefaults, c.expected);
  // For a precompiled unit the row shows the file name without its folder, "Line:" and the
  // zero-based line, then the text. Other files show only the text.
  EXPECT_EQ(ListRowText(*HandleErrorLine("unit.pcu*7# : Error: checksum", kDefaults, kShowAll)),
            "unit.pcu Line: 6    Error: checksum");
  EXPECT_EQ(ListRowText(*HandleErrorLine("/u/unit.pcu*7# : e", kDefaults, kShowAll)), "unit.pcu Line: 6    e");
  EXPECT_EQ(ListRowText(*HandleErrorLine("m.pas*7# : e", kDefaults, kShowAll)), " e");
}

TEST(ErrorLine, OtherDelimitersAndTheFirstDigitsRule) {
  // The braced order is TLeftDelim ":", NLeftDelim "(", TRightDelim " [", NRightDelim ")". The
  // text therefore ends before " [", which drops the "[W102]" tag.
  const TErrorDelimiters parens{":", "(", " [", ")"};
  struct Case {
    const char* line;
    TExpected expected;
  };
  const Case cases[] = {
      {"src/main.pas(12,3): Warning: x [W102]", {"src/main.pas", 11, 2, " Warning: x", TMessageKind::Warning}},
      // TRightDelim in front of the text: the whole line is the text.
      {"a [b](4): e", {"a [b]", 3, 0, "a [b](4): e", TMessageKind::Error}},
      // The digits run stops before the line's last character.
      {"x(: 123", {"x", 11, 0, " 123", TMessageKind::Error}},
      {"x(: 7", {"x", 0, 0, " 7", TMessageKind::Error}},
  };
  for (const Case& c : cases) ExpectMessage(c.line, parens, c.expected);
  // "Warning:" at the very start of the text is not a warning, though it counts as one.
  const auto start = HandleErrorLine("m(1)Warning: x", {")", "(", "", ")"}, kShowAll);
  ASSERT_TRUE(start);
  // The kind is found only after a leading space, while countsAsWarning also accepts the text at
  // its very start.
  EXPECT_EQ(start->kind, TMessageKind::Error);
  EXPECT_TRUE(start->countsAsWarning());
}

TEST(ErrorLine, LinesWithoutNumberDelimitersAreRejected) {
  // None of these lines contains the "*" and "#" that the defaults need around the numbers.
  for (const char* line : {"", "Compiling main.pas", "Zarvo compiler 1.0 (c) 2024", "12 errors"})
    EXPECT_FALSE(HandleErrorLine(line, kDefaults, kShowAll)) << line;
  // Empty delimiters never occur.
  EXPECT_FALSE(HandleErrorLine("m.pas*1# : e", {"", "", "", ""}, kShowAll));
}

TEST(ErrorLine, FiltersLetHintsAndWarningsThrough) {
  struct Case {
    const char* text;
    TMessageKind kind;
    TMessageFilters shownBy;  // the one switch that lets it through; all off: always shown
  };
  const Case cases[] = {
      {" Information: static Var x never used", TMessageKind::Hint, {true, false, false}},
      {" Information: local Var x never used", TMessageKind::Hint, {true, false, false}},
      {" Information: Declaration T never used", TMessageKind::Hint, {true, false, false}},
      {" Information: Function f never used", TMessageKind::Hint, {false, true, false}},
      {" Information: Procedure p never used", TMessageKind::Hint, {false, true, false}},
      {" Information: Procedure/Function p never used", TMessageKind::Hint, {false, true, false}},
      {" Information: 2 lines", TMessageKind::Hint, {false, false, false}},
      {" Warning: w", TMessageKind::Warning, {false, false, true}},
      {" Error: e", TMessageKind::Error, {false, false, false}},
  };
  const TMessageFilters allOff{false, false, false};
  for (const Case& c : cases) {
    // The prefix ends at "# :", and each case's text begins with the space that the parsed text
    // keeps.
    const std::string line = std::string("m.pas*3# :") + c.text;
    const auto shown = HandleErrorLine(line, kDefaults, c.shownBy);
    ASSERT_TRUE(shown) << c.text;
    EXPECT_EQ(shown->kind, c.kind) << c.text;
    // The rows whose switches are all off are the plain information hint and the error; these are
    // shown even with every filter off.
    const bool alwaysShown = !c.shownBy.ShowUnused && !c.shownBy.ShowUnusedP && !c.shownBy.ShowWarnings;
    // With every filter off, a line yields a message only when it is always shown.
    EXPECT_EQ(HandleErrorLine(line, kDefaults, allOff).has_value(), alwaysShown) << c.text;
  }
  // Hints and warnings about precompiled units are never shown; their errors are.
  EXPECT_FALSE(HandleErrorLine("u.pcu*1# : Warning: w", kDefaults, kShowAll));
  EXPECT_FALSE(HandleErrorLine("u.pcu*1# : Information: Function f", kDefaults, kShowAll));
}

TEST(CheckReport, BoxesAfterACheckWithACaption) {
  struct Case {
    std::string caption;
    int lastError;
    int warnings;
    bool showWarnings;
    bool errorPopUp;
    TCheckBox box;
    std::string text;
  };
  // The counts are last indexes, so lastError 1 means two errors and -1 means none. When lastError
  // equals warnings, every message is a warning and the box asks whether to continue, even with
  // showWarnings off. An empty caption or errorPopUp off gives no box. Line breaks in the box text
  // are "\r".
  const Case cases[] = {
      {"Compile", -1, -1, true, true, TCheckBox::NoErrors, "Compile\rNo errors found"},
      {"Compile", -1, -1, false, true, TCheckBox::None, ""},
      {"Compile", 2, 2, false, true, TCheckBox::Warnings, "Compile\r3 warnings found\r\rcontinue or abort"},
      {"Compile", 1, 0, true, true, TCheckBox::Errors, "Compile\r2 errors found"},
      {"Compile", 1, -1, true, false, TCheckBox::None, ""},
      {"", 1, -1, true, true, TCheckBox::None, ""},
      {"", -1, -1, true, true, TCheckBox::None, ""},
  };
  for (const Case& c : cases) {
    const TCheckReport report = CheckReport(c.caption, c.lastError, c.warnings, c.showWarnings, c.errorPopUp);
    EXPECT_EQ(report.box, c.box) << c.lastError << " " << c.warnings;
    EXPECT_EQ(report.text, c.text);
  }
}

TEST(MessageFile, UnusedFileNameReplacesTheExtension) {
  // Only the final extension ".err" is replaced. In the last case the dot belongs to the folder
  // "x.d", so ".unuv" is appended instead.
  EXPECT_EQ(UnusedFileName("/p/main.err"), "/p/main.unuv");
  EXPECT_EQ(UnusedFileName("/p/a.b.err"), "/p/a.b.unuv");
  EXPECT_EQ(UnusedFileName("C:\\x.d\\err"), "C:\\x.d\\err.unuv");
}

// Reads until NextLine returns an empty optional.
std::vector<std::string> AllLines(TMessageFileReader& reader) {
  std::vector<std::string> lines;
  while (auto line = reader.NextLine()) lines.push_back(*line);
  return lines;
}

TEST(MessageFile, MissingNearlyEmptyAndReadableFiles) {
  TempFolder folder;
  // A missing path, a folder and a device all count as Missing, so no reader opens them.
  EXPECT_EQ(TMessageFileReader(folder.File("none.err")).State(), TMessageFileState::Missing);
  EXPECT_EQ(TMessageFileReader(folder.Path()).State(), TMessageFileState::Missing);
  EXPECT_EQ(TMessageFileReader("/dev/zero").State(), TMessageFileState::Missing);  // never a device
  // A four-byte file counts as NearlyEmpty and yields no lines at all.
  folder.Write("four.err", "a*1#");
  TMessageFileReader four(folder.File("four.err"));
  EXPECT_EQ(four.State(), TMessageFileState::NearlyEmpty);
  EXPECT_FALSE(four.NextLine());

  // Every line break form; a BOM dropped; Windows-1252 decoded; a line with NUL bytes empty.
  const char bytes[] =
      "\xEF\xBB\xBF"
      "a\r\nb\rc\n\ncaf\xE9\nx\0y\nlast";
  // The explicit length keeps the embedded NUL byte and drops only the terminator. Byte 0xE9
  // becomes the UTF-8 pair C3 A9, "\n\n" gives an empty line, and the final "last" is returned
  // without a line break.
  folder.Write("lines.err", std::string(bytes, sizeof bytes - 1));
  TMessageFileReader reader(folder.File("lines.err"));
  EXPECT_EQ(reader.State(), TMessageFileState::Readable);
  EXPECT_EQ(AllLines(reader), (std::vector<std::string>{"a", "b", "c", "", "caf\xC3\xA9", "", "last"}));
}

TEST(MessageFile, HugeLinesAreCutAndReadingStaysBounded) {
  TempFolder folder;
  std::string content;
  for (int i = 0; i < 10; ++i) content += std::string(100000, 'x') + "\n";
  std::string accents;
  for (int i = 0; i < 50000; ++i) accents += "\xC3\xA9";
  content += "x" + accents + "\nm.pas*3# : Error: e\n";
  folder.Write("long.err", content);
  TMessageFileReader reader(folder.File("long.err"));
  // Each of the ten 100000-byte lines comes back exactly kMaxLineBytes long.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(reader.NextLine()->size(), TMessageFileReader::kMaxLineBytes);
  // The cut splits no character: the line stays UTF-8.
  EXPECT_EQ(reader.NextLine(), "x" + accents.substr(0, TMessageFileReader::kMaxLineBytes - 2));
  EXPECT_EQ(reader.NextLine(), "m.pas*3# : Error: e");
  EXPECT_FALSE(reader.NextLine());

  // Lines beyond the scanned part are never reached: the last one read is cut there.
  const std::string hint = "m.pas*1# : Information: Function f\n";
  std::string many;
  while (many.size() <= 2 * TMessageFileReader::kMaxScanBytes) many += hint;
  folder.Write("many.unuv", many);
  TMessageFileReader bounded(folder.File("many.unuv"));
  // Each hint line is 35 bytes. (a + b - 1) / b is the ceiling of kMaxScanBytes / 35, so only
  // lines that begin inside the scanned part are read, and the last of them is cut short.
  EXPECT_EQ(AllLines(bounded).size(), (TMessageFileReader::kMaxScanBytes + hint.size() - 1) / hint.size());
}

TEST(MessageFile, AGigabyteFileCostsNoMoreThanAShortOne) {
  TempFolder folder;
  const std::string path = folder.File("huge.err");
  folder.Write("huge.err", "m.pas*2# : Error: e\n");
  // The file becomes one gibibyte long, and everything after the error line reads as NUL bytes.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 30);  // sparse: the rest reads as NUL bytes

  const auto start = std::chrono::steady_clock::now();
  TMessageFileReader reader(path);
  const std::vector<std::string> lines = AllLines(reader);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // The NUL tail turns into one empty line, and the scan limit keeps the reading below two
  // seconds.
  EXPECT_EQ(lines, (std::vector<std::string>{"m.pas*2# : Error: e", ""}));
  EXPECT_LT(elapsed, std::chrono::seconds(2));
}

}  // namespace
}  // namespace zarvo
