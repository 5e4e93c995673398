// The search in files: the records and rows of matches, the walk of a folder tree, and the
// files that are missing or unreadable.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "core/search/FileSearch.h"
#include "core/search/FolderWalk.h"
#include "support/Privileges.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {
namespace fs = std::filesystem;
using testing::TempFolder;

TSearchOptions WholeWords() {
  TSearchOptions options;
  options.wholeWords = true;
  return options;
}

TFileSearchRequest Request(const std::string& findText, const TSearchOptions& options, TSearchWhere where) {
  TFileSearchRequest request;
  request.findText = findText;
  request.options = options;
  request.where = where;
  return request;
}

// Runs a search with a fresh control that asks for no stop.
TFileSearchResult Search(TFileSearchRequest request) {
  TSearchControl control;
  return SearchInFiles(request, control);
}

// Gives "file:line" for each hit with the bare file name; lines count from 0.
std::vector<std::string> NamesOf(const std::vector<TSrchRec>& hits) {
  std::vector<std::string> names;
  for (const TSrchRec& hit : hits)
    names.push_back(fs::path(hit.fName).filename().string() + ":" + std::to_string(hit.Line));
  return names;
}

TEST(SearchHits, RecordsTheMatchAndItsRow) {
  TTextMatcher matcher("x", {});
  std::vector<TSrchRec> hits;
  const std::string text = "program main;\r\n" + std::string(10, '\n') + "   x := 1;\r\n\tfoo(ax);";
  EXPECT_FALSE(CollectHits(text, "/p/main.pas", matcher, hits));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].Line, 11);
  // Column is the byte offset in the raw line and Col the offset in Text, which loses the leading
  // blanks and the CR. The tab before "foo" gives 6 against 5.
  EXPECT_EQ(hits[0].Column, 3);
  EXPECT_EQ(hits[0].Col, 0);
  EXPECT_EQ(hits[0].Length, 1);
  EXPECT_EQ(hits[0].Text, "x := 1;");
  // A row shows the file name without its folder and the line number right-aligned in six places;
  // SearchRowMatchStart gives the match's offset within that row.
  EXPECT_EQ(SearchRowText(hits[0]), "main.pas (    11): x := 1;");
  EXPECT_EQ(SearchRowText(hits[0]).substr(SearchRowMatchStart(hits[0]), 1), "x");
  EXPECT_EQ(hits[1].Line, 12);
  EXPECT_EQ(hits[1].Column, 6);
  EXPECT_EQ(hits[1].Col, 5);
  EXPECT_EQ(SearchRowText(hits[1]), "main.pas (    12): foo(ax);");
}

TEST(SearchHits, TheBoldSpanIsTheMatchAndEndsWithItsLine) {
  TSearchOptions regex;
  regex.regularExpressions = true;
  TTextMatcher matcher("b[a-z]*\\s+c", regex);
  std::vector<TSrchRec> hits;
  CollectHits("  a bbb\n  c\n", "f.pas", matcher, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Length, 3);  // "bbb", not the line break and the "c" behind it
  EXPECT_EQ(SearchRowText(hits[0]).substr(SearchRowMatchStart(hits[0]), 3), "bbb");
}

TEST(FileSearch, StopsAtTheListsLimitAndSaysSo) {
  TempFolder folder;
  // One line of 600 hits in a.pas and 401 in b.pas fill the 1001-entry list exactly.
  folder.Write("a.pas", std::string(600, 'x') + "\n");
  folder.Write("b.pas", std::string(401, 'x') + "\n");
  folder.Write("c.pas", "x\n");
  TFileSearchRequest request = Request("x", {}, TSearchWhere::Folders);
  request.folder = folder.Root();
  const TFileSearchResult exactly = [&] {
    fs::remove(folder.File("c.pas"));
    return Search(request);
  }();
  // With exactly 1001 hits nothing is lost, so truncated stays false.
  EXPECT_EQ(exactly.hits.size(), 1001u);
  EXPECT_FALSE(exactly.truncated);
  folder.Write("c.pas", "x\n");
  const TFileSearchResult more = Search(request);
  EXPECT_EQ(more.hits.size(), 1001u);
  // The extra hit in c.pas is dropped and truncated is set; the list still holds 1001 entries and
  // ends in b.pas.
  EXPECT_TRUE(more.truncated);
  EXPECT_EQ(more.hits.back().fName, folder.File("b.pas"));
}

TEST(FileSearch, PassesOverMissingFilesAndCountsThem) {
  TempFolder folder;
  folder.Write("one.pas", "uses two;\n");
  folder.Write("three.pas", "two := 2;\n");
  TFileSearchRequest request = Request("two", WholeWords(), TSearchWhere::ProjectFiles);
  request.files = {folder.File("one.pas"), folder.File("gone.pas"), folder.File("three.pas")};
  const TFileSearchResult result = Search(request);
  EXPECT_EQ(NamesOf(result.hits), (std::vector<std::string>{"one.pas:0", "three.pas:0"}));
  // The missing file counts as skipped and not as searched.
  EXPECT_EQ(result.filesSkipped, 1);
  EXPECT_EQ(result.filesSearched, 2);
}

