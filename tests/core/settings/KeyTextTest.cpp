/*
 * Checks the two conversions between shortcut texts and TShortCut values. A TShortCut is a mask of
 * scShift, scCtrl and scAlt or'ed with a key code. The tests cover exact round trips for texts as
 * stored, reading that accepts prefixes in any order and case, and texts or values that have no
 * counterpart.
 */
#include "core/settings/KeyText.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Texts as older macro files hold them, with the combination they stand for.
TEST(KeyText, NamesOfStoredFilesReadAndWriteBack) {
  // Each row is checked in both directions, so the written text must equal the stored text
  // exactly. That includes the Shift+Ctrl+Alt order of the prefixes and short key names such as
  // BkSp, PgDn and Ins.
  const struct {
    const char* text;
    TShortCut shortCut;
  } cases[] = {
      {"BkSp", 0x08},
      {"Ctrl+PgDn", scCtrl | 0x22},
      {"Shift+Ctrl+Alt+F12", scShift | scCtrl | scAlt | 0x7B},
      {"Alt+Ins", scAlt | 0x2D},
      {"Ctrl+Del", scCtrl | 0x2E},
      {"Shift+Enter", scShift | 0x0D},
      {"Ctrl+Space", scCtrl | 0x20},
      {"Alt+Esc", scAlt | 0x1B},
      {"Ctrl+7", scCtrl | '7'},
      {"Shift+Ctrl+Q", scShift | scCtrl | 'Q'},
      {"Ctrl+,", scCtrl | 0xBC},
      {"Ctrl+\\", scCtrl | 0xDC},
      {"F24", 0x87},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToShortCut(c.text), c.shortCut) << c.text;
    EXPECT_EQ(ShortCutToText(c.shortCut), c.text) << c.text;
  }
}

TEST(KeyText, ReadingTakesPrefixesInAnyOrderAndCase) {
  EXPECT_EQ(TextToShortCut("Ctrl+Shift+B"), scShift | scCtrl | 'B');
  // Reading accepted Ctrl before Shift, but writing puts Shift first, so this text does not come
  // back unchanged.
  EXPECT_EQ(ShortCutToText(scShift | scCtrl | 'B'), "Shift+Ctrl+B");
  EXPECT_EQ(TextToShortCut("alt+ctrl+pgup"), scAlt | scCtrl | 0x21);
  // Lower-case letters and prefixes are read as upper case, so "ctrl+a" gives the code of 'A'.
  EXPECT_EQ(TextToShortCut("ctrl+a"), scCtrl | 'A');
}

TEST(KeyText, TextsThatAreNoCombinationGiveNone) {
  // Each of these gives 0, the value that also means no combination: an empty text, a bare prefix,
  // an unknown prefix or key name, F25, a two-letter key, and the long name Insert where the
  // stored name is Ins.
  for (const char* text : {"", "Ctrl+", "Shift+Ctrl+", "Hyper+A", "Ctrl+Foo", "F25", "Ctrl+AB", "Insert"})
    EXPECT_EQ(TextToShortCut(text), 0) << text;
  // A key without a name has no text, whatever its modifiers.
  EXPECT_EQ(ShortCutToText(0), "");
  EXPECT_EQ(ShortCutToText(scCtrl | 0x07), "");
}

}  // namespace
}  // namespace zarvo
