/*
 * Checks how a project file stores its open editor pages, the time spent on the project and its
 * path markers. WriteProjectPages fills a TIniBatch that TIniEditor::Apply writes.
 * ReadProjectPages reads pages back with paths resolved against the project folder. Time values
 * are day counts with a fractional time of day. TScopedTimeZone lets Now be compared with UTC
 * under fixed time zones.
 */
#include "core/projects/ProjectFile.h"

#include <cstdlib>
#include <ctime>
#include <optional>

#include <gtest/gtest.h>

#include "core/common/Paths.h"
#include "core/projects/DateTimes.h"
#include "core/projects/ProjectPaths.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

// Same setup as in the other project tests: an editor on demo.ppro in the given temporary folder.
TIniEditor ProjectAt(const testing::TempFolder& folder) {
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(folder.File("demo.ppro"));
  return ini;
}

TEST(ProjectFile, FortyOpenFilesReopenOnlyTheFirstThirtyThree) {
  testing::TempFolder folder;
  TIniEditor project = ProjectAt(folder);
  std::vector<TProjectPage> pages;
  // Each page i has topLine i and caretY i + 1, so the last page read back, 33, shows 33 and 34.
  for (int i = 1; i <= 40; ++i) pages.push_back({folder.File("u" + std::to_string(i) + ".pas"), i, i + 1, false, {}});
  TIniBatch batch;
  WriteProjectPages(batch, pages, folder.File("u2.pas"), folder.Path());
  project.Apply(batch);

  TStringList entries;
  project.ReadSection(kFilesSection, entries);
  // 40 pages × 4 keys + 1 = 161 entries, although only 33 pages come back when read.
  EXPECT_EQ(entries.size(), 161u);  // four keys per page and "File"
  EXPECT_EQ(project.ReadStr(kFilesSection, "File", ""), "u2.pas");
  EXPECT_EQ(project.ReadStr(kFilesSection, "File7", ""), "u7.pas");

  const auto reopened = ReadProjectPages(project, folder.Path());
  ASSERT_EQ(reopened.size(), 33u);
  EXPECT_EQ(reopened.front().file, folder.File("u1.pas"));
  EXPECT_EQ(reopened.back().file, folder.File("u33.pas"));
  EXPECT_EQ(reopened.back().topLine, 33);
  EXPECT_EQ(reopened.back().caretY, 34);
}

TEST(ProjectFile, BookmarksAndReadOnlyRoundTripAndPositionZeroIsDropped) {
  testing::TempFolder folder;
  TIniEditor project = ProjectAt(folder);
  // Bookmark {0, 0} has position zero and is dropped on the round trip, leaving {3, 120} first.
  // lib.pas lies outside the project folder and is stored as a full path.
  std::vector<TProjectPage> pages = {
      {folder.File("main.pas"), 5, 9, true, {{0, 0}, {3, 120}, {9, 7}}},
      {"/elsewhere/lib.pas", 1, 1, false, {}},
  };
  TIniBatch batch;
  WriteProjectPages(batch, pages, "", folder.Path());
  project.Apply(batch);
  EXPECT_EQ(project.ReadStr(kFilesSection, "File2", ""), "/elsewhere/lib.pas");
  EXPECT_EQ(project.ReadStr(kFilesSection, "File", "x"), "");

  const auto more = ReadProjectPages(project, folder.Path());
  ASSERT_EQ(more.size(), 2u);
  EXPECT_TRUE(more[0].readOnly);
  ASSERT_EQ(more[0].bookmarks.size(), 2u);
  EXPECT_EQ(more[0].bookmarks[0].number, 3);
  EXPECT_EQ(more[0].bookmarks[0].position, 120);
  EXPECT_EQ(more[1].file, "/elsewhere/lib.pas");
  // Returns main.pas here, where the stored active file is empty.
  EXPECT_EQ(ActiveProjectFile(project, folder.Path(), folder.File("main.pas")), folder.File("main.pas"));
}

