/*
 * Exercises TLexerLibrary, which holds per-language token styles and key bindings, tracks whether
 * the user changed them, and saves and loads them as a sectioned text file. The tests cover a save
 * and load round trip, parse errors that name the offending line, and commands registered by the
 * IDE that must not count as edits.
 */
#include "core/editor/LexerLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/TempFolder.h"

namespace zarvo {
namespace {

TEST(LexerLibrary, SavedLibraryLoadsBackTheSame) {
  testing::TempFolder folder;
  TLexerLibrary library;
  // The checks on the second style show that its fourth field is the background and that its first
  // and third flags are bold and underline.
  library.SetStyle({"Pascal", "Comment", 0x800000, -1, false, true, false});
  library.SetStyle({"Asm", "Label", 0x0000FF, 0xFFFFFF, true, false, true});
  library.SetKeyBinding({888, "Ctrl+D", "Beautifier", "Tools"});
  ASSERT_TRUE(library.Modified());
  ASSERT_TRUE(library.SaveToFile(folder.File("ZARVO.LXL")));
  EXPECT_FALSE(library.Modified());

  TLexerLibrary loaded;
  loaded.LoadFromFile(folder.File("ZARVO.LXL"));
  EXPECT_EQ(loaded.ToText(), library.ToText());
  EXPECT_FALSE(loaded.Modified());
  // Lookup ignores letter case in both the language and the style name.
  const auto label = loaded.FindStyle("asm", "LABEL");
  ASSERT_TRUE(label.has_value());
  EXPECT_TRUE(label->bold);
  EXPECT_TRUE(label->underline);
  EXPECT_EQ(label->background, 0xFFFFFF);
}

TEST(LexerLibrary, ABrokenFileIsRefusedWithItsLineAndLeavesTheLibraryEmpty) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"[Style Pascal.Comment]\nColor=red\n", "(2)"},
      {"[Style Pascal]\nColor=1\n", "(1)"},
      {"; comment\n\n[Keys]\n888=Ctrl+D\n", "(4)"},
      {"Color=1\n", "(1)"},
      {"[Colours]\n", "(1)"},
      {"[Keys\n", "(1)"},
  };
  testing::TempFolder folder;
  for (const auto& c : cases) {
    folder.Write("bad.lxl", c.text);
    TLexerLibrary library;
    // This style must be gone after the failed load, so a broken file empties the library instead
    // of merging into it.
    library.SetStyle({"Pascal", "Default"});
    try {
      library.LoadFromFile(folder.File("bad.lxl"));
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
    }
    EXPECT_TRUE(library.Styles().empty());
    EXPECT_FALSE(library.Modified());
  }
  TLexerLibrary library;
  EXPECT_THROW(library.LoadFromFile(folder.File("missing.lxl")), std::runtime_error);
}

TEST(LexerLibrary, IdeCommandsDoNotCountAsUserChanges) {
  TLexerLibrary library;
  library.AddCommand({888, "Ctrl+D", "Beautifier", "Tools"});
  EXPECT_FALSE(library.Modified());
  library.SetKeyBinding({888, "Ctrl+Shift+B", "Beautifier", "Tools"});
  // Clearing the flag here separates the user's edit above from any effect of the second
  // AddCommand.
  library.SetModified(false);
  // A binding the user changed is not overwritten by the IDE's default.
  library.AddCommand({888, "Ctrl+D", "Beautifier", "Tools"});
  ASSERT_EQ(library.KeyBindings().size(), 1u);
  EXPECT_EQ(library.KeyBindings()[0].keys, "Ctrl+Shift+B");
  EXPECT_FALSE(library.Modified());
}

}  // namespace
}  // namespace zarvo
