/*
 * Plans and runs the copies that turn a project, or one of its stored versions, into a new
 * project, and the copies that put a version back over its project. PlanCopy turns VersionLayout
 * into a list of source and target paths. Conflicts checks that list against the disk before the
 * user is asked, and Run copies it, then rewrites the new project file. The public calls differ
 * only in where the project file and its files are read from: a version folder or the live
 * project.
 */
#include "core/backups/ProjectCopies.h"

#include <filesystem>

#include "core/backups/FileCopy.h"
#include "core/backups/VersionLayout.h"
#include "core/common/Paths.h"
#include "core/projects/ProjectFile.h"
#include "core/projects/ProjectRegistry.h"

namespace zarvo {
namespace fs = std::filesystem;
namespace {

struct TPlannedCopy {
  std::string from, to;
};

// The copies that make a new project from a project file and the folder its files are
// read from (`storedIn` holds them under their stored names; empty: at their sources).
struct TCopyPlan {
  std::string projectFrom, projectTo;
  std::vector<TPlannedCopy> files;
  std::vector<TVersionFile> layout;
};

// The project folder a version lies in: two levels above the version's folder.
std::string ProjectFolderOfVersion(const std::string& versionPath) {
  // lexically_normal keeps a trailing separator, which leaves an empty file name, so the parent is
  // taken once more. Example: "/p/store/v1/" gives folder "/p/store/v1", and two parents up gives
  // "/p/".
  const fs::path version = fs::path(NativePath(versionPath)).lexically_normal();
  const fs::path folder = version.has_filename() ? version : version.parent_path();
  return WithTrailingSeparator(folder.parent_path().parent_path().string());
}

// Each file goes to StoredPath(target folder, stored), so the new folder repeats the version's
// layout. A version copy reads every listed file from under the version, while a project copy
// reads only the marked files, from where they lie.
TCopyPlan PlanCopy(const std::string& projectFrom, const std::string& storedIn, const TCopyTarget& target) {
  TCopyPlan plan;
  const std::string folder = WithTrailingSeparator(target.folder);
  plan.projectFrom = projectFrom;
  plan.projectTo = folder + target.name + kProjectFileExtension;
  plan.files.push_back({ChangeFileExt(projectFrom, kIspeExtension), folder + target.name + kIspeExtension});
  // Sources are resolved against the original project folder, even for a version, so they name the
  // live files.
  plan.layout = VersionLayout(TIniEditor::AtPath(projectFrom),
                              storedIn.empty() ? FolderOf(projectFrom) : ProjectFolderOfVersion(storedIn));
  for (const TVersionFile& file : plan.layout) {
    if (storedIn.empty() && !file.marked) continue;
    plan.files.push_back(
        {storedIn.empty() ? file.source : StoredPath(storedIn, file.stored), StoredPath(folder, file.stored)});
  }
  return plan;
}

std::vector<std::string> Conflicts(const TCopyPlan& plan) {
  std::vector<std::string> existing;
  std::error_code error;
  if (fs::exists(plan.projectTo, error)) existing.push_back(plan.projectTo);
  for (const TPlannedCopy& copy : plan.files)
    if (fs::exists(copy.from, error) && fs::exists(copy.to, error)) existing.push_back(copy.to);
  return existing;
}

// The files first, the project file last: a project file exists only for a copy whose
// files were written.
TCopyResult Run(const TCopyPlan& plan) {
  TCopyReport copies;
  for (const TPlannedCopy& copy : plan.files) copies.Copy(copy.from, copy.to);
  TCopyResult result;
  // When the project file cannot be copied, projectFile stays empty and its source joins the
  // failed list.
  if (!CopyFileSafely(plan.projectFrom, plan.projectTo)) {
    copies.failed.push_back(plan.projectFrom);
    result.failed = std::move(copies.failed);
    return result;
  }
  TIniBatch rewrite;
  std::string mainFile;
  // Each value becomes the stored name with native separators: the copied file's path relative to
  // the new project file's folder.
  for (const TVersionFile& file : plan.layout) {
    const std::string relative = NativePath(file.stored);
    rewrite.WriteStr(file.section, file.entry, relative);
    if (file.section == kMainParams) mainFile = relative;
  }
  rewrite.EraseSection("Output Paths");
  rewrite.EraseSection(kFilesSection);
  if (!mainFile.empty()) {
    rewrite.WriteStr(kFilesSection, "File1", mainFile);
    rewrite.WriteInt(kFilesSection, "TopLine1", 1);
    rewrite.WriteStr(kFilesSection, "File", mainFile);
  }
  TIniEditor copy = TIniEditor::AtPath(plan.projectTo);
  // If the rewrite fails, the copied file still holds the original's entries, so it is reported as
  // failed and not returned.
  if (!copy.Apply(rewrite))
    copies.failed.push_back(plan.projectTo);
  else
    result.projectFile = plan.projectTo;
  result.failed = std::move(copies.failed);
  return result;
}

}  // namespace

std::vector<std::string> VersionCopyConflicts(const std::string& versionPath, const std::string& projectFileName,
                                              const TCopyTarget& target) {
  // The version's copy of the project file lies directly in the version folder.
  return Conflicts(PlanCopy(WithTrailingSeparator(versionPath) + projectFileName, versionPath, target));
}

TCopyResult CopyVersion(const std::string& versionPath, const std::string& projectFileName, const TCopyTarget& target) {
  return Run(PlanCopy(WithTrailingSeparator(versionPath) + projectFileName, versionPath, target));
}

// The layout comes from the stored project file but is resolved against the live project's folder,
// so each file goes back to where that stored file places it. The project file is copied last.
std::vector<std::string> RestoreVersionInPlace(const std::string& versionPath, const std::string& projectFile) {
  const std::string version = WithTrailingSeparator(versionPath);
  const std::string stored = version + FileNameOf(projectFile);
  TCopyReport copies;
  // The listed files first, where the stored project file places them.
  for (const TVersionFile& file : VersionLayout(TIniEditor::AtPath(stored), FolderOf(projectFile)))
    copies.Copy(StoredPath(version, file.stored), file.source);
  for (const char* extension : {kInfoExtension, kIspeExtension})
    copies.Copy(ChangeFileExt(stored, extension), ChangeFileExt(projectFile, extension));
  copies.Copy(stored, projectFile);
  return std::move(copies.failed);
}

std::vector<std::string> ProjectCopyConflicts(const std::string& projectFile, const TCopyTarget& target) {
  return Conflicts(PlanCopy(projectFile, {}, target));
}

TCopyResult CopyProject(const std::string& projectFile, const TCopyTarget& target) {
  return Run(PlanCopy(projectFile, {}, target));
}

}  // namespace zarvo
