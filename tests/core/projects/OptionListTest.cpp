/*
 * Checks TOptionList, an editable list of option strings with a typed field. Show loads the stored
 * items, SetField sets the field, and Add, Delete and PutFieldFirst change the items according to
 * the field. The list's TItemMatch mode decides which items count as equal, and a capacity can
 * limit its size.
 */
#include "core/projects/OptionList.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

using TItems = std::vector<std::string>;

// One row of the parameterised Add test: items shown first, the field typed, the expected outcome
// and the items afterwards.
struct TAddCase {
  const char* name;
  TItemMatch match;
  std::size_t capacity;
  TItems items;
  std::string field;
  TAddOutcome outcome;
  TItems after;
};

// Makes gtest print only the case's name when it reports a failing parameter.
void PrintTo(const TAddCase& c, std::ostream* out) { *out << c.name; }

// The duplicate check comes before the capacity check, as the last row shows. Items were still
// added in the rows with capacity 0.
const TAddCase kAddCases[] = {
    {"NewSymbol", TItemMatch::IgnoreCase, 0, {"A"}, "B", TAddOutcome::Added, {"A", "B"}},
    {"EmptyField", TItemMatch::IgnoreCase, 0, {"A"}, "", TAddOutcome::EmptyField, {"A"}},
    {"SymbolInOtherLetterCase", TItemMatch::IgnoreCase, 0, {"DEBUG"}, "debug", TAddOutcome::AlreadyListed, {"DEBUG"}},
#ifdef _WIN32
    {"FolderInOtherLetterCase",
     TItemMatch::FileSystem,
     0,
     {"C:\\Lib\\"},
     "c:\\lib\\",
     TAddOutcome::AlreadyListed,
     {"C:\\Lib\\"}},
#else
    // Two folders that differ in letter case are two folders here.
    {"FolderInOtherLetterCase",
     TItemMatch::FileSystem,
     0,
     {"/p/Lib/"},
     "/p/lib/",
     TAddOutcome::Added,
     {"/p/Lib/", "/p/lib/"}},
#endif
    {"SameFolder", TItemMatch::FileSystem, 0, {"/p/lib/"}, "/p/lib/", TAddOutcome::AlreadyListed, {"/p/lib/"}},
    {"FullList", TItemMatch::FileSystem, 2, {"/a/", "/b/"}, "/c/", TAddOutcome::ListFull, {"/a/", "/b/"}},
    {"FullListRefusesAListedItemAsListed",
     TItemMatch::FileSystem,
     2,
     {"/a/", "/b/"},
     "/a/",
     TAddOutcome::AlreadyListed,
     {"/a/", "/b/"}},
};

// Runs the same Add check once for each row of kAddCases.
class OptionListAdd : public ::testing::TestWithParam<TAddCase> {};

TEST_P(OptionListAdd, AppendsOnlyANewNonEmptyFieldWhileThereIsRoom) {
  const TAddCase& c = GetParam();
  TOptionList list(c.match, c.capacity);
  list.Show(c.items);
  list.SetField(c.field);
  EXPECT_EQ(list.Add(), c.outcome);
  EXPECT_EQ(list.Items(), c.after);
  EXPECT_EQ(list.Field(), c.field);  // the field keeps what was typed
}

// Each row's name becomes its test's suffix, so a failure names its case.
INSTANTIATE_TEST_SUITE_P(Table, OptionListAdd, ::testing::ValuesIn(kAddCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Case is ignored, so "B" removes "b" at index 1 and leaves the later "B". The field empties even
// when nothing matched.
TEST(OptionList, DeleteRemovesTheFirstEqualItemAndEmptiesTheField) {
  TOptionList list(TItemMatch::IgnoreCase);
  list.Show({"A", "b", "B"});
  list.SetField("B");
  list.Delete();
  EXPECT_EQ(list.Items(), (TItems{"A", "B"}));
  EXPECT_EQ(list.Field(), "");
  list.SetField("missing");
  list.Delete();
  EXPECT_EQ(list.Items(), (TItems{"A", "B"}));
  EXPECT_EQ(list.Field(), "");
}

// The field takes the stored first item, so an empty first item leaves the field empty as well as
// being hidden; an empty item further on stays shown.
TEST(OptionList, ShowingDropsAnEmptyFirstItem) {
  struct TCase {
    TItems stored;
    TItems shown;
    std::string field;
  };
  for (const auto& [stored, shown, field] :
       std::vector<TCase>{{{"", "A", "B"}, {"A", "B"}, ""}, {{"A", ""}, {"A", ""}, "A"}, {{}, {}, ""}}) {
    TOptionList list(TItemMatch::IgnoreCase);
    list.Show(stored);
    EXPECT_EQ(list.Items(), shown);
    EXPECT_EQ(list.Field(), field);
  }
}

// An equal item, with case ignored, is replaced by the field's spelling at the front ("b"
// displaces "B"), and a new or empty field is inserted.
TEST(OptionList, TheFieldGoesFirstAlsoWhenEmpty) {
  struct TCase {
    TItems items;
    std::string field;
    TItems after;
  };
  for (const auto& [items, field, after] :
       std::vector<TCase>{{{"A", "B"}, "b", {"b", "A"}}, {{"A", "B"}, "C", {"C", "A", "B"}}, {{"A"}, "", {"", "A"}}}) {
    TOptionList list(TItemMatch::IgnoreCase);
    list.Show(items);
    list.SetField(field);
    list.PutFieldFirst();
    EXPECT_EQ(list.Items(), after);
  }
}

}  // namespace
}  // namespace zarvo
