/*
 * Reads, checks, stores and launches the user tools kept in the configuration's "UserTools"
 * section. A stored value is split at its first two "|" into program, working folder and
 * parameters, and UserToolValue joins them back the same way; the round trip holds only because
 * CheckUserTool refuses "|" in the first two fields. StoreUserTool writes through one batch once
 * the check has passed. UserToolProcess anchors relative paths at the project folder and turns the
 * parameters into arguments with SplitArguments instead of a shell.
 */
#include "core/toolchain/UserTools.h"

#include <algorithm>

#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/toolchain/ToolCommand.h"

namespace zarvo {
namespace {

std::string Trimmed(std::string_view text) { return std::string(Trim(text)); }

// A path is left as it is when empty, already absolute, or when there is no folder to anchor it
// to; otherwise the folder, passed through WithTrailingSeparator, is put in front.
std::string Anchored(const std::string& path, const std::string& folder) {
  if (path.empty() || IsAbsolutePath(path) || folder.empty()) return path;
  return WithTrailingSeparator(folder) + path;
}

}  // namespace

TUserTool ParseUserTool(const std::string& title, const std::string& value) {
  TUserTool tool;
  tool.ToolName = Trimmed(title);
  // Example: "a.exe | w | -x|y" gives Exe "a.exe", WorkDir "w" and Switches "-x|y". Without any
  // "|" only Exe is set; with one "|" WorkDir takes everything after it.
  const std::size_t first = value.find('|');
  tool.Exe = Trimmed(value.substr(0, first));
  if (first == std::string::npos) return tool;
  const std::size_t second = value.find('|', first + 1);
  // The length second - first - 1 takes just the text between the two bars; when there is no
  // second bar, npos takes the rest of the value.
  tool.WorkDir = Trimmed(value.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
  if (second != std::string::npos) tool.Switches = Trimmed(value.substr(second + 1));
  return tool;
}

std::string UserToolValue(const TUserTool& tool) { return tool.Exe + "|" + tool.WorkDir + "|" + tool.Switches; }

TStringList ReadUserToolTitles(const TIniEditor& ini) {
  TStringList titles;
  ini.ReadSection(kUserToolsSection, titles);
  return titles;
}

TUserTool ReadUserTool(const TIniEditor& ini, const std::string& title) {
  return ParseUserTool(title, ini.ReadStr(kUserToolsSection, title, ""));
}

TUserToolFault CheckUserTool(const TUserTool& tool, const TStringList& titles, const std::string& oldTitle) {
  const std::string& title = tool.ToolName;
  // An all-blank title is refused first, which also leaves title.front() below a character to
  // read; front() sees the untrimmed title, so a leading blank hides a "[" or ";".
  if (Trim(title).empty()) return TUserToolFault::EmptyTitle;
  const bool lineBreak = title.find_first_of("\r\n") != std::string::npos;
  if (title.find('=') != std::string::npos || lineBreak || title.front() == '[' || title.front() == ';')
    return TUserToolFault::TitleBreaksFile;
  // Titles compare without letter case, and the entry being edited is skipped, so an edit may keep
  // its own title or change only its case.
  const bool taken = std::any_of(titles.begin(), titles.end(), [&](const std::string& other) {
    return EqualsNoCase(other, title) && !EqualsNoCase(other, oldTitle);
  });
  if (taken) return TUserToolFault::DuplicateTitle;
  const auto hasBreak = [](const std::string& field) { return field.find_first_of("|\r\n") != std::string::npos; };
  // Switches may hold "|" because parsing gives everything after the second bar to it; only line
  // breaks are barred there.
  if (hasBreak(tool.Exe) || hasBreak(tool.WorkDir) || tool.Switches.find_first_of("\r\n") != std::string::npos)
    return TUserToolFault::BarInField;
  // The length counts UTF-8 characters of the joined value, the two "|" separators included.
  if (Utf8Length(UserToolValue(tool)) > TIniEditor::kMaxValueLength) return TUserToolFault::ValueTooLong;
  return TUserToolFault::None;
}

std::string UserToolFaultText(TUserToolFault fault, const TUserTool& tool) {
  switch (fault) {
    case TUserToolFault::None: return {};
    case TUserToolFault::EmptyTitle: return "A tool needs a title!";
    case TUserToolFault::TitleBreaksFile:
      return "Title\r" + tool.ToolName + "\rmay not hold \"=\" nor start with \"[\" or \";\"!";
    case TUserToolFault::DuplicateTitle: return "A tool named\r" + tool.ToolName + "\ralready exists!";
    case TUserToolFault::BarInField: return "Program and working dir may not hold \"|\"!";
    case TUserToolFault::ValueTooLong:
      return "Program, working dir and parameters together\rmay not be longer than " +
             std::to_string(TIniEditor::kMaxValueLength) + " characters!";
  }
  return {};
}

void StoreUserTool(TIniEditor& ini, const TUserTool& tool, const std::string& oldTitle) {
  TIniBatch batch;
  // The old entry and any entry already under the new title are erased before the write, and all
  // three steps reach the file together through one Apply.
  if (!oldTitle.empty()) batch.EraseEntry(kUserToolsSection, oldTitle);
  batch.EraseEntry(kUserToolsSection, tool.ToolName);
  batch.WriteStr(kUserToolsSection, tool.ToolName, UserToolValue(tool));
  ini.Apply(batch);
}

TUserToolProcess UserToolProcess(const TUserTool& tool, const std::string& projectFolder) {
  TUserToolProcess process;
  process.program = NativePath(Anchored(tool.Exe, projectFolder));
  // An empty working folder is the project folder taken as given, not passed through NativePath.
  process.folder = tool.WorkDir.empty() ? projectFolder : NativePath(Anchored(tool.WorkDir, projectFolder));
  process.arguments = SplitArguments(tool.Switches);
  return process;
}

}  // namespace zarvo
