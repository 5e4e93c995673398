#pragma once
// The project registry: every project the user knows, as entries "L|name" = project file in
// the section "Projects_VOZeza" of the IDE configuration file, L being the book page "A" to
// "J"; the captions of the ten book pages; the read-only sample list "Samples.ini"; and the
// files the administration reads beside a project file: its comment (".ppri"), the
// compiler's information file (".pdpro") and the working-time accounting.
#include <optional>
#include <string>
#include <vector>

#include "core/projects/DateTimes.h"
#include "core/settings/IniEditor.h"

namespace zarvo {

inline constexpr const char* kProjectsSection = "Projects_VOZeza";
// The older registry; its page entries are carried over at every reload.
inline constexpr const char* kLegacyProjectsSection = "Projects";
inline constexpr const char* kSampleFileName = "Samples.ini";
// The sample list's place in the toolchain's own folder tree, used when the program folder
// has none.
inline constexpr const char* kFallbackSampleFile = "c:\\PROJEKTE\\Pascal_sc\\AVR\\files\\Samples.ini";
inline constexpr const char* kSampleSection = "Projects";
inline constexpr int kBookPageCount = 10;
inline constexpr const char* kProjectFileExtension = ".ppro";
// The name is a project file's, its extension ".ppro" in any letter case.
bool IsProjectFile(const std::string& fileName);

// 'A' for page 0 .. 'J' for page 9.
char BookPageLetter(int page);
// The page a registry entry is listed on: the first character of its prefix when that is
// "A" to "J", else page A.
int ListedPageOfPrefix(const std::string& prefix);
std::string ProjectKey(const std::string& prefix, const std::string& name);
// The key with its first character (the page letter) replaced by that of another page.
std::string KeyOnPage(const std::string& key, int page);

// Book-page captions: "Diverse"/"GroupA" .. "GroupJ", default the page letter.
std::string BookPageCaptionEntry(int page);
std::string ReadBookPageCaption(const TIniEditor& config, int page);

// A name that a key cannot carry: "|" splits the key's fields, "=" ends the entry name,
// "[" and "]" read as a section header, a line break ends the line. The character found
// (a line break reported as '\n'), or nothing when the name is fit.
std::optional<char> ForbiddenNameCharacter(const std::string& name);
// What the user is told about such a name; `what` is "project name" or "book-page caption".
std::string ForbiddenNameMessage(const std::string& what, const std::string& name);

// Moves the page entries of "Projects" into "Projects_VOZeza": "VOZeza|name" becomes
// "A|name", "A|name" .. "J|name" keep their key; other entries stay. One write.
void ConvertLegacyProjects(TIniEditor& config);

struct TRegisteredProject {
  std::string key;
  int page;  // where the lists show it
  std::string name;
  std::string path;  // as stored
};
// The registry in file order; keys without a name are left out.
std::vector<TRegisteredProject> ReadRegistry(const TIniEditor& config);
// The stored path of a key; empty when the key is not registered.
std::string RegisteredPath(const TIniEditor& config, const std::string& key);
// Registers the key on another page with the same path, replacing a project of that name
// there, and erases the old key, in one write. The new key, or nothing when the old key is
// not registered.
std::optional<std::string> MoveRegistryKey(TIniEditor& config, const std::string& oldKey, int newPage);

enum class TImportResult { Accepted, NotAProjectFile, MainFileNotPascal, AlreadyRegistered, ForbiddenName };
struct TImportCheck {
  TImportResult result;
  std::string name;      // project name: the file name without extension
  std::string mainFile;  // "MainParams"/"MainFile" of the chosen file
};
// Whether a chosen project file may be registered on a page.
TImportCheck CheckImport(const TIniEditor& config, const std::string& projectFile, char page);

// The sample list: "Samples.ini" in the program folder, else the fixed fallback path.
std::string SampleFilePath(const std::string& homePath);
// The names of the list's entries "VOZeza|name".
TStringList SampleNames(const TIniEditor& samples);
bool IsListedSample(const TIniEditor& samples, const std::string& name);
// A sample's project file, resolved with the samples folder ("Diverse"/"Samples"); empty
// when the sample is not listed.
std::string SampleProjectFile(const TIniEditor& samples, const std::string& name, const std::string& samplesFolder,
                              const std::string& homePath);

// The path with its file name's extension replaced (or added).
std::string ChangeFileExt(const std::string& path, const std::string& extension);

// The comment file of a registered project.
std::string CommentFilePath(const std::string& registryPath, const std::string& homePath);
// A comment holds at most this many characters.
inline constexpr std::size_t kCommentLength = 40;
// The comment; empty when the file is missing, unreadable or not text.
std::string ReadComment(const std::string& path);
// False when the file could not be written (nothing on disk changed then).
bool WriteComment(const std::string& path, const std::string& text);

// What the compiler's information file tells about a project.
struct TProjectInfo {
  std::string ProjectName;  // the information file's name without extension
  std::string Path;         // folder of the main source
  std::string MainFile;     // file name of the main source
  std::string clock;
  std::string VCC;  // volts
  std::string CPUname;
  TStringList UnitList;
};
// Nothing when the project has no information file.
std::optional<TProjectInfo> ReadProjectInfo(const std::string& projectFile);
// The lines of the "Project Infos" list.
TStringList ProjectInfoLines(const TProjectInfo& info);

// The working-time accounting of a project.
struct TAccounting {
  TDateTime FirstAccess = 0, LastAccess = 0;
  TDateTime CurAccount = 0, TotAccount = 0;
};
// As shown: a first access that is no date becomes now, a last access before it becomes it.
TAccounting ShownAccounting(TAccounting accounting, TDateTime now);
// "update": the current account moves into the total.
TAccounting UpdatedAccounting(TAccounting accounting);
// "Clear": both accesses now, both accounts empty.
TAccounting ClearedAccounting(TDateTime now);

}  // namespace zarvo
