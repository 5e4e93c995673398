/*
 * Turns configured tool commands into process launches. ExtendString and ExtendFName expand the
 * %-macros of a command or file pattern from the editor and main files, and SplitChain breaks a
 * chain command into steps that ExpandStep expands. PrepareToolLaunch, WizardCommand and
 * SplitCommandLine build the program and its argument list. SplitArguments reads quotes and
 * backslashes by the same rules QuotedArgument writes them, so a quoted value comes back whole.
 */
#include "core/toolchain/ToolCommand.h"

#include <algorithm>

#include "core/common/Paths.h"
#include "core/common/Text.h"

namespace zarvo {
namespace {

struct TMacro {
  std::string_view name;
  std::string value;
  bool takesNext = false;  // "%Mp" replaces the character behind it too
};

struct TFileParts {
  std::string folder;  // without its trailing separator
  std::string base;    // name without folder and extension
  std::string ext;     // extension without the dot
};

TFileParts PartsOf(const std::string& path) {
  TFileParts parts;
  parts.folder = FolderOf(path);
  if (!parts.folder.empty()) parts.folder.pop_back();
  const std::string name = FileNameOf(path);
  const auto dot = name.rfind('.');
  parts.base = name.substr(0, dot);
  if (dot != std::string::npos) parts.ext = name.substr(dot + 1);
  return parts;
}

// The macros in the order a round replaces them.
std::vector<TMacro> MacrosOf(const TMacroValues& values, bool withProject) {
  const TFileParts w = PartsOf(values.EditorFile);
  const bool hasMain = !values.MainFile.empty();
  const TFileParts m = PartsOf(values.MainFile);
  std::vector<TMacro> macros;
  if (withProject) macros.push_back({"%Proj", values.ProjIniF});
  macros.push_back({"%Wp", w.folder});
  macros.push_back({"%Wb", w.base});
  macros.push_back({"%We", w.ext});
  // %Mp is empty when there is no main file, and %Proj is present only for ExtendString.
  macros.push_back({"%Mp", hasMain ? values.ProjPath : std::string(), true});
  macros.push_back({"%Mb", m.base});
  macros.push_back({"%Me", m.ext});
  return macros;
}

// The first occurrence of name that lies wholly in text that was not put in by a replacement.
std::size_t FindOriginal(const std::string& text, const std::vector<bool>& inserted, std::string_view name) {
  // Searching again from pos + 1 lets an occurrence that starts inside a rejected one still be
  // found.
  for (auto pos = text.find(name); pos != std::string::npos; pos = text.find(name, pos + 1)) {
    const auto first = inserted.begin() + static_cast<std::ptrdiff_t>(pos);
    if (std::none_of(first, first + static_cast<std::ptrdiff_t>(name.size()), [](bool b) { return b; })) return pos;
  }
  return std::string::npos;
}

// Replaces the first occurrence of each macro, in rounds while a round replaced something.
// A value is never searched again: a folder named "%Wb" must not be expanded, nor expand
// without end.
std::string Expand(std::string text, const std::vector<TMacro>& macros, bool quoted, bool rounds) {
  // inserted runs parallel to text and marks every character a replacement put in; the erase and
  // insert below keep it the same length as text.
  std::vector<bool> inserted(text.size(), false);
  for (bool replaced = true; replaced && !text.empty();) {
    replaced = false;
    for (const TMacro& macro : macros) {
      const auto pos = FindOriginal(text, inserted, macro.name);
      if (pos == std::string::npos) continue;
      std::size_t length = macro.name.size();
      // For %Mp the next character is replaced too, so "%Mp\out" becomes the value followed by
      // "out".
      if (macro.takesNext && pos + length < text.size()) length += DecodeUtf8At(text, pos + length).length;
      const std::string value = quoted ? QuotedArgument(macro.value) : macro.value;
      text.replace(pos, length, value);
      const auto at = inserted.begin() + static_cast<std::ptrdiff_t>(pos);
      inserted.insert(inserted.erase(at, at + static_cast<std::ptrdiff_t>(length)), value.size(), true);
      replaced = true;
    }
    // Without rounds, only the first occurrence of each macro is replaced. With rounds, later
    // rounds reach further occurrences, and the loop ends because every replacement consumes
    // original characters.
    if (!rounds) break;
  }
  return text;
}

std::string WithoutQuotes(std::string_view text) {
  std::string out(Trim(text));
  std::erase(out, '"');
  return out;
}

std::string LowerCaseAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string CommandCase(const std::string& text, bool fileNamesIgnoreCase) {
  return fileNamesIgnoreCase ? LowerCaseAscii(text) : text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

TSplitCommand ExtendString(std::string_view source, const TMacroValues& macros) {
  // Without a main file the command comes back untouched, quotes included, and with no parameters.
  if (macros.MainFile.empty()) return {std::string(source), {}};
  const auto percent = source.find('%');
  // Without parameters the program still loses its quotes: a quoted path names no file.
  if (percent == std::string_view::npos) return {WithoutQuotes(source), {}};
  // Parameters start at the first '%' and are cut to kMaxParamLength before expansion. Example:
  // "C:\T\cc.exe" %Mb in quotes gives the program C:\T\cc.exe and the main file's base name,
  // quoted.
  const std::string params = Utf8Truncate(source.substr(percent), kMaxParamLength);
  return {WithoutQuotes(source.substr(0, percent)), Expand(params, MacrosOf(macros, true), true, true)};
}

std::string ExtendFName(std::string_view pattern, const TMacroValues& macros) {
  // A single round with unquoted values, so only the first occurrence of each macro expands.
  return Expand(std::string(pattern), MacrosOf(macros, false), false, false);
}

std::vector<TChainStep> SplitChain(TTools owner, const TToolTable& tools) {
  std::vector<TChainStep> steps;
  std::string_view text = ToolOf(tools, owner).name;
  while (true) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    if (text.empty()) break;
    TChainStep step{owner, {}, {}, false};
    if (text.front() == '|') {
      text.remove_prefix(1);
      // A '|' must be followed by a digit from 1 to 9. Any other character, or the end of the
      // text, marks a bad reference, and the step keeps the owner as its tool.
      const auto tool = ToolOfChainDigit(text.empty() ? '\0' : text.front());
      step.badReference = !tool;
      // The referenced tool's command is taken as it stands and not split again. Example: owner
      // PostProc with "|2|8|7" yields Compiler, OptimiserF and Assemble steps, each with an empty
      // extra.
      if (tool) step = {*tool, ToolOf(tools, *tool).name, {}, false};
      if (!text.empty()) text.remove_prefix(1);
      const auto end = std::min(text.find('|'), text.size());
      // Text after the digit, up to the next '|', is kept untrimmed and is later appended to the
      // step's parameters.
      step.extra = std::string(text.substr(0, end));
      text.remove_prefix(end);
    } else {
      const auto end = std::min(text.find('|'), text.size());
      step.command = std::string(Trim(text.substr(0, end)));
      text.remove_prefix(end);
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

TSplitCommand ExpandStep(const TChainStep& step, const TMacroValues& macros) {
  // A bad reference expands to an empty program with no parameters.
  if (step.badReference) return {};
  TSplitCommand command = ExtendString(step.command, macros);
  command.params += step.extra;
  return command;
}

// Lines are separated by '\r'; an empty result means the program is named and exists.
std::string MissingToolText(const std::string& name, const std::string& program) {
  if (program.empty()) return "Error\r" + name + "\r" + "not specified";
  if (!FileExists(program)) return "Error\r" + FileNameOf(program) + "\r" + "not found";
  return {};
}

std::string ChainErrorText(const std::string& ownerCommand) { return "Error in " + ownerCommand; }

std::string ExecutionFailedText(const std::string& program) {
  return "Execution of\r" + FileNameOf(program) + "\r" + "failed";
}

std::string StillRunningText(const std::string& Tname) {
  return Tname + "\r" + "Process is still running!" + "\r" + "Start a new on?";
}

TToolLaunch PrepareToolLaunch(TTools tool, const std::string& program, const std::string& params,
                              const TToolSwitches& switches, bool fileNamesIgnoreCase) {
  TToolLaunch launch;
  // launch.params keeps the case-adjusted parameters without switches; only the argument list gets
  // -R and -S.
  launch.params = CommandCase(params, fileNamesIgnoreCase);
  std::string line = launch.params;
  if (tool == TTools::Compiler && !switches.SysShowCompile) line += " -R";
  if (tool == TTools::Compiler && switches.syntaxCheck) line += " -S";
  if (tool == TTools::Assemble && !switches.SysShowAssemble) line += " -R";
  launch.command = {NativePath(CommandCase(program, fileNamesIgnoreCase)), SplitArguments(line)};
  return launch;
}

TProcessCommand WizardCommand(const std::string& appWizzard, const std::string& fName, const std::string& appName,
                              bool fileNamesIgnoreCase) {
  std::string line = CommandCase(appWizzard, fileNamesIgnoreCase);
  if (!fName.empty()) line += " " + QuotedArgument(fName);
  // The application name is passed only together with a file name.
  if (!fName.empty() && !appName.empty()) line += " " + QuotedArgument(appName);
  return SplitCommandLine(line);
}

TProcessCommand SplitCommandLine(std::string_view commandLine) {
  std::size_t pos = 0;
  while (pos < commandLine.size() && IsBlank(commandLine[pos])) ++pos;
  std::string program;
  // Quotes switch blank handling on and off and are dropped, with no backslash rules: the quoted
  // program C:\My Tools\w.exe followed by -a gives that program and the argument -a.
  for (bool quoted = false; pos < commandLine.size() && (quoted || !IsBlank(commandLine[pos])); ++pos) {
    if (commandLine[pos] == '"')
      quoted = !quoted;
    else
      program += commandLine[pos];
  }
  return {NativePath(program), SplitArguments(commandLine.substr(pos))};
}

std::vector<std::string> SplitArguments(std::string_view text) {
  std::vector<std::string> arguments;
  std::string current;
  bool inArgument = false, quoted = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const char c = text[pos];
    if (IsBlank(c) && !quoted) {
      // A blank outside quotes ends the argument. An empty pair of quotes still yields an empty
      // argument, because it set inArgument.
      if (inArgument) arguments.push_back(std::move(current));
      current.clear();
      inArgument = false;
      ++pos;
      continue;
    }
    inArgument = true;
    if (c == '\\') {
      const std::size_t end = std::min(text.find_first_not_of('\\', pos), text.size());
      const std::size_t count = end - pos;
      const bool beforeQuote = end < text.size() && text[end] == '"';
      // Backslashes are literal unless a quote follows them. Then 2n backslashes give n and the
      // quote toggles quoting, while 2n + 1 give n and a literal quote; for example, three
      // backslashes and a quote give one backslash and a quote.
      current.append(beforeQuote ? count / 2 : count, '\\');
      if (beforeQuote && count % 2 == 1) {
        current += '"';
        pos = end + 1;
      } else {
        pos = end;
      }
    } else if (c == '"') {
      quoted = !quoted;
      ++pos;
    } else {
      current += c;
      ++pos;
    }
  }
  if (inArgument) arguments.push_back(std::move(current));
  return arguments;
}

std::string QuotedArgument(std::string_view value) {
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (const char c : value) {
    if (c == '\\') {
      ++backslashes;
    } else {
      if (c == '"') out.append(backslashes + 1, '\\');
      backslashes = 0;
    }
    out += c;
  }
  out.append(backslashes, '\\');
  return out + "\"";
}

}  // namespace zarvo
