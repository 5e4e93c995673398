/*
 * Maps a TImportCheck result to the message the project administration shows: a fixed text for
 * each refusal, the forbidden-name text built from the checked name, and an empty string for
 * Accepted.
 */
#include "ui/projects/ImportRefusal.h"

#include "ui/shared/QtText.h"

namespace zarvo {

QString ImportRefusal(const TImportCheck& check) {
  switch (check.result) {
    case TImportResult::NotAProjectFile: return QStringLiteral("illegal project name in \"Name\" field");
    case TImportResult::MainFileNotPascal: return QStringLiteral("illegal Mainfile name in \"MainFile\" field");
    // This is the only case that uses check.name, placed in the shared forbidden-name wording.
    case TImportResult::ForbiddenName: return Q(ForbiddenNameMessage("project name", check.name));
    case TImportResult::AlreadyRegistered: return QStringLiteral("Project already exists!");
    case TImportResult::Accepted: break;
  }
  return {};
}

}  // namespace zarvo
