/*
 * Checks and proposes names for projects made from existing ones, looking names up in the registry
 * kept in the IDE configuration, and tells whether two paths name one folder.
 */
#include "core/backups/ProjectNames.h"

#include <filesystem>

#include "core/common/Text.h"
#include "core/projects/ProjectRegistry.h"

namespace zarvo {
namespace fs = std::filesystem;
namespace {

bool Registered(const TIniEditor& config, char page, const std::string& name) {
  return !RegisteredPath(config, ProjectKey(std::string(1, page), name)).empty();
}

// Any "..", even inside a word such as "a..b", is refused, as is every separator or colon.
bool EscapesFolder(const std::string& name) {
  return name.find("..") != std::string::npos || name.find_first_of("/\\:") != std::string::npos;
}

}  // namespace

TProjectNameVerdict CheckNewProjectName(const TIniEditor& config, char page, const std::string& name) {
  // Forbidden is tested first, so a short name with a bad character reports Forbidden. A leading
  // ';' is refused as well.
  if (ForbiddenNameCharacter(name) || EscapesFolder(name) || name.rfind(';', 0) == 0)
    return TProjectNameVerdict::Forbidden;
  // The length is counted in characters, not bytes: "äöü" takes 6 bytes but is too short.
  if (Utf8Length(name) <= 3) return TProjectNameVerdict::TooShort;
  if (Registered(config, page, name)) return TProjectNameVerdict::AlreadyExists;
  return TProjectNameVerdict::Accepted;
}

std::string ProjectNameMessage(TProjectNameVerdict verdict, const std::string& name) {
  switch (verdict) {
    case TProjectNameVerdict::TooShort: return "Project Name too short!";
    case TProjectNameVerdict::AlreadyExists: return "Project already exists!";
    case TProjectNameVerdict::Forbidden: {
      const std::string inKey = ForbiddenNameMessage("project name", name);
      if (!inKey.empty()) return inKey;
      return "The project name \"" + name +
             "\" cannot be a file name.\rNames may not contain \"..\", \"/\", \"\\\", \":\" or start with \";\".";
    }
    case TProjectNameVerdict::Accepted: break;
  }
  return {};
}

std::string ProposedCopyName(const TIniEditor& config, char page, const std::string& name) {
  // No bound: the first free number wins. With "Demo_1" registered, "Demo" gives "Demo_2".
  for (int n = 1;; ++n)
    if (const std::string proposed = name + "_" + std::to_string(n); !Registered(config, page, proposed))
      return proposed;
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code error;
  // equivalent only answers for paths that exist; weakly_canonical also resolves folders not yet
  // made.
  if (fs::equivalent(a, b, error)) return true;
  const fs::path left = fs::weakly_canonical(a, error);
  const fs::path right = fs::weakly_canonical(b, error);
  // Appending "" gives both sides a trailing separator, so "/a/b" and "/a/b/" compare equal.
  return !error && (left / "").lexically_normal() == (right / "").lexically_normal();
}

}  // namespace zarvo
