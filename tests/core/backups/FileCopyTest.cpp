#include "core/backups/FileCopy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/Privileges.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {
namespace fs = std::filesystem;

// What a copy leaves in the folder: every name in it, so a temporary file left behind shows.
std::size_t Entries(const testing::TempFolder& folder, const std::string& sub) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder.File(sub)), fs::directory_iterator()));
}

TEST(FileCopy, ReplacesWholeOrNotAtAll) {
  testing::TempFolder folder;
  fs::create_directories(folder.File("t"));
  folder.Write("src.pas", "new text");
  folder.Write("t/real.pas", "old");
  fs::create_symlink(folder.File("t/real.pas"), folder.File("t/link.pas"));

  EXPECT_TRUE(CopyFileSafely(folder.File("src.pas"), folder.File("t/deep/er/a.pas")));  // folders made
  EXPECT_EQ(folder.Read("t/deep/er/a.pas"), "new text");
  EXPECT_TRUE(CopyFileSafely(folder.File("src.pas"), folder.File("t/link.pas")));
  EXPECT_TRUE(fs::is_symlink(folder.File("t/link.pas")));  // the link stays, its file is replaced
  EXPECT_EQ(folder.Read("t/real.pas"), "new text");
  EXPECT_FALSE(CopyFileSafely(folder.File("missing.pas"), folder.File("t/real.pas")));
  EXPECT_EQ(folder.Read("t/real.pas"), "new text");
  EXPECT_EQ(Entries(folder, "t"), 3u);  // deep, real.pas, link.pas: no temporary file

  const testing::TUnprivileged user({folder.Path()});
  ASSERT_TRUE(user.Ok());
  fs::permissions(folder.File("t/real.pas"), fs::perms::owner_read);
  folder.Write("src.pas", "lost?");
  EXPECT_FALSE(CopyFileSafely(folder.File("src.pas"), folder.File("t/real.pas")));  // a read-only file stays
  fs::permissions(folder.File("t/real.pas"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(folder.Read("t/real.pas"), "new text");
  EXPECT_EQ(Entries(folder, "t"), 3u);
}

}  // namespace
}  // namespace zarvo
