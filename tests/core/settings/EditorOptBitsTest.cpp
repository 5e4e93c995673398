#include "core/settings/EditorOptBits.h"

#include <gtest/gtest.h>

#include "core/settings/EditorOptions.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

std::array<bool, kEditorOptBitCount> BoxesOf(uint32_t opt) {
  std::array<bool, kEditorOptBitCount> boxes{};
  for (int bit = 0; bit < kEditorOptBitCount; ++bit) boxes[bit] = HasOption(opt, TEditorOptBit(bit));
  return boxes;
}

// The boxes as the dialog confirms them: every bit with a box follows its box; the bit
// without one (soAutoSelect) keeps the value it had, whatever the array holds for it.
TEST(EditorOptBits, BoxesMakeTheBitSetAndTheBoxlessBitKeepsItsValue) {
  constexpr uint32_t kDefault = TEditorOptions{}.EditorOpt;
  struct Case {
    const char* what;
    uint32_t before;
    int flipped;  // the box changed by the user, -1 for none
    uint32_t expected;
  } const cases[] = {
      {"untouched default", kDefault, -1, kDefault},
      {"auto indent unchecked", kDefault, soAutoIndentMode, 5646021},
      {"highest bit checked", kDefault, soUnindentKeepAlign, kDefault | 0x80000000u},
      {"auto select stays on", kDefault | (1u << soAutoSelect), -1, kDefault | (1u << soAutoSelect)},
      {"auto select stays off", kDefault, soAutoSelect, kDefault},
      {"everything", 0xFFFFFFFFu, -1, 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    std::array<bool, kEditorOptBitCount> boxes = BoxesOf(c.before);
    if (c.flipped >= 0) boxes[c.flipped] = !boxes[c.flipped];
    EXPECT_EQ(EditorOptFromBoxes(c.before, boxes), c.expected) << c.what;
  }
}

TEST(EditorOptBits, EveryBitButAutoSelectHasABox) {
  for (int bit = 0; bit < kEditorOptBitCount; ++bit)
    EXPECT_EQ(*EditorOptCaption(TEditorOptBit(bit)) == '\0', bit == soAutoSelect) << bit;
  EXPECT_STREQ(EditorOptCaption(soAutoIndentMode), "Auto indent mode");
  EXPECT_STREQ(EditorOptCaption(soUnindentKeepAlign), "Unindent keep align");
}

// The whole 32-bit set survives the file, the bits the editor has no use for included,
// also when the top bit makes the stored decimal negative.
TEST(EditorOptBits, TheFileKeepsEveryBit) {
  for (uint32_t opt : {5646021u, 0x80000000u | 5646277u, 0xFFFFFFFFu, 0u}) {
    testing::TempFolder home;
    TIniEditor ini;
    ini.SetFileLocation(TFileLocation::PathInFileName);
    ini.SetFileName(home.File("Zarvo32.ini"));
    TEditorOptions options;
    options.EditorOpt = opt;
    WriteEditorOptions(ini, options);
    EXPECT_EQ(ReadEditorOptions(ini).EditorOpt, opt);
  }
}

}  // namespace
}  // namespace zarvo
