/*
 * Keeps a project file's three file lists and the backup marks of their entries, each list in its
 * own section of the INI editor. AddListEntry derives the entry name with ListEntryName, checks it
 * with ListEntryRefusal against all three sections, and stores the path in the form
 * ListRelativePath gives. ListedFile reverses this by expanding a stored relative path against the
 * project folder. RemoveListEntry drops an entry and its backup mark in one batch. Backup marks
 * sit in kBackupMarksSection, keyed by the same entry names.
 */
#include "core/projects/FileLists.h"

#include <filesystem>

#include "core/common/Paths.h"
#include "core/projects/ProjectPaths.h"

namespace zarvo {
namespace fs = std::filesystem;

// The final return covers a value outside the three enumerators, such as a cast integer, so
// control never runs off the end.
const char* ListSection(TListKind kind) {
  switch (kind) {
    case TListKind::Units: return kUnitsSection;
    case TListKind::Includes: return kIncludesSection;
    case TListKind::AnyFiles: return kAnyFilesSection;
  }
  return kAnyFilesSection;
}

// Only the last dot counts. For units "dir/main.unit.pas" gives "main.unit"; for AnyFiles it gives
// "main.unit.pas". A leading dot, as in ".config", is not taken as an extension, so that name
// stays whole.
std::string ListEntryName(TListKind kind, const std::string& path) {
  const std::string name = FileNameOf(path);
  if (kind == TListKind::AnyFiles) return name;
  const auto dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Each list is filled from its own section, in the order that ReadSection yields.
TListedNames ReadFileLists(const TIniEditor& project) {
  TListedNames lists;
  project.ReadSection(kUnitsSection, lists.units);
  project.ReadSection(kIncludesSection, lists.includes);
  project.ReadSection(kAnyFilesSection, lists.anyFiles);
  return lists;
}

namespace {

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// A name counts as taken when any of the three sections holds a non-empty value under it; an entry
// with an empty value does not block the name.
bool IsListed(const TIniEditor& project, const std::string& name) {
  for (TListKind kind : {TListKind::Units, TListKind::Includes, TListKind::AnyFiles})
    if (!project.ReadStr(ListSection(kind), name, "").empty()) return true;
  return false;
}

}  // namespace

std::optional<std::string> ListEntryRefusal(const TIniEditor& project, const std::string& name,
                                            const std::string& path) {
  // Checked first, so name[0] below is never read on an empty string.
  if (name.empty()) return "A file without a name cannot be listed";
  // These characters would make the stored line split at the wrong "=", read as a comment or read
  // as a section header. The path is only the value, so only line breaks in it matter.
  if (name.find('=') != std::string::npos || name[0] == ';' || name[0] == '[' || HasLineBreak(name) ||
      HasLineBreak(path))
    return "File " + name + "\rcannot be listed:\rits name holds \"=\", a line break, or starts with \";\" or \"[\"";
  // Names are unique across all lists, so unit "foo" from foo.pas blocks include "foo" from
  // foo.inc.
  if (IsListed(project, name)) return "File " + name + "\ralready listed!";
  return std::nullopt;
}

std::optional<std::string> AddListEntry(TIniEditor& project, TListKind kind, const std::string& path,
                                        const std::string& projectFolder) {
  // The name is derived before the check, so the refusal judges the exact key that would be
  // stored.
  const std::string name = ListEntryName(kind, path);
  if (auto refusal = ListEntryRefusal(project, name, path)) return refusal;
  // The full path is made relative here, so callers pass the path as they have it.
  project.WriteStr(ListSection(kind), name, ListRelativePath(path, projectFolder));
  return std::nullopt;
}

void RemoveListEntry(TIniEditor& project, TListKind kind, const std::string& name) {
  // Both erasures go into one batch applied at once, so the entry and its mark disappear together.
  TIniBatch batch;
  batch.EraseEntry(ListSection(kind), name);
  batch.EraseEntry(kBackupMarksSection, name);
  project.Apply(batch);
}

std::string ListedFile(const TIniEditor& project, TListKind kind, const std::string& name,
                       const std::string& projectFolder) {
  const std::string stored = project.ReadStr(ListSection(kind), name, "");
  if (stored.empty()) return {};
  const std::string native = NativePath(stored);
  // An absolute path only gets native separators and is not normalized. A relative one is anchored
  // at projectFolder and then normalized, e.g. "../lib/a.pas" in "/p/src" gives "/p/lib/a.pas".
  if (IsAbsolutePath(stored)) return native;
  return fs::path(NativePath(ExpandProjectPath(native, projectFolder))).lexically_normal().string();
}

std::string ListRelativePath(const std::string& path, const std::string& projectFolder) {
  // Without a project folder, paths are stored as given.
  if (projectFolder.empty()) return path;
  const fs::path file = fs::path(NativePath(path)).lexically_normal();
  const fs::path folder = fs::path(NativePath(WithTrailingSeparator(projectFolder))).lexically_normal();
  // No way from one drive to another: the full path stays.
  if (file.root_name() != folder.root_name()) return path;
  // The result may step up with "..", e.g. "/p/lib/a.pas" against folder "/p/src/" gives
  // "../lib/a.pas". An empty result, meaning no relative form exists, keeps the original path.
  const fs::path relative = file.lexically_relative(folder);
  return relative.empty() ? path : relative.string();
}

// A missing key reads as unmarked.
bool BackupMark(const TIniEditor& project, const std::string& name) {
  return project.ReadBool(kBackupMarksSection, name, false);
}

void SetBackupMark(TIniEditor& project, const std::string& name, bool marked) {
  project.WriteBool(kBackupMarksSection, name, marked);
}

}  // namespace zarvo
