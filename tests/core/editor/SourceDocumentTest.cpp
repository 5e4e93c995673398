/*
 * Tests TSourceDocument, which pairs a file name with the encoding, line ending and file date
 * found when the text was read. Load decodes the named file and records its format and date; Save
 * and SaveTo encode edited text in that format again and record the new date. A failed load or a
 * refused save leaves the recorded format and date untouched, and a document whose file is not yet
 * on disk is saved as new-file UTF-8.
 */
#include "core/editor/SourceDocument.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

#include "support/FolderChecks.h"
#include "support/Privileges.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {
namespace fs = std::filesystem;
using testing::NamesIn;
using testing::TempFolder;

// A date well before any test runs, so a save can only move it forward.
void Backdate(const std::string& path) {
  // Moving the date back a whole year clears any timestamp granularity, so a later save always
  // gives a larger date.
  fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(24 * 365));
}

// Every file of the folder with its content.
std::map<std::string, std::string> Contents(const TempFolder& folder) {
  // A sorted map, so two snapshots compare equal only when the same names hold the same bytes.
  std::map<std::string, std::string> contents;
  for (const std::string& name : NamesIn(folder.Path())) contents[name] = folder.Read(name);
  return contents;
}

// A document read from "latin.pas" (Windows-1252, CR LF) with its date pushed back.
void LoadLatin(const TempFolder& folder, TSourceDocument& document) {
  // A lone 0xE9 is not valid UTF-8, so the decoder takes the file as Windows-1252.
  folder.Write("latin.pas", "x := 'caf\xE9';\r\n");
  Backdate(folder.File("latin.pas"));
  document.SetFileName(folder.File("latin.pas"));
  TLoadError error = TLoadError::None;
  // An ASSERT inside a void helper only returns from the helper, which is why callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(document.Load(error));
}

TEST(SourceDocument, SavesAnEditedTextInTheEncodingAndLineEndingsItWasReadIn) {
  struct TCase {
    const char* what;
    std::string bytes;  // the file as found
    std::string text;   // as the document reads it
    TTextFormat format;
    std::string addedBytes;  // the added line "\u00fc;" as the file's encoding writes it
  };
  const TCase cases[] = {
      {"Windows-1252, CR LF",
       "a := '\xE9';\r\n",
       "a := '\xC3\xA9';\r\n",
       {TTextEncoding::Cp1252, TLineEnding::CrLf},
       "\xFC;\r\n"},
      {"UTF-8 without mark, LF",
       "a := '\xC3\xA9';\n",
       "a := '\xC3\xA9';\n",
       {TTextEncoding::Utf8, TLineEnding::Lf},
       "\xC3\xBC;\n"},
      {"UTF-8 with mark, CR LF",
       "\xEF\xBB\xBF"
       "a;\r\n",
       "a;\r\n",
       {TTextEncoding::Utf8Bom, TLineEnding::CrLf},
       "\xC3\xBC;\r\n"},
      {"UTF-16 little-endian, LF",
       std::string("\xFF\xFE"
                   "a\0;\0\n\0",
                   8),
       "a;\n",
       {TTextEncoding::Utf16LE, TLineEnding::Lf},
       std::string("\xFC\0;\0\n\0", 6)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    folder.Write("unit1.pas", c.bytes);
    TSourceDocument document;
    document.SetFileName(folder.File("unit1.pas"));
    // Seeded with a value other than None, to show that a successful Load writes None instead of
    // leaving the variable alone.
    TLoadError error = TLoadError::Missing;
    const std::optional<std::string> text = document.Load(error);
    ASSERT_TRUE(text);
    EXPECT_EQ(error, TLoadError::None);
    EXPECT_EQ(*text, c.text);
    EXPECT_EQ(document.Format().encoding, c.format.encoding);
    EXPECT_EQ(document.Format().lineEnding, c.format.lineEnding);

    const std::string lineBreak(LineBreak(c.format.lineEnding));
    // Appends "ü;" in UTF-8 with the file's own line break; the file must grow by exactly that
    // line in its own encoding, and the old bytes, byte order mark included, stay as they were.
    ASSERT_TRUE(document.Save(*text + "\xC3\xBC;" + lineBreak));
    EXPECT_EQ(folder.Read("unit1.pas"), c.bytes + c.addedBytes);
    // No backup or temporary file may remain beside the saved one.
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"unit1.pas"});
  }
}

