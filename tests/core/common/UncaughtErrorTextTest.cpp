/*
 * Pins the exact German message that UncaughtErrorText builds from an error's message, type and
 * sender, byte for byte with its CR/LF sequences; the final boolean decides whether the sender's
 * name comes before its bracketed class.
 */
#include "core/common/UncaughtErrorText.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(UncaughtErrorText, NamesTheComponentAndItsClass) {
  const TUncaughtError error{"disk full", "std::runtime_error", "SaveBtn", "QToolButton", true};
  EXPECT_EQ(UncaughtErrorText(error),
            "Es ist folgender Fehler aufgetreten:\n\rdisk full\r\n\r\n"
            "Fehlertyp:\n\rstd::runtime_error\n\r\n\r"
            "Sender:\r\nSaveBtn [QToolButton]");
}

TEST(UncaughtErrorText, ASenderThatIsNoComponentGivesOnlyItsClass) {
  const TUncaughtError error{"bad", "std::logic_error", "", "Timer", false};
  EXPECT_EQ(UncaughtErrorText(error),
            "Es ist folgender Fehler aufgetreten:\n\rbad\r\n\r\n"
            "Fehlertyp:\n\rstd::logic_error\n\r\n\r"
            "Sender:\r\nTimer");
}

}  // namespace
}  // namespace zarvo
