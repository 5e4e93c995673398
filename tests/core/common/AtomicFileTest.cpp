#include "core/common/AtomicFile.h"

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/FolderChecks.h"
#include "support/Privileges.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {
namespace fs = std::filesystem;
using testing::NamesIn;
using testing::TempFolder;
using TNames = std::vector<std::string>;

// Returns the permission, setuid, setgid and sticky bits; if stat fails, the zeroed struct gives
// 0.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// The new text is shorter, so any leftover tail would show; mode 0640 must survive and no
// temporary may remain.
TEST(AtomicFileTest, ReplacesContentAndKeepsPermissionBits) {
  TempFolder folder;
  const std::string path = folder.File("a.ini");
  folder.Write("a.ini", "old content that is longer");
  chmod(path.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(folder.Read("a.ini"), "new");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(NamesIn(folder.Path()), TNames{"a.ini"});
}

// A write clears what interrupted writes of ours left in its folder, once their writers are
// gone; a living writer's file and anything else stay.
TEST(AtomicFileTest, StaleTemporariesOfGoneWritersAreRemoved) {
  TempFolder folder;
  // Named with this process's own id, so its writer is alive.
  const std::string alive = ".b.pas." + std::to_string(getpid()) + "-0.tmp";
  // The two very large ids stand for processes expected not to exist, so both go, including the
  // one for another file. Process 1 is always running. The name without the id pattern, the one
  // without a leading dot and the one with a non-numeric id also stay.
  for (const std::string& name : {std::string(".a.pas.2147483646-0.tmp"), std::string(".Zarvo32.ini.2147483645-3.tmp"),
                                  alive, std::string(".c.pas.1-0.tmp"), std::string(".notes.tmp"),
                                  std::string("d.pas.2147483646-0.tmp"), std::string(".e.pas.x-0.tmp")})
    folder.Write(name, "partial");
  ASSERT_TRUE(WriteFileAtomically(folder.File("a.pas"), "whole"));
  EXPECT_EQ(NamesIn(folder.Path()),
            (TNames{alive, ".c.pas.1-0.tmp", ".e.pas.x-0.tmp", ".notes.tmp", "a.pas", "d.pas.2147483646-0.tmp"}));
}

TEST(AtomicFileTest, CreatesAMissingFile) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder.File("new.ini"), "x"));
  EXPECT_EQ(folder.Read("new.ini"), "x");
  // The result compares equal to the text and tests false on failure.
  EXPECT_EQ(ReadWholeFile(folder.File("new.ini")), "x");
}

TEST(AtomicFileTest, WritesThroughASymbolicLinkAndKeepsTheLink) {
  TempFolder folder;
  fs::create_directory(folder.File("real"));
  folder.Write("real/target.ini", "old");
  fs::create_symlink("real/target.ini", folder.File("link.ini"));
  // Both links are relative; the write must follow both, leave each a link and put no temporary
  // beside them.
  fs::create_symlink("link.ini", folder.File("link2.ini"));  // a chain of two
  ASSERT_TRUE(WriteFileAtomically(folder.File("link2.ini"), "new"));
  EXPECT_TRUE(fs::is_symlink(folder.File("link.ini")));
  EXPECT_TRUE(fs::is_symlink(folder.File("link2.ini")));
  EXPECT_EQ(folder.Read("real/target.ini"), "new");
  EXPECT_EQ(NamesIn(folder.Path()), (TNames{"link.ini", "link2.ini", "real"}));
}

TEST(AtomicFileTest, RefusesWhatCannotBeWritten) {
  TempFolder folder;
  fs::create_directory(folder.File("dir.ini"));
  // A link to itself, so following it never reaches a file.
  fs::create_symlink("loop.ini", folder.File("loop.ini"));
  // A missing parent, a directory and a link loop are each refused, and nothing new is created.
  EXPECT_FALSE(WriteFileAtomically(folder.File("missing/a.ini"), "x"));
  EXPECT_FALSE(WriteFileAtomically(folder.File("dir.ini"), "x"));
  EXPECT_FALSE(WriteFileAtomically(folder.File("loop.ini"), "x"));
  EXPECT_EQ(NamesIn(folder.Path()), (TNames{"dir.ini", "loop.ini"}));
  EXPECT_FALSE(ReadWholeFile(folder.File("missing.ini")));
  EXPECT_FALSE(ReadWholeFile(folder.File("dir.ini")));
  mkfifo(folder.File("pipe.ini").c_str(), 0644);
  EXPECT_FALSE(ReadWholeFile(folder.File("pipe.ini")));  // at once, not waiting for a writer
}

TEST(AtomicFileTest, AFailedWriteLeavesTheOldFileWhole) {
  // A file size limit makes the write fail halfway, as a full disk would; it stops root too.
  TempFolder folder;
  folder.Write("a.ini", "old");
  // Saves the limit and the SIGXFSZ handler; ignoring the signal makes writing past the limit fail
  // the call instead of ending the process.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = saved;
  // 1024 bytes, a quarter of the 4096 written.
  limit.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &limit);
  const bool written = WriteFileAtomically(folder.File("a.ini"), std::string(4096, 'x'));
  // Both are restored right after the call, before anything else writes.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedSignal);
  EXPECT_FALSE(written);
  EXPECT_EQ(folder.Read("a.ini"), "old");
  EXPECT_EQ(NamesIn(folder.Path()), TNames{"a.ini"});
}

TEST(AtomicFileTest, ReadOnlyFileOrFolderIsLeftUntouched) {
  TempFolder folder;
  const std::string file = folder.File("a.ini");
  folder.Write("a.ini", "old");
  const testing::TUnprivileged user({folder.Path()});
  // The permission checks below go ahead only once user reports Ok().
  ASSERT_TRUE(user.Ok());
  // A read-only file is refused even though its folder is writable.
  chmod(file.c_str(), 0444);
  EXPECT_FALSE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(folder.Read("a.ini"), "old");

  chmod(file.c_str(), 0644);
  // A folder without write permission refuses both replacing a.ini and creating b.ini.
  chmod(folder.Path().c_str(), 0555);
  EXPECT_FALSE(WriteFileAtomically(file, "new"));
  EXPECT_FALSE(WriteFileAtomically(folder.File("b.ini"), "new"));
  // Write permission is given back before the remaining checks.
  chmod(folder.Path().c_str(), 0755);
  EXPECT_EQ(folder.Read("a.ini"), "old");
  EXPECT_EQ(NamesIn(folder.Path()), TNames{"a.ini"});
}

}  // namespace
}  // namespace zarvo