TEST(SourceDocument, TheRecordedDateFollowsEachReadAndSave) {
  TempFolder folder;
  TSourceDocument document;
  ASSERT_NO_FATAL_FAILURE(LoadLatin(folder, document));
  // The date recorded at load must match what FileDateOf reads for that file.
  const int64_t read = FileDateOf(folder.File("latin.pas"));
  EXPECT_EQ(document.RecordedFileTime(), read);

  ASSERT_TRUE(document.Save("x := 1;\r\n"));
  // The backdating in LoadLatin makes the date after the save strictly larger.
  EXPECT_GT(document.RecordedFileTime(), read);
  EXPECT_EQ(document.RecordedFileTime(), FileDateOf(folder.File("latin.pas")));

  // Saved under another name: that file's date and the document's format; the name stays
  // until the caller renames the document.
  ASSERT_TRUE(document.SaveTo(folder.File("copy.pas"), "y := '\xC3\xA9';\r\n"));
  EXPECT_EQ(folder.Read("copy.pas"), "y := '\xE9';\r\n");
  EXPECT_EQ(document.RecordedFileTime(), FileDateOf(folder.File("copy.pas")));
  EXPECT_EQ(document.FileName(), folder.File("latin.pas"));
}

TEST(SourceDocument, AFileThatCannotBeShownLeavesTheDocumentAsItWas) {
  struct TCase {
    const char* what;
    std::function<void(const TempFolder&)> prepare;  // of "other.pas"
    TLoadError error;
  };
  const TCase cases[] = {
      {"missing", [](const TempFolder&) {}, TLoadError::Missing},
      {"binary", [](const TempFolder& f) { f.Write("other.pas", std::string("BM\0\0\x12", 5)); }, TLoadError::NotText},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    TSourceDocument document;
    ASSERT_NO_FATAL_FAILURE(LoadLatin(folder, document));
    const int64_t recorded = document.RecordedFileTime();
    c.prepare(folder);
    document.SetFileName(folder.File("other.pas"));
    TLoadError error = TLoadError::None;
    EXPECT_FALSE(document.Load(error));
    EXPECT_EQ(error, c.error);
    // The failed load keeps the date and the Windows-1252 and CR LF format from latin.pas, even
    // though the name now points at other.pas.
    EXPECT_EQ(document.RecordedFileTime(), recorded);
    EXPECT_EQ(document.Format().encoding, TTextEncoding::Cp1252);
    EXPECT_EQ(document.Format().lineEnding, TLineEnding::CrLf);
  }
}

TEST(SourceDocument, APageForAFileNotYetOnDiskCreatesItAtTheFirstSave) {
  TempFolder folder;
  TSourceDocument document;
  const int64_t made = document.RecordedFileTime();
  document.SetFileName(folder.File("new.pas"));
  TLoadError error = TLoadError::None;
  EXPECT_FALSE(document.Load(error));
  EXPECT_EQ(error, TLoadError::Missing);
  // A missing file leaves the date the document was constructed with.
  EXPECT_EQ(document.RecordedFileTime(), made);

  // New files are UTF-8 without a byte order mark, even where Windows-1252 would do.
  ASSERT_TRUE(document.Save("caf\xC3\xA9\n"));
  EXPECT_EQ(folder.Read("new.pas"), "caf\xC3\xA9\n");
  EXPECT_EQ(document.RecordedFileTime(), FileDateOf(folder.File("new.pas")));
}

TEST(SourceDocument, AReadOnlyTargetIsRefusedAndNothingChanges) {
  struct TCase {
    const char* what;
    std::function<std::string(const TempFolder&)> target;
  };
  const TCase cases[] = {
      {"a file nobody may write, in a folder anybody may",
       [](const TempFolder& f) {
         f.Write("ro.pas", "old");
         // Read permission only, while the folder itself is writable, so only the file's own
         // permission bits can block the save.
         fs::permissions(f.File("ro.pas"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         fs::permissions(f.Path(), fs::perms::all);
         return f.File("ro.pas");
       }},
      {"a file in a folder that is a plain file",
       [](const TempFolder& f) {
         f.Write("plain", "old");
         // A path below a regular file cannot be created at all.
         return f.File("plain") + "/x.pas";
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    TSourceDocument document;
    ASSERT_NO_FATAL_FAILURE(LoadLatin(folder, document));
    const std::string target = c.target(folder);
    const auto before = Contents(folder);
    const int64_t recorded = document.RecordedFileTime();
    {
      // The save runs inside this scope so the guard is in force for it; Ok() reports whether
      // setting the guard up succeeded.
      const testing::TUnprivileged unprivileged;
      EXPECT_TRUE(unprivileged.Ok());
      EXPECT_FALSE(document.SaveTo(target, "new"));
    }
    EXPECT_EQ(document.RecordedFileTime(), recorded);
    EXPECT_EQ(Contents(folder), before);  // the target as it was, and no temporary file
  }
}

}  // namespace
}  // namespace zarvo
