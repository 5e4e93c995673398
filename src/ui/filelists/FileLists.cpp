/*
 * Connects the main window's file-list commands to a project's lists of units, include files and
 * any-files, which the project file holds. Each project is reached through the workspace's current
 * slot, and Project returns null when the slot has none, which every list operation checks first.
 * Listing goes through AddListEntry, and its refusal text is shown as an error. Listed names are
 * resolved to paths against the project folder before they are opened in the editor pages. A
 * missing main file is made through the wizard callback or the template, then opened as the slot's
 * main editor.
 */
#include "ui/filelists/FileLists.h"

#include <QApplication>
#include <QFileInfo>

#include "core/editor/ShortenPath.h"
#include "core/projects/NewUnit.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {

TFileLists::TFileLists(const TWorkspace& work, IEditorPages& pages, TWizardStart startWizard)
    : QObject(work.Window), FWork(work), FPages(pages), FStartWizard(std::move(startWizard)) {
  using C = CommandId;
  // Two commands each share one handler: the add button and the menu item both run
  // AddUnitBtnClick, and the menu and popup items both run OpenMainClick.
  FWork.Commands.Bind(C::AddUnitBtn, [this] { AddUnitBtnClick(); });
  FWork.Commands.Bind(C::AddRemoveUnits1, [this] { AddUnitBtnClick(); });
  FWork.Commands.Bind(C::EditShowProjectFiles, [this] { ProjFilesItemClick(); });
  FWork.Commands.Bind(C::NewUnit1, [this] { CreateUnitItemClick(); });
  FWork.Commands.Bind(C::OpenMainFile1, [this] { OpenMainClick(); });
  FWork.Commands.Bind(C::PopupOpenMainFile, [this] { OpenMainClick(); });
  FWork.Commands.Bind(C::PopupOpenAllProjectFiles, [this] { OpenallprojectfilesClick(); });
  FWork.Commands.Bind(C::PopupOpenProjectPath, [this] { OpenPathItemClick(); });
  FWork.Commands.Bind(C::PopupOpenFilePath, [this] { openFilePathItemClick(); });
  FWork.Commands.Bind(C::PopupShowFilePath, [this] { ShowfilepathItemClick(); });
}

TIniEditor* TFileLists::Project() {
  tProjRec& slot = FWork.Slots.Slot();
  // A slot with no project file name counts as having no project, even if it still holds an editor
  // for one.
  return slot.ProjIniF.isEmpty() || !slot.ProjectIni ? nullptr : slot.ProjectIni;
}

std::string TFileLists::ProjectFolder() const { return S(FWork.Slots.Slot().ProjPath); }

bool TFileLists::AddToList(TListKind kind, const QString& path) {
  TIniEditor* project = Project();
  if (!project) return false;
  // AddListEntry returns a reason only when it refuses the file. That reason is shown, and the
  // caller gets false.
  if (const auto refusal = AddListEntry(*project, kind, S(path), ProjectFolder())) {
    MessageDlgC(Q(*refusal), TMsgDlgType::Error, QMessageBox::Abort);
    return false;
  }
  return true;
}

bool TFileLists::OpenListed(TListKind kind, const QString& name) {
  TIniEditor* project = Project();
  const std::string file = project ? ListedFile(*project, kind, S(name), ProjectFolder()) : std::string();
  // An empty path means the name is not listed, or no project is open. The message calls every
  // non-unit kind an "Include".
  if (file.empty()) {
    MessageDlgC(QStringLiteral("%1 %2\rnot found!").arg(kind == TListKind::Units ? "Unit" : "Include", name),
                TMsgDlgType::Error, QMessageBox::Abort);
    return false;
  }
  // The file opens with the slot's read-only setting.
  return FPages.OpenAFile(Q(file), false, FWork.Slots.Slot().ReadOnly);
}

void TFileLists::OpenMainEditor() {
  tProjRec& slot = FWork.Slots.Slot();
  // When the main file is missing, OpenAFile is asked for a new page. The slot's main editor is
  // recorded only when the open succeeds.
  if (FPages.OpenAFile(slot.ProjMainFile, !QFileInfo::exists(slot.ProjMainFile), slot.ReadOnly))
    slot.MainEditor = FPages.CurEditor();
}

void TFileLists::MakeMainFile() {
  tProjRec& slot = FWork.Slots.Slot();
  // Does nothing without a main file name, or when the file already exists, so an existing main
  // file is never overwritten.
  if (slot.ProjMainFile.isEmpty() || QFileInfo::exists(slot.ProjMainFile)) return;
  const TControlValues& control = FWork.Toolchain.Control;
  // The wizard takes priority, but only when one is configured and a start callback was given. The
  // template is the fallback.
  if (!control.AppWizzard.empty() && FStartWizard) {
    FStartWizard(slot.ProjIniF);
  } else if (!control.Template.empty()) {
    switch (CopyTemplate(control.Template, S(slot.ProjMainFile))) {
      case TTemplateCopy::Copied: break;
      case TTemplateCopy::TemplateMissing:
        Beep();
        MessageDlgC(QStringLiteral("Template file not found!\r\r") + Q(ShortenPath(control.Template, 26)),
                    TMsgDlgType::Error, QMessageBox::Ignore);
        break;
      case TTemplateCopy::TargetNotWritten:
        Beep();
        MessageDlgC(QStringLiteral("Main file\r%1\rcould not be written from the template").arg(slot.ProjMainFile),
                    TMsgDlgType::Error, QMessageBox::Ignore);
        break;
    }
  }
  // Runs whatever happened above, so a main file the wizard or template did not produce still
  // opens as an empty page.
  OpenMainEditor();
}

void TFileLists::Beep() const {
  // Errors beep only when the options ask for it.
  if (FWork.Config.Options.MsgBeep) QApplication::beep();
}

}  // namespace zarvo