TEST(FileSearch, PassesOverUnreadableFilesAndFolders) {
  TempFolder folder;
  fs::create_directories(folder.File("sub/locked"));
  folder.Write("a.pas", "hit\n");
  folder.Write("sub/secret.pas", "hit\n");
  folder.Write("sub/z.inc", "hit\n");
  folder.Write("sub/locked/c.pas", "hit\n");
  // Mode 0 makes the file and the folder unreadable; each counts as one skip, and c.pas inside the
  // locked folder is never reached.
  chmod(folder.File("sub/secret.pas").c_str(), 0);
  chmod(folder.File("sub/locked").c_str(), 0);
  TFileSearchRequest request = Request("hit", {}, TSearchWhere::Folders);
  request.folder = folder.Root();
  request.includeSubDirs = true;
  TFileSearchResult result;
  {
    // The unprivileged user lasts only for the search, and the checks run after the scope ends.
    testing::TUnprivileged user({folder.Root()});
    ASSERT_TRUE(user.Ok());
    result = Search(request);
  }
  EXPECT_EQ(NamesOf(result.hits), (std::vector<std::string>{"a.pas:0", "z.inc:0"}));
  EXPECT_EQ(result.filesSkipped, 2);
}

TEST(FolderWalk, TakesSourcesOnlyAndHonoursAMask) {
  TempFolder folder;
  fs::create_directories(folder.File("sub/deeper"));
  for (const char* name :
       {"main.pas", "LIB.PAS", "defs.Inc", "main.asm", "notes.txt", "pas", "sub/unit.pas", "sub/deeper/x.inc"})
    folder.Write(name, "");
  const auto names = [](const TFolderFiles& listed) {
    std::vector<std::string> out;
    for (const std::string& file : listed.files) out.push_back(fs::path(file).filename().string());
    return out;
  };
  using Names = std::vector<std::string>;
  // Only .pas and .inc files, in any case, are listed, sorted by byte value so upper case comes
  // first; a file named "pas" with no extension is left out.
  EXPECT_EQ(names(ListSourceFiles(folder.Root(), false)), (Names{"LIB.PAS", "defs.Inc", "main.pas"}));
  // With subfolders, a folder's own files come before those of its subfolders, so unit.pas
  // precedes x.inc.
  EXPECT_EQ(names(ListSourceFiles(folder.Root(), true)),
            (Names{"LIB.PAS", "defs.Inc", "main.pas", "unit.pas", "x.inc"}));
  // A last path part with wildcards acts as a mask in every subfolder; "*.*" still yields only
  // source files and "*.txt" yields nothing.
  EXPECT_EQ(names(ListSourceFiles(folder.File("*.inc"), true)), (Names{"defs.Inc", "x.inc"}));
  EXPECT_EQ(names(ListSourceFiles(folder.File("*.*"), false)), (Names{"LIB.PAS", "defs.Inc", "main.pas"}));
  EXPECT_EQ(names(ListSourceFiles(folder.File("*.txt"), false)), Names{});
  // A folder that does not exist is flagged rather than just giving an empty list.
  EXPECT_TRUE(ListSourceFiles(folder.File("nowhere"), true).folderMissing);
}

TEST(FolderWalk, FollowsALinkBackUpTheTreeOnce) {
  TempFolder folder;
  fs::create_directories(folder.File("a/b"));
  folder.Write("a/b/deep.pas", "");
  // "up" loops back to the root and "again" is a second route into a; the walk still ends, and
  // deep.pas is listed once.
  fs::create_directory_symlink(folder.Root(), folder.File("a/b/up"));
  fs::create_directory_symlink(folder.File("a"), folder.File("again"));
  const TFolderFiles listed = ListSourceFiles(folder.Root(), true);
  EXPECT_EQ(listed.files, std::vector<std::string>{folder.File("a/b/deep.pas")});
}

TEST(MatchesMask, MatchesStarsAndQuestionMarks) {
  struct {
    const char* name;
    const char* mask;
    bool matches;
  } cases[] = {{"main.pas", "*.pas", true},      {"MAIN.PAS", "m*.pas", true}, {"main.pas", "*.inc", false},
               {"a.pas", "?.pas", true},         {"ab.pas", "?.pas", false},   {"main.pas", "*", true},
               {"main.pas.bak", "*.pas", false}, {"x.pas", "*.*", true},       {"aXbXc", "*X*X*", true}};
  // Masks ignore case and must cover the whole name, so "main.pas.bak" fails "*.pas", and "?"
  // takes exactly one character.
  for (const auto& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

TEST(FileSearch, SearchesOpenPagesAsTheyAreButNoListings) {
  TFileSearchRequest request = Request("led", {}, TSearchWhere::OpenFiles);
  request.pages = {{"/p/main.pas", "unsaved led\n"}, {"/p/main.asm", "led\n"}, {"/p/main.LST", "led\n"}};
  const TFileSearchResult result = Search(request);
  // Open pages are searched in their unsaved text, and only the .pas page gives a hit, not the
  // .asm or .LST pages.
  EXPECT_EQ(NamesOf(result.hits), std::vector<std::string>{"main.pas:0"});
}

TEST(FileSearch, StopsWhenAskedAndReportsABrokenPattern) {
  TFileSearchRequest request = Request("a", {}, TSearchWhere::OpenFiles);
  request.pages = {{"1.pas", "a"}, {"2.pas", "a"}};
  TSearchControl control;
  control.stop = true;
  // A stop asked for beforehand ends the search before any page is searched.
  const TFileSearchResult stopped = SearchInFiles(request, control);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_TRUE(stopped.hits.empty());
  request.findText = "(";
  request.options.regularExpressions = true;
  // A regex that does not compile is reported in patternError instead of giving hits.
  EXPECT_FALSE(Search(request).patternError.empty());
}

}  // namespace
}  // namespace zarvo
