/*
 * Manages the IDE configuration's project registry. Each key is a page prefix and a name joined by
 * "|" and maps to a project file path; the pages are lettered from "A". Legacy entries are moved
 * into the projects section, and entries can be read, moved between pages, and checked before an
 * import. The file also locates sample projects, reads and writes per-project comment files while
 * keeping their line ending, turns a project info file into display lines, and normalizes
 * working-time accounting.
 */
#include "core/projects/ProjectRegistry.h"

#include "core/common/NumberText.h"
#include "core/common/Paths.h"
#include "core/editor/FileKinds.h"
#include "core/editor/SourceFile.h"
#include "core/projects/ProjectFile.h"
#include "core/projects/ProjectPaths.h"
#include "core/settings/IdeConfiguration.h"
#include "core/settings/ReopenHistory.h"

namespace zarvo {
namespace {

// An entry as LoadSection hands it out: "name=value"; names never hold "=".
std::pair<std::string, std::string> SplitEntry(const std::string& line) {
  // Splits at the first "=", so a value may hold more of them; a line without one gives an empty
  // value.
  const auto eq = line.find('=');
  if (eq == std::string::npos) return {line, ""};
  return {line.substr(0, eq), line.substr(eq + 1)};
}

std::string WithoutExtension(const std::string& fileName) {
  // A leading dot counts here, so ".ppro" becomes empty.
  const auto dot = fileName.rfind('.');
  return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

}  // namespace

// Page 0 is 'A' and 9 is 'J'; there is no range check.
char BookPageLetter(int page) { return static_cast<char>('A' + page); }

int ListedPageOfPrefix(const std::string& prefix) {
  // Only a first character from "A" to "J" picks a page. Any other prefix, including an empty one,
  // falls on page 0.
  if (!prefix.empty() && prefix[0] >= 'A' && prefix[0] <= 'J') return prefix[0] - 'A';
  return 0;
}

// E.g. ("B", "Blink") gives "B|Blink".
std::string ProjectKey(const std::string& prefix, const std::string& name) { return prefix + "|" + name; }

std::string KeyOnPage(const std::string& key, int page) {
  if (key.empty()) return key;
  // Replaces the first character only, so a one-letter prefix is assumed: "A|Blink" on page 2
  // becomes "C|Blink".
  return BookPageLetter(page) + key.substr(1);
}

std::string BookPageCaptionEntry(int page) { return std::string("Group") + BookPageLetter(page); }

std::string ReadBookPageCaption(const TIniEditor& config, int page) {
  // An unset caption shows the page's letter.
  return config.ReadStr(kDiverse, BookPageCaptionEntry(page), std::string(1, BookPageLetter(page)));
}

std::optional<char> ForbiddenNameCharacter(const std::string& name) {
  const auto pos = name.find_first_of("|=[]\r\n");
  if (pos == std::string::npos) return std::nullopt;
  // The first forbidden character wins. A "\r" is reported as "\n", so both kinds of line break
  // get one message.
  return name[pos] == '\r' ? '\n' : name[pos];
}

std::string ForbiddenNameMessage(const std::string& what, const std::string& name) {
  const auto c = ForbiddenNameCharacter(name);
  // An empty message means the name is acceptable.
  if (!c) return {};
  if (*c == '\n')
    return "The " + what + " holds a line break.\rNames may not contain \"|\", \"=\", \"[\", \"]\" or line breaks.";
  return "The " + what + " \"" + name + "\" contains \"" + std::string(1, *c) +
         "\".\rNames may not contain \"|\", \"=\", \"[\", \"]\" or line breaks.";
}

void ConvertLegacyProjects(TIniEditor& config) {
  TStringList entries;
  config.LoadSection(kLegacyProjectsSection, entries);
  TIniBatch moves;
  // Example-prefixed entries move to page A under their name, and entries with a known page prefix
  // keep their key. All others stay in the legacy section. Every move is applied in one batch.
  for (const std::string& line : entries) {
    const auto [key, value] = SplitEntry(line);
    const TProjectKey split = SplitProjectKey(key);
    std::string newKey;
    if (split.prefix == kExamplePrefix)
      newKey = ProjectKey("A", split.name);
    else if (BookPageOfPrefix(split.prefix) >= 0)
      newKey = key;
    else
      continue;
    moves.WriteStr(kProjectsSection, newKey, value);
    moves.EraseEntry(kLegacyProjectsSection, key);
  }
  config.Apply(moves);
}

std::vector<TRegisteredProject> ReadRegistry(const TIniEditor& config) {
  TStringList entries;
  config.LoadSection(kProjectsSection, entries);
  std::vector<TRegisteredProject> projects;
  projects.reserve(entries.size());
  for (const std::string& line : entries) {
    auto [key, path] = SplitEntry(line);
    TProjectKey split = SplitProjectKey(key);
    // Entries without a name part are skipped. A prefix outside "A" to "J" shows on page 0, while
    // the key keeps its original prefix.
    if (split.name.empty()) continue;
    const int page = ListedPageOfPrefix(split.prefix);
    projects.push_back({std::move(key), page, std::move(split.name), std::move(path)});
  }
  return projects;
}

std::string RegisteredPath(const TIniEditor& config, const std::string& key) {
  return config.ReadStr(kProjectsSection, key, "");
}

std::optional<std::string> MoveRegistryKey(TIniEditor& config, const std::string& oldKey, int newPage) {
  const std::string path = RegisteredPath(config, oldKey);
  // An empty or missing value leaves the config unchanged and returns nothing.
  if (path.empty()) return std::nullopt;
  const std::string newKey = KeyOnPage(oldKey, newPage);
  TIniBatch move;
  move.EraseEntry(kProjectsSection, oldKey);
  move.WriteStr(kProjectsSection, newKey, path);
  config.Apply(move);
  return newKey;
}

// The extension is compared upper-cased, so any letter case matches.
bool IsProjectFile(const std::string& fileName) { return UpperExtension(fileName) == ".PPRO"; }

TImportCheck CheckImport(const TIniEditor& config, const std::string& projectFile, char page) {
  // Starts Accepted with the file's base name; the checks below only change the result.
  TImportCheck check{TImportResult::Accepted, WithoutExtension(FileNameOf(projectFile)), ""};
  if (!IsProjectFile(projectFile)) {
    check.result = TImportResult::NotAProjectFile;
    return check;
  }
  check.mainFile = TIniEditor::AtPath(projectFile).ReadStr(kMainParams, "MainFile", "");
  // Checked in order: a main file that is not .pas, a forbidden name character, then a key already
  // registered on the target page. The first failing check wins.
  if (UpperExtension(check.mainFile) != ".PAS")
    check.result = TImportResult::MainFileNotPascal;
  else if (ForbiddenNameCharacter(check.name))
    check.result = TImportResult::ForbiddenName;
  else if (!RegisteredPath(config, ProjectKey(std::string(1, page), check.name)).empty())
    check.result = TImportResult::AlreadyRegistered;
  return check;
}

std::string SampleFilePath(const std::string& homePath) {
  const std::string inHome = homePath + kSampleFileName;
  return FileExists(inHome) ? inHome : kFallbackSampleFile;
}

TStringList SampleNames(const TIniEditor& samples) {
  TStringList entries;
  samples.ReadSection(kSampleSection, entries);
  TStringList names;
  // Keys are reduced to their name part, in section order.
  for (const std::string& key : entries) names.push_back(SplitProjectKey(key).name);
  return names;
}

bool IsListedSample(const TIniEditor& samples, const std::string& name) {
  return !samples.ReadStr(kSampleSection, ProjectKey(kExamplePrefix, name), "").empty();
}

std::string SampleProjectFile(const TIniEditor& samples, const std::string& name, const std::string& samplesFolder,
                              const std::string& homePath) {
  const std::string stored = samples.ReadStr(kSampleSection, ProjectKey(kExamplePrefix, name), "");
  if (stored.empty()) return stored;
  return ResolveSamplePath(stored, samplesFolder, homePath);
}

std::string ChangeFileExt(const std::string& path, const std::string& extension) {
  // Only the part after the folder loses its extension, so "/p.v/x.ppro" with ".ppri" gives
  // "/p.v/x.ppri".
  const std::string folder = FolderOf(path);
  return folder + WithoutExtension(path.substr(folder.size())) + extension;
}

std::string CommentFilePath(const std::string& registryPath, const std::string& homePath) {
  return ChangeFileExt(ResolveHomeRelative(registryPath, homePath), ".ppri");
}

std::string ReadComment(const std::string& path) {
  TLoadError error = TLoadError::None;
  // A file that cannot be loaded gives empty text. Carriage returns are dropped, so the comment
  // uses "\n" only.
  const auto source = LoadSourceFile(path, error);
  if (!source) return {};
  std::string text;
  for (char c : source->text)
    if (c != '\r') text += c;
  return text;
}

bool WriteComment(const std::string& path, const std::string& text) {
  TLoadError error = TLoadError::None;
  const auto existing = LoadSourceFile(path, error);
  // An existing file keeps its format; a new file takes NewFileFormat. Each "\n" becomes that
  // format's line break.
  const TTextFormat format = existing ? existing->format : NewFileFormat();
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += LineBreak(format.lineEnding);
    else
      out += c;
  }
  return SaveSourceFile(path, out, format);
}

std::optional<TProjectInfo> ReadProjectInfo(const std::string& projectFile) {
  // The info comes from a sibling ".pdpro" file; none is read when that file is missing.
  const std::string infoFile = ChangeFileExt(projectFile, ".pdpro");
  if (!FileExists(infoFile)) return std::nullopt;
  const TIniEditor ini = TIniEditor::AtPath(infoFile);
  TProjectInfo info;
  info.ProjectName = WithoutExtension(FileNameOf(infoFile));
  const std::string main = ini.ReadStr("Files", "Main", "");
  info.Path = FolderOf(main);
  info.MainFile = FileNameOf(main);
  info.clock = ini.ReadStr("SPECS", "Clock", "");
  // VCC is stored as an integer in tenths, so 33 is passed to FormatReal as 3.3.
  info.VCC = FormatReal(ini.ReadInt("SPECS", "VCC", 0) / 10.0);
  info.CPUname = ini.ReadStr("SPECS", "CPUname", "");
  ini.ReadSection("Units", info.UnitList);
  return info;
}

TStringList ProjectInfoLines(const TProjectInfo& info) {
  const std::string indent(6, ' ');
  // Headings are indented three spaces and values six; the unit block is added only when there are
  // units.
  TStringList lines = {"   >>>>>>> Project Infos for " + info.ProjectName + " <<<<<<<<",
                       "   Path",
                       indent + info.Path,
                       "   MainFile",
                       indent + info.MainFile,
                       "   Clock",
                       indent + info.clock + "Hz",
                       "   VCC",
                       indent + info.VCC + "V",
                       "   CPU",
                       indent + info.CPUname};
  if (!info.UnitList.empty()) {
    lines.push_back("   Units");
    for (const std::string& unit : info.UnitList) lines.push_back(indent + unit);
  }
  return lines;
}

TAccounting ShownAccounting(TAccounting accounting, TDateTime now) {
  // The negated comparisons also catch NaN. A FirstAccess that is not positive becomes now, and a
  // LastAccess not at or after FirstAccess is set to FirstAccess.
  if (!(accounting.FirstAccess > 0)) accounting.FirstAccess = now;
  if (!(accounting.LastAccess >= accounting.FirstAccess)) accounting.LastAccess = accounting.FirstAccess;
  return accounting;
}

TAccounting UpdatedAccounting(TAccounting accounting) {
  // The current account is folded into the total and restarts at zero.
  accounting.TotAccount += accounting.CurAccount;
  accounting.CurAccount = 0;
  return accounting;
}

TAccounting ClearedAccounting(TDateTime now) { return {now, now, 0, 0}; }

}  // namespace zarvo
