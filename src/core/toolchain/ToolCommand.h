#pragma once
// Tool commands: a command text split into program and parameters with the parameter
// macros expanded, chains of tool references, and the program and arguments a process is
// started with. Processes start without a shell, so no file name can run anything else.
#include <string>
#include <string_view>
#include <vector>

#include "core/toolchain/ControlDefinition.h"

namespace zarvo {

// What the parameter macros stand for.
struct TMacroValues {
  std::string ProjIniF;    // %Proj: the project file
  std::string ProjPath;    // %Mp: the project folder, with its trailing separator
  std::string MainFile;    // M (%Mb, %Me): the project's main file; empty without one
  std::string EditorFile;  // W (%Wp, %Wb, %We): the active page's file; empty without a page
};

struct TSplitCommand {
  std::string program;
  std::string params;
};

// The parameters start at the first "%" and are cut to 255 characters before expansion.
inline constexpr std::size_t kMaxParamLength = 255;

// A plain command step: the program is the text in front of the first "%", trimmed and
// without double quotes; the parameters the rest, with every macro replaced by its value in
// double quotes, in rounds until nothing is left to replace ("%Mp" takes the character behind
// it along). Without a main file the whole step is the program.
TSplitCommand ExtendString(std::string_view source, const TMacroValues& macros);

// An error file pattern: the first "%Wp", "%Wb", "%We", "%Mp" (with the character behind
// it), "%Mb", "%Me" each replaced once, without quotes; "%Proj" stays.
std::string ExtendFName(std::string_view pattern, const TMacroValues& macros);

// One step of a tool's command text: "|d..." refers to the tool of chain digit d, anything
// else up to the next "|" is a plain command of the owner.
struct TChainStep {
  TTools tool;
  std::string command;        // the command text to split and expand
  std::string extra;          // a reference's text up to the next "|", added to the parameters
  bool badReference = false;  // "|" without a digit 1..9 behind it: nothing to run
};
std::vector<TChainStep> SplitChain(TTools owner, const TToolTable& tools);

// The step split and expanded; a bad reference gives an empty program.
TSplitCommand ExpandStep(const TChainStep& step, const TMacroValues& macros);

// Empty when the program names an existing file; else the error box's text.
std::string MissingToolText(const std::string& name, const std::string& program);
std::string ChainErrorText(const std::string& ownerCommand);
std::string ExecutionFailedText(const std::string& program);
std::string StillRunningText(const std::string& Tname);
inline constexpr const char* kWizardFailedText = "Execution of\rApplication Wizzard\rfailed";

// Commands are lower-cased only where file names ignore letter case: elsewhere a lower-cased
// path would name a file that does not exist.
#ifdef _WIN32
inline constexpr bool kFileNamesIgnoreCase = true;
#else
inline constexpr bool kFileNamesIgnoreCase = false;
#endif

struct TToolSwitches {
  bool SysShowCompile = true;   // off: " -R" for the compiler
  bool SysShowAssemble = true;  // off: " -R" for the assembler
  bool syntaxCheck = false;     // " -S" for the compiler
};

struct TProcessCommand {
  std::string program;  // with the platform's separators
  std::vector<std::string> arguments;
};

struct TToolLaunch {
  TProcessCommand command;
  std::string params;  // the parameters as the tool's process slot records and compares them
};

// The process for one step: program and parameters in the platform's letter case, then the
// launcher's switches. Nothing cuts the resulting command line: only the parameter text is
// limited (kMaxParamLength), since today's tools take far longer command lines.
TToolLaunch PrepareToolLaunch(TTools tool, const std::string& program, const std::string& params,
                              const TToolSwitches& switches, bool fileNamesIgnoreCase = kFileNamesIgnoreCase);

// The wizard with the project file and the application name, each in double quotes when given.
TProcessCommand WizardCommand(const std::string& appWizzard, const std::string& fName, const std::string& appName,
                              bool fileNamesIgnoreCase = kFileNamesIgnoreCase);

// A command line split the way Windows splits one: blanks separate, double quotes group and
// are removed. In the program name backslashes are plain; in the arguments 2n backslashes
// before a quote give n and the quote groups, 2n+1 give n and a literal quote, and any other
// backslash is plain. Two quotes in a row simply close and reopen a group, so quoted macro
// values written side by side ("a""b") join into one argument.
TProcessCommand SplitCommandLine(std::string_view commandLine);
std::vector<std::string> SplitArguments(std::string_view text);

// A value in double quotes that SplitArguments gives back unchanged: backslashes in front of a
// quote (and of the closing one) are doubled and its own quotes escaped.
std::string QuotedArgument(std::string_view value);

}  // namespace zarvo
