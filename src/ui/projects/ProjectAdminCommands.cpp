// The main window's project commands: the project administration opened to load, edit or
// create a project, the reopen menu, and the projects of the previous run.
#include <QAction>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTabWidget>
#include <algorithm>

#include "ui/app/ZarvoMainForm.h"
#include "ui/editor/SyntMemo.h"
#include "ui/projects/ProjectAdmin.h"
#include "core/projects/ProjectRegistry.h"
#include "core/settings/IdeConfiguration.h"
#include "core/settings/ReopenHistory.h"

namespace zarvo {
namespace {

QChar PageLetterOf(const TProjectKey& key) {
  return QLatin1Char(BookPageOfPrefix(key.prefix) >= 0 ? key.prefix[0] : 'A');
}

// A chosen project whose main file does not exist yet (a new one) gets an empty page for
// it, as its main editor.
void OpenMissingMainFile(TZarvoMainForm& form) {
  tProjRec& slot = form.Slot();
  if (slot.ProjMainFile.isEmpty() || QFileInfo::exists(slot.ProjMainFile)) return;
  if (form.OpenAFile(slot.ProjMainFile, true, slot.ReadOnly)) slot.MainEditor = form.CurEditor();
}

enum class TAdminUse { Load, Samples, Create };

// The administration shown over the closed current slot; afterwards the chosen project is
// loaded into it, or the one that was there comes back.
void ShowProjectAdmin(TZarvoMainForm& form, TAdminUse use) {
  TProjectAdmin& admin = *form.ProjectAdmin;
  const QString lastName = form.Slot().ProjName;
  const TProjectKey lastKey = SplitProjectKey(form.Slot().ProjSearch.toStdString());
  const bool lastSample = lastKey.prefix == kExamplePrefix;
  if (use == TAdminUse::Create) {
    if (!lastName.isEmpty()) admin.SetCurPage(QLatin1Char(lastKey.prefix.empty() ? 'A' : lastKey.prefix[0]));
  } else {
    if (BookPageOfPrefix(lastKey.prefix) >= 0) admin.SetCurPage(PageLetterOf(lastKey));
    admin.curProjN = lastName;
  }
  QChar lastPage = admin.CurPage();
  form.ErrorPanel->hide();
  form.CloseProjFiles();
  admin.Changed = false;
  admin.CreateProj = use == TAdminUse::Create;

  const int mainPage = admin.NoteBook->currentIndex();
  const int page = use == TAdminUse::Load      ? TProjectAdmin::LoadPage
                   : use == TAdminUse::Samples ? TProjectAdmin::SamplesPage
                                               : TProjectAdmin::EditPage;
  if (admin.Execute(page) == QDialog::Accepted) {
    if (!admin.curProjN.isEmpty()) {
      form.LoadProject(admin.curProjN, admin.CurPage(), admin.sample);
      lastPage = admin.CurPage();
      OpenMissingMainFile(form);
    }
  } else {
    admin.NoteBook->setCurrentIndex(mainPage);
  }
  if (admin.curProjN.isEmpty() && !lastName.isEmpty()) {
    // A project that could not be loaded leaves its name in the slot.
    form.CloseProjFiles();
    admin.curProjN = lastName;
    admin.SetCurPage(lastPage);
    admin.sample = lastSample;
    form.LoadProject(lastName, lastPage, lastSample);
  }
  if (use != TAdminUse::Create && form.HaveEditor()) form.CurEditor()->setFocus();
}

}  // namespace

void TZarvoMainForm::ProjBtnClick() { ShowProjectAdmin(*this, TAdminUse::Load); }

void TZarvoMainForm::ClickOpenSampleProj() { ShowProjectAdmin(*this, TAdminUse::Samples); }

void TZarvoMainForm::NewProject1Click() { ShowProjectAdmin(*this, TAdminUse::Create); }

void TZarvoMainForm::HistoryClick(QAction* item) {
  CloseProjFiles();
  // The menu shows "&" doubled; a single one marks the accelerator.
  QString name = item->text();
  name.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
  ProjectAdmin->Changed = false;
  const int page = item->data().toInt();
  ProjectAdmin->sample = page < 0;
  if (page >= 0) ProjectAdmin->SetCurPage(QLatin1Char(BookPageLetter(page)));
  ProjectAdmin->curProjN = name;
  LoadProject(name, ProjectAdmin->CurPage(), ProjectAdmin->sample);
}

void TZarvoMainForm::LoadFiles() {
  int openProj = 0;
  const TStringList keys = ReadProjectLoad(MainIni, openProj);
  const int count = std::min(static_cast<int>(keys.size()), kSlotCount);
  if (count <= 0) return;
  setUpdatesEnabled(false);
  const auto thaw = qScopeGuard([this] {
    setUpdatesEnabled(true);
    update();
  });
  for (int i = count - 1; i >= 0; --i) {
    ProjPageControl->setCurrentIndex(i);
    const TProjectKey key = SplitProjectKey(keys[i]);
    const QChar page = PageLetterOf(key);
    ProjectAdmin->sample = key.prefix.size() >= 2;
    ProjectAdmin->curProjN = QString::fromStdString(key.name);
    ProjectAdmin->SetCurPage(page);
    ProjectAdmin->Changed = false;
    ProjectAdmin->CreateProj = false;
    if (!key.name.empty()) LoadProject(ProjectAdmin->curProjN, page, ProjectAdmin->sample);
  }
  const int active = openProj >= 0 && openProj < kSlotCount ? openProj : 0;
  // Changing the tab refreshes the slot by itself.
  if (ProjPageControl->currentIndex() == active)
    ProjPageControlChange();
  else
    ProjPageControl->setCurrentIndex(active);
}

}  // namespace zarvo
