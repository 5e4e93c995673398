// Sources no compiler should meet: the installed program answers each with error lines or
// a message and ends in good time, never by a crash.
#include <random>

#include "StandinTestSupport.h"

namespace zarvo::standin::testing {
namespace {

using namespace std::chrono;

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

std::string Binary() {
  std::mt19937 random(7);
  std::string bytes(64 * 1024, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

// "a1 = a0 + a0;" and so on up to the given line.
std::string Doubling(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i)
    text += "  a" + std::to_string(i) + " = a" + std::to_string(i - 1) + " + a" + std::to_string(i - 1) + ";\n";
  return text;
}

struct TBadInput {
  const char* name;
  std::string main;
  bool errorsExpected;  // else the build may also succeed
};

void PrintTo(const TBadInput& c, std::ostream* out) { *out << c.name; }

const std::vector<TBadInput> kBadInputs = {
    {"BinaryContent", Binary(), true},
    {"BinaryAfterAHeader", "program Demo;\n" + Binary(), true},
    {"MegabyteLine", "program Demo;\nvar x : byte;\nbegin\n  x := " + Repeat("x + ", 250000) + "1;\nend.\n", false},
    {"MegabyteString", "program Demo;\nconst s = '" + std::string(1 << 20, 'a') + "\nbegin\nend.\n", true},
    {"DeepBlocks", "program Demo;\nbegin\n" + Repeat("loop\n", 10000) + "end.\n", true},
    {"DeepBalancedBlocks", "program Demo;\nbegin\n" + Repeat("loop ", 10000) + Repeat("endloop; ", 10000) + "\nend.\n",
     false},
    {"DeepClosersOnly", "program Demo;\nbegin\n" + Repeat("endif;\n", 10000) + "end.\n", true},
    {"DeepRecords",
     "program Demo;\ntype T = " + Repeat("record a : ", 10000) + "byte;" + Repeat(" end;", 10000) + "\nbegin\nend.\n",
     true},
    {"DeepBrackets", "program Demo;\nconst c = " + Repeat("(", 10000) + "1" + Repeat(")", 10000) + ";\nbegin\nend.\n",
     true},
    {"DeepIncludeOfItself", "program Demo;\n{$I Demo.pas}\nbegin\nend.\n", true},
    {"CommentOpenAtTheEnd", "program Demo;\nbegin\nend.\n{ and then nothing", true},
    {"EverythingUnterminated", "program Demo;\nconst s = 'x\nvar v : record\nbegin\n  if loop case (* ", true},
    {"EmptyFile", "", true},
    // Constants that double from line to line, and a table in flash of a gigabyte: the
    // build must refuse them before it holds them in memory.
    {"ConstantsDoublingEveryLine", "program Demo;\nconst\n  a0 = 'abcdefgh';\n" + Doubling(48) + "begin\nend.\n", true},
    {"GigabyteFlashTable",
     "program Demo;\nconst T : array[0..$3FFFFFFF] of byte = (0);\nvar v : byte;\nbegin\n  v := T[0];\nend.\n", true},
};

class StandinBadInput : public ::testing::TestWithParam<TBadInput> {};

TEST_P(StandinBadInput, EndsSoonWithErrorLines) {
  const TBadInput& c = GetParam();
  TStandinFolders f;
  f.Project(c.main);
  const auto start = steady_clock::now();
  const int status = RunProgram({f.File("Demo.ppro"), "--make", "-R"}, f.Home());
  EXPECT_LT(steady_clock::now() - start, seconds(10));
  ASSERT_GE(status, 0) << "stopped or crashed";
  if (c.errorsExpected) {
    EXPECT_EQ(status, kFaults);
    const auto messages = ReadMessages(f.File("Demo.err"));
    ASSERT_FALSE(messages.empty());
    for (const auto& m : messages) {
      EXPECT_EQ(m.kind, TMessageKind::Error);
      EXPECT_EQ(m.fName, f.File("Demo.pas"));
    }
  } else {
    EXPECT_TRUE(status == kDone || status == kFaults);
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, StandinBadInput, ::testing::ValuesIn(kBadInputs),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Record types declared inside a routine are written out member by member where they are
// used: forty of them, each of two of the one before, must still make a symbol file of a
// sensible size that the IDE reads without complaint.
TEST(StandinLocalRecords, RecordsOfEarlierRecordsKeepTheSymbolFileSmall) {
  TStandinFolders f;
  std::string main = "program Demo;\nprocedure P;\ntype\n  R0 = record x : byte; end;\n";
  for (int i = 1; i < 40; ++i)
    main += "  R" + std::to_string(i) + " = record a : R" + std::to_string(i - 1) + "; b : R" + std::to_string(i - 1) +
            "; end;\n";
  main += "var v : R39;\nbegin\n  v.a := 1;\nend;\nbegin\n  P;\nend.\n";
  f.Project(main);
  ASSERT_EQ(RunProgram({f.File("Demo.ppro"), "--make"}, f.Home()), kDone);
  EXPECT_LT(std::filesystem::file_size(f.File("Demo.u")), 1u << 20);
  const TSymbolLoad s(f.File("Demo.pas"));
  EXPECT_TRUE(s.found);
  EXPECT_TRUE(s.host.shown.empty()) << s.host.shown.front();
}

// Seven include files, each including the next ten times: ten million readings unless the
// build stops following directives.
TEST(StandinIncludes, FilesIncludingTheNextSeveralTimesEndSoon) {
  TStandinFolders f;
  f.Project("program Demo;\n{$I f1.inc}\nbegin\nend.\n");
  for (int i = 1; i <= 7; ++i)
    f.Write("f" + std::to_string(i) + ".inc", Repeat("{$I f" + std::to_string(i + 1) + ".inc}", 10));
  f.Write("f8.inc", "{ nothing }\n");
  const auto start = steady_clock::now();
  EXPECT_EQ(RunProgram({f.File("Demo.ppro"), "--make"}, f.Home()), kFaults);
  EXPECT_LT(steady_clock::now() - start, seconds(10));
  const auto messages = ReadMessages(f.File("Demo.err"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].ErrStr.find("too many include directives"), std::string::npos) << messages[0].ErrStr;
}

TEST(StandinMissingFiles, AnswerWithAnErrorLineOrAMessage) {
  TStandinFolders f;
  // No project file: nothing names an error file, so the program says so and ends.
  EXPECT_EQ(RunProgram({f.File("Nowhere.ppro"), "--make"}, f.Home()), kUsage);
  EXPECT_EQ(RunProgram({"--make", "-R"}, f.Home()), kUsage);

  // A unit listed in the project whose file is gone.
  f.Project("program Demo;\nuses Gone;\nbegin\nend.\n");
  f.Write("Demo.ppro", "[MainParams]\r\nMainFile=Demo.pas\r\n[Units]\r\nGone=Gone.pas\r\n");
  EXPECT_EQ(RunProgram({f.File("Demo.ppro"), "--make"}, f.Home()), kFaults);
  auto messages = ReadMessages(f.File("Demo.err"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Line, 1);
  EXPECT_EQ(messages[0].Column, 5);

  // A main file that is not there: the message stands at its first line.
  std::filesystem::remove(f.File("Demo.pas"));
  EXPECT_EQ(RunProgram({f.File("Demo.ppro"), "--make"}, f.Home()), kFaults);
  messages = ReadMessages(f.File("Demo.err"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].fName, f.File("Demo.pas"));
  EXPECT_EQ(messages[0].Line, 0);

  // A listing to assemble that was never made.
  EXPECT_EQ(RunProgram({f.File("Demo.asm"), "--assemble"}, f.Home()), kFaults);
  EXPECT_EQ(ReadMessages(f.File("Demo.err")).size(), 1u);
}

TEST(StandinMissingFiles, AFileThatCannotBeWrittenIsAnError) {
  TStandinFolders f;
  f.Project("program Demo;\nbegin\nend.\n");
  std::filesystem::create_directories(f.File("Demo.u"));  // a folder where the symbol file goes
  ASSERT_EQ(RunProgram({f.File("Demo.ppro"), "--make"}, f.Home()), kFaults);
  const auto messages = ReadMessages(f.File("Demo.err"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].ErrStr.find("cannot write"), std::string::npos);
  EXPECT_EQ(messages[0].kind, TMessageKind::Error);
}

// The IDE hands the project over as its command line splits: the quoted project file
// arrives whole, whatever blanks its folder holds.
TEST(StandinCommandLine, TakesTheProjectAsTheLauncherPassesIt) {
  TStandinFolders f;
  f.Write("with blank/Demo.ppro", "[MainParams]\r\nMainFile=Demo.pas\r\n");
  f.Write("with blank/Demo.pas", "program Demo;\nbegin\n  endloop;\nend.\n");
  const TProcessCommand command =
      SplitCommandLine(std::string(ZARVO_STANDIN_PROGRAM) + " " + QuotedArgument(f.File("with blank/Demo.ppro")) +
                       " --compile --unknown -R -S");
  ASSERT_EQ(RunProgram(command.arguments, f.Home()), kFaults);
  const auto messages = ReadMessages(f.File("with blank/Demo.err"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Line, 2);
}

}  // namespace
}  // namespace zarvo::standin::testing
