// The compiler's function list: where its file lies, how it is ordered, and the entries the
// project's interrupts add.
#include <gtest/gtest.h>

#include "core/settings/IniEditor.h"
#include "core/symbols/FunctionList.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

// Each test gets its own temporary folder; Write stores the text there and returns the full path
// for the reader under test.
class FunctionListTest : public ::testing::Test {
 protected:
  zarvo::testing::TempFolder folder;
  std::string Write(const std::string& name, const std::string& text) {
    folder.Write(name, text);
    return folder.File(name);
  }
};

// For these commands the path is the first word, with a quoted path taken whole and outer spaces
// dropped. Its extension is replaced by .funcs, or .funcs is appended when there is none. A dot in
// a folder name is no extension, and an empty command or a bare %Proj gives an empty path.
TEST(FuncsFileOf, TheCompilerProgramWithItsExtensionReplaced) {
  const struct {
    const char* command;
    const char* file;
  } cases[] = {
      {"c:\\avr\\comp.exe %Proj -x", "c:\\avr\\comp.funcs"},
      {"\"C:\\Program Files\\Avr\\comp.exe\" %Proj", "C:\\Program Files\\Avr\\comp.funcs"},
      {"/opt/zarvo.d/zarvo-standin %Proj --compile", "/opt/zarvo.d/zarvo-standin.funcs"},
      {"  /home/u/.local/bin/comp  ", "/home/u/.local/bin/comp.funcs"},
      {"", ""},
      {"%Proj", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FuncsFileOf(c.command), c.file) << c.command;
}

TEST_F(FunctionListTest, TheFileIsSortedIgnoringCaseAndAMissingFileGivesNothing) {
  // Lines end in CRLF and LF alike; neither ending reaches the result.
  const std::string file = Write("comp.funcs", "delay=procedure Delay;\r\nAbs=function Abs(x: int): int;\nbeep=x\n");
  const auto lines = ReadFuncsFile(file);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"Abs=function Abs(x: int): int;", "beep=x", "delay=procedure Delay;"}));
  // A missing file gives no value at all, not an empty list.
  EXPECT_FALSE(ReadFuncsFile(folder.File("none.funcs")));
}

TEST_F(FunctionListTest, InterruptsComeInKeyOrderAndADamagedCountStopsAtTheSection) {
  // Writes the text as the project file, with the file name holding its full path, and returns the
  // project's interrupt entries.
  const auto entries = [&](const std::string& section) {
    TIniEditor project;
    project.SetFileLocation(TFileLocation::PathInFileName);
    project.SetFileName(Write("p.ppro", section));
    return InterruptEntries(project);
  };
  // The keys are written 2 before 1; the result follows key order.
  EXPECT_EQ(entries("[Interrupts]\ncount=2\n2=TIMER1_COMPA\n1=INT0\n"),
            (std::vector<std::string>{"Interrupt INT0=Interrupt Interrupt INT0;",
                                      "Interrupt TIMER1_COMPA=Interrupt Interrupt TIMER1_COMPA;"}));
  EXPECT_TRUE(entries("[MainParams]\nMainFile=a.pas\n").empty());
  EXPECT_TRUE(entries("[Interrupts]\ncount=0\n1=INT0\n").empty());
  // With a count far beyond the section's two keys, two entries come back.
  EXPECT_EQ(entries("[Interrupts]\ncount=2000000000\n1=INT0\n").size(), 2u);
}

}  // namespace
}  // namespace zarvo