TEST(ProjectFile, WorkingTimeAddsTheSession) {
  // 30 minutes is 30 / 1440 ≈ 0.0208 of a day, added to the 0.5 already counted: ≈ 0.5208.
  EXPECT_NEAR(AccountAfterSession(0.5, 1000.0, 1000.0 + 30.0 / 1440.0), 0.5208, 0.0001);
  // Days are shown as hours: 1.5 × 24 = 36.00h.
  EXPECT_EQ(FormatAccountHours(1.5), "36.00h");
  EXPECT_EQ(FormatAccountHours(0), "0.00h");
  // The fraction is the time of day: .5 gives 12:00:00 and .25 gives 06:00:00.
  EXPECT_EQ(FormatDateTime(45000.5), "15.03.23 12:00:00");
  EXPECT_EQ(FormatDateTime(2.25), "01.01.00 06:00:00");
  EXPECT_EQ(FormatDateTime(0), "30.12.99 00:00:00");
  EXPECT_GT(Now(), 45000.0);
}

// Puts the process in a time zone for the life of the object, then restores the old one.
class TScopedTimeZone {
 public:
  // tzset makes the C library reread TZ, so the new zone takes effect at once.
  explicit TScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  // TZ is unset again if it was unset before, rather than left empty.
  ~TScopedTimeZone() {
    old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  // Holds no value when TZ was unset at construction.
  std::optional<std::string> old_;
};

TEST(ProjectFile, NowIsTheLocalClock) {
  const struct {
    const char* zone;  // POSIX form: the offset is the one to add to local time to get UTC
    double hoursAheadOfUtc;
  } cases[] = {{"UTC0", 0}, {"<+0530>-5:30", 5.5}, {"<-08>8", -8}, {"<+14>-14", 14}};
  for (const auto& c : cases) {
    TScopedTimeZone zone(c.zone);
    // std::time seconds divided by 86400 give days, placed on Now's day scale by the fixed offset.
    // The tolerance is two seconds expressed in days.
    const double utc = 25569.0 + static_cast<double>(std::time(nullptr)) / 86400.0;
    EXPECT_NEAR(Now() - utc, c.hoursAheadOfUtc / 24.0, 2.0 / 86400.0) << c.zone;
  }
}

TEST(ProjectPaths, MarkersSamplesAndRelativePaths) {
  // The "{$i}\" marker gives way to the home folder. The rest keeps its backslashes, relative
  // paths join the home folder, and absolute paths of either form stay.
  EXPECT_EQ(ResolveHomeRelative("{$i}\\samples\\blinky\\blinky.ppro", "/opt/zarvo/"),
            "/opt/zarvo/samples\\blinky\\blinky.ppro");
  EXPECT_EQ(ResolveHomeRelative("projects/x.ppro", "/opt/zarvo/"), "/opt/zarvo/projects/x.ppro");
  EXPECT_EQ(ResolveHomeRelative("C:\\work\\x.ppro", "/opt/zarvo/"), "C:\\work\\x.ppro");
  EXPECT_EQ(ResolveHomeRelative("/home/ann/x.ppro", "/opt/zarvo/"), "/home/ann/x.ppro");
  // The first 15 characters after the marker give way to the samples folder.
  EXPECT_EQ(ResolveSamplePath("{$i}\\BRISKO\\DEMOS\\12\\blinky.ppro", "", "/opt/zarvo/"),
            "/opt/zarvo/BRISKO\\DEMOS\\12\\blinky.ppro");
  // "BRISKO\DEMOS\12" is those 15 characters, so the backslash before blinky.ppro stays after the
  // samples folder. With no samples folder given, the home folder takes its place.
  EXPECT_EQ(ResolveSamplePath("{$i}\\BRISKO\\DEMOS\\12\\blinky.ppro", "/srv/demos/", "/opt/zarvo/"),
            "/srv/demos/\\blinky.ppro");
  // Unlike ListRelativePath, a file outside the project folder keeps its full path instead of
  // gaining "../".
  EXPECT_EQ(RelativeProjectPath("/p/demo/src/a.pas", "/p/demo/"), "src/a.pas");
  EXPECT_EQ(RelativeProjectPath("/p/other/a.pas", "/p/demo/"), "/p/other/a.pas");
  EXPECT_EQ(ExpandProjectPath("src/a.pas", "/p/demo"), "/p/demo/src/a.pas");
  // Folder names match with case ignored and either separator, but "demo" is not "demos".
  EXPECT_TRUE(IsExampleProjectPath("/opt/Brisko/Demos/x.ppro"));
  EXPECT_TRUE(IsExampleProjectPath("C:\\brisko\\demos\\x.ppro"));
  EXPECT_FALSE(IsExampleProjectPath("/opt/brisko/demo/x.ppro"));
}

}  // namespace
}  // namespace zarvo
