/*
 * Tests ShortenPath, which fits a path into a maximum length by replacing leading folders with
 * "..." while keeping the drive or root and as many trailing folders as fit.
 */
#include "core/editor/ShortenPath.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(ShortenPath, LeadingFoldersGiveWayToEllipsis) {
  struct Case {
    const char* path;
    std::size_t max;
    const char* shortened;
  };
  // At 20 the Windows path keeps "demo" and fills exactly 20 characters; at 15 "C:\...\test.pas"
  // fills exactly 15; at 14 the drive goes as well, and below that the file name stays whole even
  // though it is longer than the limit.
  const Case cases[] = {
      {"C:\\Projects\\Pascal\\AVR\\demo\\test.pas", 30, "C:\\...\\AVR\\demo\\test.pas"},
      {"C:\\Projects\\Pascal\\AVR\\demo\\test.pas", 100, "C:\\Projects\\Pascal\\AVR\\demo\\test.pas"},
      {"C:\\Projects\\Pascal\\AVR\\demo\\test.pas", 20, "C:\\...\\demo\\test.pas"},
      {"C:\\Projects\\Pascal\\AVR\\demo\\test.pas", 15, "C:\\...\\test.pas"},
      {"C:\\Projects\\Pascal\\AVR\\demo\\test.pas", 14, "...\\test.pas"},
      {"C:\\Projects\\Pascal\\AVR\\demo\\test.pas", 3, "...\\test.pas"},
      {"/home/ann/projects/avr/blinky/main.pas", 24, "/.../avr/blinky/main.pas"},
      {"/home/ann/projects/avr/blinky/main.pas", 20, "/.../blinky/main.pas"},
      {"/home/ann/projects/avr/blinky/main.pas", 10, ".../main.pas"},
      {"C:\\a.b.c", 5, "a.b.c"},
      {"\\x.pas", 3, "x.pas"},
      {"test.pas", 3, "test.pas"},
      {"", 3, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortenPath(c.path, c.max), c.shortened) << c.path << " " << c.max;
}

}  // namespace
}  // namespace zarvo
