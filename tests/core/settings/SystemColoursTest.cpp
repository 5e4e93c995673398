#include "core/settings/SystemColours.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Red is in the low byte of a stored colour.
TEST(SystemColours, StoredColoursAreBlueGreenRed) {
  struct Case {
    TColor stored;
    TRgb rgb;
  } const cases[] = {
      {0x0000FF, {255, 0, 0}},     {0xFF0000, {0, 0, 255}}, {0x00FFFF, {255, 255, 0}},
      {0xF0CAA6, {166, 202, 240}}, {0x800000, {0, 0, 128}}, {0xFFFFFF, {255, 255, 255}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RgbOf(c.stored), c.rgb) << std::hex << c.stored;
    EXPECT_EQ(ColorOfRgb(c.rgb), c.stored) << std::hex << c.stored;
    EXPECT_FALSE(SystemColourRole(c.stored)) << std::hex << c.stored;
  }
}

// A system colour names a role of the desktop's palette; stored as a decimal it is negative.
TEST(SystemColours, SystemColoursNamePaletteRoles) {
  struct Case {
    TColor stored;
    std::optional<TColourRole> role;
  } const cases[] = {
      {0x80000005, TColourRole::Base},         // window background
      {0x80000008, TColourRole::Text},         // window text
      {0x8000000F, TColourRole::Button},       // button face
      {0x8000000D, TColourRole::Highlight},    // selection
      {0x80000018, TColourRole::ToolTipBase},  // hint background
      {0x8000001E, TColourRole::Window},       // menu bar, the last index
      {0x80000019, std::nullopt},              // an index Windows leaves undefined
      {0x8000001F, std::nullopt},              // past the last index
      {static_cast<TColor>(-2147483643), TColourRole::Base},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(IsSystemColour(c.stored)) << std::hex << c.stored;
    EXPECT_EQ(SystemColourRole(c.stored), c.role) << std::hex << c.stored;
  }
}

}  // namespace
}  // namespace zarvo
