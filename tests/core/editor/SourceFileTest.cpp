/*
 * Tests the free functions behind source files: LoadSourceFile decodes a file and reports its
 * format or why it failed, SaveSourceFile writes text back in a given format, FileDateOf and
 * IsReadOnlyOnDisk query the disk, and FileClassOf and TNoNameSet classify paths and hand out
 * numbers for unnamed files.
 */
#include "core/editor/SourceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "core/editor/FileKinds.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

TEST(SourceFile, KeepsEncodingAndLineEndingsThroughASave) {
  testing::TempFolder folder;
  folder.Write("latin.pas", std::string("x := 'caf\xE9';\r\ny := 1;\r\n"));
  TLoadError error;
  auto source = LoadSourceFile(folder.File("latin.pas"), error);
  ASSERT_TRUE(source);
  EXPECT_EQ(source->text, "x := 'caf\xC3\xA9';\r\ny := 1;\r\n");
  // Passing back the loaded format turns the UTF-8 text into Windows-1252 again, so é is written
  // as the single byte 0xE9.
  ASSERT_TRUE(SaveSourceFile(folder.File("latin.pas"), source->text + "z := 2;\r\n", source->format));
  EXPECT_EQ(folder.Read("latin.pas"), std::string("x := 'caf\xE9';\r\ny := 1;\r\nz := 2;\r\n"));
}

TEST(SourceFile, BinaryAndMissingFilesAreNotText) {
  testing::TempFolder folder;
  folder.Write("image.pas", std::string("BM\0\0\x12", 5));
  TLoadError error;
  EXPECT_FALSE(LoadSourceFile(folder.File("image.pas"), error));
  EXPECT_EQ(error, TLoadError::NotText);
  // The error variable is reused, so Missing must overwrite the earlier NotText.
  EXPECT_FALSE(LoadSourceFile(folder.File("gone.pas"), error));
  EXPECT_EQ(error, TLoadError::Missing);
}

TEST(SourceFile, FileDatesSeeQuickChangesAndMissingFiles) {
  testing::TempFolder folder;
  // A missing file gives -1, and an existing file a positive value.
  EXPECT_EQ(FileDateOf(folder.File("none.pas")), -1);
  folder.Write("a.pas", "1");
  const int64_t first = FileDateOf(folder.File("a.pas"));
  EXPECT_GT(first, 0);
  // Within the same two seconds a packed date would not change; this one does.
  std::filesystem::last_write_time(
      folder.File("a.pas"), std::filesystem::last_write_time(folder.File("a.pas")) + std::chrono::milliseconds(3));
  EXPECT_NE(FileDateOf(folder.File("a.pas")), first);
}

TEST(SourceFile, AFileNobodyMayWriteIsReadOnlyEvenForTheAdministrator) {
  testing::TempFolder folder;
  folder.Write("ro.pas", "x");
  EXPECT_FALSE(IsReadOnlyOnDisk(folder.File("ro.pas")));
  std::filesystem::permissions(folder.File("ro.pas"),
                               std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  // Read permission without write makes the file read-only; a missing file is not reported as
  // read-only.
  EXPECT_TRUE(IsReadOnlyOnDisk(folder.File("ro.pas")));
  EXPECT_FALSE(IsReadOnlyOnDisk(folder.File("missing.pas")));
}

TEST(FileKinds, ClassesAndNoNameNumbers) {
  EXPECT_EQ(FileClassOf("/p/Main.PAS"), TFileClass::PascalSource);
  EXPECT_EQ(FileClassOf("C:\\p\\x.ppas"), TFileClass::PascalSource);
  EXPECT_EQ(FileClassOf("defs.inc"), TFileClass::PascalSource);
  EXPECT_EQ(FileClassOf("out.lst"), TFileClass::AssemblerOutput);
  EXPECT_EQ(FileClassOf("dir.asm/readme"), TFileClass::Other);
  // An extensionless NONAME name counts as Pascal source, but once there is an extension only the
  // extension decides, and a dot in a folder name is ignored.
  EXPECT_EQ(FileClassOf("NONAME3"), TFileClass::PascalSource);
  EXPECT_EQ(FileClassOf("NONAME3.txt"), TFileClass::Other);
  EXPECT_EQ(UpperExtension("/a.b/c.Pas"), ".PAS");

  TNoNameSet names;
  EXPECT_EQ(names.Take(), 1);
  EXPECT_EQ(names.Take(), 2);
  EXPECT_EQ(names.Take(), 3);
  // Releasing 2 makes it the lowest free number, so Take returns it before going on at 4.
  names.Release(2);
  EXPECT_EQ(names.Take(), 2);
  for (int i = 4; i <= 255; ++i) EXPECT_EQ(names.Take(), i);
  EXPECT_EQ(names.Take(), 1);  // all taken: NONAME1 again, nothing recorded
  EXPECT_EQ(TNoNameSet::NumberOf("NONAME17"), 17);
  EXPECT_EQ(TNoNameSet::NumberOf("NONAME"), 0);
  // NumberOf accepts only a bare NONAME followed by digits: a folder, an extension or no digits
  // all give 0.
  EXPECT_EQ(TNoNameSet::NumberOf("/p/NONAME2.pas"), 0);
  EXPECT_EQ(TNoNameSet::NumberOf("NONAME2.pas"), 0);
}

}  // namespace
}  // namespace zarvo
