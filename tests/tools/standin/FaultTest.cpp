// Faulty sources: the error file names each fault at its true file, line and column, in
// lines the IDE's parser reads as errors; unused declarations become hints in ".unuv".
#include <algorithm>

#include "StandinTestSupport.h"

namespace zarvo::standin::testing {
namespace {

// One faulty build: the main source and its units, any further files put in the folder, and where
// the error message must point, with a piece of its text.
struct TFaultCase {
  const char* name;
  std::string main;
  std::vector<std::pair<std::string, std::string>> units;  // name, text
  std::vector<std::pair<std::string, std::string>> extra;  // further files of the folder
  std::string file;                                        // where the fault is
  int line;                                                // 1-based, as the file writes it
  // The column is 1-based as well; the test subtracts one from both line and column before it
  // compares them with the parsed message.
  int column;
  std::string text;  // a piece of the message
};

// Lets gtest print a failing case by its name instead of by the struct's bytes.
void PrintTo(const TFaultCase& c, std::ostream* out) { *out << c.name; }

// A unit that exports only the procedure Go, with its body; the cases use it for a program
// variable that clashes with Go and for a program that calls it.
const std::string kUnitGo =
    "unit U;\n"
    "interface\n"
    "procedure Go;\n"
    "implementation\n"
    "procedure Go;\n"
    "begin\n"
    "end;\n"
    "end.\n";

// Repeats a piece of text; TooManyIncludeDirectives uses it for 1100 include lines.
std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

const std::vector<TFaultCase> kFaultCases = {
    {"IfClosedByEnd",
     "program Demo;\nprocedure P;\nbegin\n  if true then\n    P;\nend;\nbegin\n  P;\nend.\n",
     {},
     {},
     "Demo.pas",
     4,
     3,
     "\"if\" without \"endif\""},
    {"EndloopWithoutLoop",
     "program Demo;\nbegin\n  endloop;\nend.\n",
     {},
     {},
     "Demo.pas",
     3,
     3,
     "\"endloop\" without \"loop\""},
    {"LoopNeverClosed",
     "program Demo;\nvar x : byte;\nbegin\n  loop\n    x := 1;\nend.\n",
     {},
     {},
     "Demo.pas",
     4,
     3,
     "\"loop\" without \"endloop\""},
    {"CaseNeverClosed",
     "program Demo;\nvar x : byte;\nbegin\n  case x of\n    1: x := 2;\nend.\n",
     {},
     {},
     "Demo.pas",
     4,
     3,
     "\"case\" without \"endcase\""},
    {"RepeatWithoutUntil",
     "program Demo;\nvar x : byte;\nbegin\n  repeat\n    x := 1;\nend.\n",
     {},
     {},
     "Demo.pas",
     4,
     3,
     "\"repeat\" without \"until\""},
    {"RoutineBeginWithoutEnd",
     "program Demo;\nprocedure P;\nbegin\n  P;\nprocedure Q;\nbegin\nend;\nbegin\n  Q;\nend.\n",
     {},
     {},
     "Demo.pas",
     3,
     1,
     "\"begin\" without \"end\""},
    {"RecordWithoutEnd",
     "program Demo;\ntype\n  TPoint = record\n    x, y : byte;\nvar p : TPoint;\nbegin\n  p.x := 1;\nend.\n",
     {},
     {},
     "Demo.pas",
     3,
     12,
     "\"record\" without \"end\""},
    {"UnknownUnit",
     "program Demo;\nuses Missing;\nbegin\nend.\n",
     {},
     {},
     "Demo.pas",
     2,
     6,
     "unit \"Missing\" not found"},
    {"UnterminatedString",
     "program Demo;\nconst s = 'abc;\nbegin\nend.\n",
     {},
     {},
     "Demo.pas",
     2,
     11,
     "unterminated string"},
    {"UnterminatedComment",
     "program Demo;\nbegin\n  { never closed\nend.\n",
     {},
     {},
     "Demo.pas",
     3,
     3,
     "unterminated comment"},
    {"MissingFinalEnd",
     "program Demo;\nvar x : byte;\nbegin\n  x := 1;\n",
     {},
     {},
     "Demo.pas",
     4,
     10,
     "\"end.\" expected"},
    {"FinalEndWithoutDot", "program Demo;\nbegin\nend;\n", {}, {}, "Demo.pas", 3, 4, "\".\" after the final \"end\""},
    {"DuplicateVariable",
     "program Demo;\nvar\n  x : byte;\n  x : word;\nbegin\n  x := 1;\nend.\n",
     {},
     {},
     "Demo.pas",
     4,
     3,
     "duplicate identifier \"x\""},
    {"DuplicateParameterAndLocal",
     "program Demo;\nprocedure P(a : byte);\nvar a : word;\nbegin\nend;\nbegin\n  P(1);\nend.\n",
     {},
     {},
     "Demo.pas",
     3,
     5,
     "duplicate identifier \"a\""},
    {"DuplicateOfAUnitsExport",
     "program Demo;\nuses U;\nvar Go : byte;\nbegin\n  Go := 1;\nend.\n",
     {{"U", kUnitGo}},
     {},
     "Demo.pas",
     3,
     5,
     "duplicate identifier \"Go\", already declared in unit U"},
    {"DuplicateOfTheSystemLibrary",
     "program Demo;\nvar PORTB : byte;\nbegin\n  PORTB := 1;\nend.\n",
     {},
     {},
     "Demo.pas",
     2,
     5,
     "already declared in the system library"},
    {"FaultInAUnit",
     "program Demo;\nuses U;\nbegin\n  Go;\nend.\n",
     {{"U", "unit U;\ninterface\nprocedure Go;\nimplementation\nprocedure Go;\nbegin\n  while true do\nend;\nend.\n"}},
     {},
     "U.pas",
     7,
     3,
     "\"while\" without \"endwhile\""},
    {"FaultInAnIncludeFile",
     "program Demo;\n{$I Bad.inc}\nbegin\nend.\n",
     {},
     {{"Bad.inc", "const\n  s = 'open;\n"}},
     "Bad.inc",
     2,
     7,
     "unterminated string"},
    {"MissingIncludeFile",
     "program Demo;\n  {$I Gone.inc}\nbegin\nend.\n",
     {},
     {},
     "Demo.pas",
     2,
     3,
     "include file \"Gone.inc\" not found"},
    {"UnknownType",
     "program Demo;\nvar p : TPoint;\nbegin\n  p := 1;\nend.\n",
     {},
     {},
     "Demo.pas",
     2,
     9,
     "unknown type \"TPoint\""},
    {"InterfaceRoutineWithoutBody",
     "program Demo;\nuses U;\nbegin\n  Go;\nend.\n",
     {{"U", "unit U;\ninterface\nprocedure Go;\nimplementation\nend.\n"}},
     {},
     "U.pas",
     3,
     11,
     "routine \"Go\" is declared but not implemented"},
    {"UnknownInterrupt",
     "program Demo;\ninterrupt TIMER9_OVF;\nbegin\nend;\nbegin\nend.\n",
     {},
     {},
     "Demo.pas",
     2,
     11,
     "unknown interrupt \"TIMER9_OVF\""},
    // Numbers at the ends of the 64-bit range: refused, never wrapped round.
    {"ArrayRangeBeyondAnyMemory",
     "program Demo;\ntype T = array[-1..$7FFFFFFFFFFFFFFF] of byte;\nvar v : T;\nbegin\n  v[0] := 1;\nend.\n",
     {},
     {},
     "Demo.pas",
     2,
     10,
     "array range too large"},
    {"EnumerationPastTheLargestValue",
     "program Demo;\ntype E = (a = $7FFFFFFFFFFFFFFF, b);\nvar v : E;\nbegin\n  v := a;\nend.\n",
     {},
     {},
     "Demo.pas",
     2,
     34,
     "enumeration value out of range"},
    // Tables in flash are counted together: the one that overflows the flash is named.
    {"FlashTablesLargerThanTheFlash",
     "program Demo;\nconst\n  A : array[0..4999] of byte = (0);\n  B : array[0..4999] of byte = (0);\nvar v : byte;\n"
     "begin\n  v := A[0] + B[0];\nend.\n",
     {},
     {},
     "Demo.pas",
     4,
     3,
     "constant \"B\" does not fit into the flash of mega88"},
    // Variables are counted together from the start of the RAM ($0100-$04FF on a mega88),
    // the processes' locals among them: the first past its last byte is named.
    {"VariableLargerThanTheRam",
     "program Demo;\nvar\n  big : array[0..60000] of byte;\n  x : byte;\nbegin\n  x := big[0];\nend.\n",
     {},
     {},
     "Demo.pas",
     3,
     3,
     "variable \"big\" does not fit into the RAM of mega88"},
    {"VariableBehindAFullRam",
     "program Demo;\nvar\n  full : array[0..1023] of byte;\n  x : byte;\nbegin\n  x := full[0];\nend.\n",
     {},
     {},
     "Demo.pas",
     4,
     3,
     "variable \"x\" does not fit into the RAM of mega88"},
    // The EEPROM's variables are counted apart from the RAM's, from its first byte (512 bytes
    // on a mega88).
    {"EEpromVariableLargerThanTheEEprom",
     "program Demo;\neeprom\n  log : array[0..499] of byte;\n  tail : array[0..15] of byte;\nvar x : byte;\n"
     "begin\n  x := log[0] + tail[0];\nend.\n",
     {},
     {},
     "Demo.pas",
     4,
     3,
     "variable \"tail\" does not fit into the EEPROM of mega88"},
    {"ProcessLocalBehindTheUnitsVariables",
     "program Demo;\nuses U;\nprocess Blink(32, 16 : iData);\nvar ticks : word;\nbegin\n  loop\n    inc(ticks);\n"
     "  endloop;\nend;\nbegin\n  cells[0] := 1;\nend.\n",
     {{"U", "unit U;\ninterface\nvar cells : array[0..1022] of byte;\nimplementation\nend.\n"}},
     {},
     "Demo.pas",
     4,
     5,
     "variable \"ticks\" does not fit into the RAM of mega88"},
    {"TooManyIncludeDirectives",
     "program Demo;\n" + Repeated("{$I Empty.inc}\n", 1100) + "begin\nend.\n",
     {},
     {{"Empty.inc", ""}},
     "Demo.pas",
     1026,
     1,
     "too many include directives (at most 1024)"},
    {"StringsJoinedPastTheLongestString",
     "program Demo;\nconst\n  a = '0123456789abcdef';\n  b = a + a + a + a + a + a + a + a;\n  c = b + b;\nvar v : "
     "byte;\n"
     "begin\n  v := 1;\nend.\n",
     {},
     {},
     "Demo.pas",
     5,
     9,
     "string constant longer than 255 characters"},
};

// Each case builds its own folder, so no case sees another's files.
class StandinFaults : public ::testing::TestWithParam<TFaultCase> {};

// Every case must end with kFaults, and each message in the error file must be an error; a warning
// or hint would let the build go on.
TEST_P(StandinFaults, TheErrorFileNamesTheFaultWhereItIs) {
  const TFaultCase& c = GetParam();
  TStandinFolders f;
  f.Project(c.main, c.units);
  // The extra files go next to the sources, for example Bad.inc and Empty.inc for the include
  // cases.
  for (const auto& [name, text] : c.extra) f.Write(name, text);
  std::string stderrText;
  ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--make"}, &stderrText), kFaults);
  const std::vector<TCompilerMessage> messages = ReadMessages(f.File("Demo.err"));
  ASSERT_FALSE(messages.empty());
  for (const TCompilerMessage& m : messages) {
    EXPECT_EQ(m.kind, TMessageKind::Error) << m.ErrStr;  // a fault must stop the build
    EXPECT_TRUE(m.ErrStr.starts_with(" Error: ")) << m.ErrStr;
  }
  // Other messages may come before or after the fault; it is enough that one of them contains the
  // case's piece of text.
  const auto found = std::find_if(messages.begin(), messages.end(), [&](const TCompilerMessage& m) {
    return m.ErrStr.find(c.text) != std::string::npos;
  });
  ASSERT_NE(found, messages.end()) << stderrText;
  // The file name is compared as a full path, so a fault in a unit or an include file must name
  // that file and not Demo.pas.
  EXPECT_EQ(found->fName, f.File(c.file));
  EXPECT_EQ(found->Line, c.line - 1);
  EXPECT_EQ(found->Column, c.column - 1);
  // A build with faults leaves no symbol file for the IDE to read.
  EXPECT_FALSE(f.Exists("Demo.u"));
}

// Each case's name becomes its test's name, so the names must be unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Table, StandinFaults, ::testing::ValuesIn(kFaultCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Thirty stray endif lines give thirty faults, but the file is cut at ten lines, and every one of
// them must parse as a message.
TEST(StandinFaultsFile, AtMostTenLinesAndNoneLeftOnceTheSourceIsMended) {
  TStandinFolders f;
  std::string main = "program Demo;\nbegin\n";
  for (int i = 0; i < 30; ++i) main += "  endif;\n";
  main += "end.\n";
  f.Project(main);
  ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--make"}), kFaults);
  const std::string text = f.Read("Demo.err");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
  EXPECT_EQ(ReadMessages(f.File("Demo.err")).size(), 10u);  // no banner takes a line of the ten

  // Building a mended source must remove the old error file and write the symbol file.
  f.Project("program Demo;\nbegin\nend.\n");
  ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--make"}), kDone);
  EXPECT_FALSE(f.Exists("Demo.err"));
  EXPECT_TRUE(f.Exists("Demo.u"));
}

// full takes 1023 bytes, from $0100 to $04FE, so x lands on $04FF, the RAM's last byte; one more
// byte in full gives the VariableBehindAFullRam fault.
TEST(StandinRam, AVariableMayEndOnTheLastByte) {
  TStandinFolders f;
  f.Project("program Demo;\nvar\n  full : array[0..1022] of byte;\n  x : byte;\nbegin\n  x := full[0];\nend.\n");
  std::string messages;
  ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--make"}, &messages), kDone) << messages;
  TSymbolLoad s(f.File("Demo.pas"));
  ASSERT_TRUE(s.found);
  ASSERT_NE(s.Global("x"), nullptr);
  EXPECT_EQ(s.Global("x")->vAdr, 0x04FF);
}

// A control file in the home folder moves the error file and changes the delimiters around the
// numbers; here %Mp\out\%Mb must resolve to out/Demo.errors in the project folder.
TEST(StandinFaultsFile, FollowsTheControlFilesNameAndDelimiters) {
  TStandinFolders f;
  std::ofstream(f.Home() + "VOZeza.Ctrl", std::ios::trunc)
      << "[Controls]\r\nErrorFile=%Mp\\out\\%Mb.errors\r\n[Delimiters]\r\nNLeftDelim=(\r\nNRightDelim=)\r\nTLeftDelim=:"
         "\r\n"
         "TRightDelim=|\r\n";
  // The out folder is created before the run so that the path named in the control file exists.
  std::filesystem::create_directories(f.File("out"));
  f.Project("program Demo;\nbegin\n  endloop;\nend.\n");
  // The run has no --make flag and must still end with kFaults because of the stray endloop.
  ASSERT_EQ(f.Run({f.File("Demo.ppro")}), kFaults);
  const std::string line = f.Read("out/Demo.errors");
  const auto m =
      HandleErrorLine(line.substr(0, line.find('\r')), TErrorDelimiters{":", "(", "|", ")"}, TMessageFilters{});
  ASSERT_TRUE(m.has_value()) << line;
  EXPECT_EQ(m->Line, 2);
  EXPECT_EQ(m->Column, 2);
  EXPECT_EQ(m->kind, TMessageKind::Error);
}

// Unused declarations go to Demo.unuv as hints, while the build itself succeeds and writes no
// error file.
TEST(StandinUnused, HintsNameEachKindOfUnusedDeclarationWithItsPhrase) {
  TStandinFolders f;
  f.Project(
      "program Demo;\n"                     // 1
      "const Spare = 3;\n"                  // 2
      "var\n"                               // 3
      "  used, idle : byte;\n"              // 4
      "procedure Lonely;\n"                 // 5
      "var tmp : byte;\n"                   // 6
      "begin\n"                             // 7
      "end;\n"                              // 8
      "function Twice(a : byte) : byte;\n"  // 9
      "begin\n"                             // 10
      "  return(a + a);\n"                  // 11
      "end;\n"                              // 12
      "begin\n"                             // 13
      "  used := 1;\n"                      // 14
      "end.\n");
  ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--make"}), kDone);
  EXPECT_FALSE(f.Exists("Demo.err"));
  TMessageFileReader reader(f.File("Demo.unuv"));
  std::vector<TCompilerMessage> hints;
  // With these filter switches, each line of Demo.unuv is parsed and kept as a hint.
  while (const auto line = reader.NextLine())
    if (auto m = HandleErrorLine(*line, TErrorDelimiters{}, TMessageFilters{true, true, false})) hints.push_back(*m);
  struct TExpected {
    const char* phrase;
    const char* name;
    int line, column;
  };
  // Five hints for five unused declarations: used is assigned and Twice's parameter a is read, so
  // neither of them appears. Each column points at the name; for idle, "  used, " takes eight
  // characters, so the name starts at 9.
  const std::vector<TExpected> expected = {
      {" Declaration ", "Spare", 2, 7}, {" static Var ", "idle", 4, 9}, {" Procedure ", "Lonely", 5, 11},
      {" local Var ", "tmp", 6, 5},     {" Function ", "Twice", 9, 10},
  };
  ASSERT_EQ(hints.size(), expected.size());
  for (const TExpected& e : expected) {
    const auto hint = std::find_if(hints.begin(), hints.end(), [&](const TCompilerMessage& m) {
      // Hints are matched by the name in quotes, so a name that shows up unquoted in another
      // hint's text does not match.
      return m.ErrStr.find("\"" + std::string(e.name) + "\"") != std::string::npos;
    });
    ASSERT_NE(hint, hints.end()) << e.name;
    EXPECT_EQ(hint->kind, TMessageKind::Hint);
    EXPECT_TRUE(hint->ErrStr.starts_with(" Information: "));
    EXPECT_NE(hint->ErrStr.find(e.phrase), std::string::npos) << hint->ErrStr;
    EXPECT_EQ(hint->Line, e.line - 1) << e.name;
    EXPECT_EQ(hint->Column, e.column - 1) << e.name;
  }
  // With the switches off the IDE passes every one of them over.
  TMessageFileReader again(f.File("Demo.unuv"));
  // With the switches {false, false, true}, every hint line must be rejected.
  while (const auto line = again.NextLine())
    EXPECT_FALSE(HandleErrorLine(*line, TErrorDelimiters{}, TMessageFilters{false, false, true}).has_value());
}

// -S checks the syntax only: a good source adds no files to the folder, and the project file gets
// no "Interrupts" text.
TEST(StandinSyntaxCheck, WritesTheErrorFileAndNothingElse) {
  TStandinFolders f;
  f.Project("program Demo;\nvar x : byte;\nbegin\n  x := 1;\nend.\n");
  // The files are counted before any run, so the comparisons below measure only what the compiler
  // adds.
  const auto before = std::distance(std::filesystem::directory_iterator(f.Proj()), {});
  ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--compile", "-R", "-S"}), kDone);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.Proj()), {}), before);
  EXPECT_EQ(f.Read("Demo.ppro").find("Interrupts"), std::string::npos);

  f.Project("program Demo;\nvar x : byte;\nbegin\n  if x = 1 then\nend.\n");
  ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--compile", "-S"}), kFaults);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.Proj()), {}), before + 1);
  const auto messages = ReadMessages(f.File("Demo.err"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Line, 3);
}

}  // namespace
}  // namespace zarvo::standin::testing
