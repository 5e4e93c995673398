/*
 * Tests TMessageList. TakePlace hands out places in order, Record fills them, Finish closes a
 * check, and Reset empties the list while leaving the compiler-error flag and the filters as they
 * were.
 */
#include "core/toolchain/MessageList.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Places come out as 0 to kPlaces-1. Once all are taken, TakePlace keeps returning -1. Current
// stays on the last recorded place, so the text shown is "row 16".
TEST(MessageListTest, SeventeenPlacesThenTheListIsFull) {
  TMessageList list;
  list.Reset();
  for (int i = 0; i < TMessageList::kPlaces; ++i) {
    const int place = list.TakePlace();
    ASSERT_EQ(place, i);
    list.Record(place, "f" + std::to_string(i) + ".pas", i + 1, 2, "row " + std::to_string(i));
  }
  EXPECT_EQ(list.TakePlace(), -1);
  EXPECT_EQ(list.TakePlace(), -1);
  EXPECT_EQ(list.Current(), TMessageList::kPlaces - 1);
  EXPECT_EQ(list.ShownText(), "row 16");
  ASSERT_NE(list.Place(16), nullptr);
  // ErrNum holds the place number, 16, not the value i + 1 (17) that was passed to Record.
  EXPECT_EQ(list.Place(16)->ErrNum, 16);
  // Place answers only for 0 to kPlaces-1 and gives nullptr outside that range.
  EXPECT_EQ(list.Place(TMessageList::kPlaces), nullptr);
  EXPECT_EQ(list.Place(-1), nullptr);
}

// With two recorded messages, LastMessage is 1, the highest place. Finish(false) leaves the
// compiler error unset and Finish(true) sets it.
TEST(MessageListTest, FinishingKeepsTheLastMessageAndOnlyAnErrorCheckMarksACompilerError) {
  TMessageList list;
  list.Reset();
  list.Record(list.TakePlace(), "a.pas", 3, 1, "a");
  list.Record(list.TakePlace(), "b.pas", 4, 1, "b");
  list.Finish(false);
  EXPECT_EQ(list.LastMessage(), 1);
  EXPECT_FALSE(list.CompError());
  list.Finish(true);
  EXPECT_TRUE(list.CompError());
  // A new check starts from nothing but the compiler error stays until cleared.
  list.Reset();
  // Reset puts Current, LastMessage and Warnings back to -1 and empties the file names of the
  // places.
  EXPECT_EQ(list.Current(), -1);
  EXPECT_EQ(list.LastMessage(), -1);
  EXPECT_EQ(list.Warnings(), -1);
  EXPECT_TRUE(list.Place(0)->fName.empty());
  EXPECT_TRUE(list.CompError());
  list.ClearCompError();
  EXPECT_FALSE(list.CompError());
}

TEST(MessageListTest, SelectingAPlaceWithoutAFileChangesNothing) {
  TMessageList list;
  list.Reset();
  list.Record(list.TakePlace(), "", 0, 0, "precompiled unit");
  list.Record(list.TakePlace(), "a.pas", 7, 3, "in a");
  // Place 0 has no file name, so selecting it fails and Current stays at the last recorded place.
  // Indices past either end of the list fail in the same way.
  EXPECT_FALSE(list.Select(0, "precompiled unit"));
  EXPECT_EQ(list.Current(), 1);
  EXPECT_TRUE(list.Select(1, "in a"));
  EXPECT_FALSE(list.Select(5, "nothing there"));
  EXPECT_FALSE(list.Select(-1, "before the list"));
  EXPECT_EQ(list.Current(), 1);
  EXPECT_EQ(list.ShownText(), "in a");
}

// Warnings starts at -1 after Reset, so two CountWarning calls give 1. Filters set before Reset
// are kept.
TEST(MessageListTest, WarningsCountFromMinusOneAndFiltersSurviveAReset) {
  TMessageList list;
  list.SetAllFilters(true);
  list.Reset();
  EXPECT_TRUE(list.AnyFilter());
  list.CountWarning();
  list.CountWarning();
  EXPECT_EQ(list.Warnings(), 1);
  list.Filters.ShowUnused = list.Filters.ShowUnusedP = false;
  // Other filters are still set, so clearing these two leaves AnyFilter true.
  EXPECT_TRUE(list.AnyFilter());
  list.SetAllFilters(false);
  EXPECT_FALSE(list.AnyFilter());
}

}  // namespace
}  // namespace zarvo
