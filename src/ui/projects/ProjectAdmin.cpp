/*
 * Builds the project administration dialog from four page widgets and keeps the state they share.
 * The constructor creates the pages, copies their widgets into the dialog's public fields and
 * connects every Info button to InfoClick. Callers set curProjN, CreateProj and the book page,
 * then call Execute; showEvent resets the choice, done saves the edit page and picks the result,
 * and ReloadAll refreshes every list. The command methods only forward to the page that owns the
 * widgets.
 */
#include "ui/projects/ProjectAdmin.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/settings/IdeConfiguration.h"
#include "core/settings/ReopenHistory.h"
#include "ui/projects/ListDialog.h"
#include "ui/projects/ProjectEditPage.h"
#include "ui/projects/ProjectLoadPage.h"
#include "ui/projects/ProjectSlots.h"
#include "ui/projects/RecentProjectsPage.h"
#include "ui/projects/SampleProjectsPage.h"
#include "ui/shared/QtText.h"

namespace zarvo {

TProjectAdmin::TProjectAdmin(const TWorkspace& work, TProjectSlots& projects)
    : QDialog(work.Window), FWork(work), FProjects(projects) {
  setObjectName(QStringLiteral("ProjectAdmin"));
  setWindowTitle(QStringLiteral("Project Administration"));
  // The sample list names files with their paths; this is set before the edit page receives the
  // list.
  FSamples.SetFileLocation(TFileLocation::PathInFileName);

  auto* layout = new QVBoxLayout(this);
  NoteBook = new QTabWidget(this);
  NoteBook->setObjectName(QStringLiteral("NoteBook"));
  FEditPage = new TProjectEditPage(*this, FSamples);
  NoteBook->addTab(FEditPage, QStringLiteral(" New - Edit - Account "));
  // The load page takes the edit page, so the edit page must be built first.
  FLoadPage = new TProjectLoadPage(*this, *FEditPage);
  NoteBook->addTab(FLoadPage, QStringLiteral("  Project load / delete  "));
  FRecentPage = new TRecentProjectsPage(*this);
  NoteBook->addTab(FRecentPage, QStringLiteral("  last used Projects  "));
  FSamplesPage = new TSampleProjectsPage(*this);
  NoteBook->addTab(FSamplesPage, QStringLiteral("  Samples  "));

  // These public fields point at widgets the pages own, so they are filled only after all pages
  // exist.
  NameEdit = FEditPage->NameEdit;
  DirEdit = FEditPage->DirEdit;
  MainFileEdit = FEditPage->MainFileEdit;
  ProjBldEdit = FEditPage->ProjBldEdit;
  FirstAccessPanel = FEditPage->FirstAccessPanel;
  LastAccessPanel = FEditPage->LastAccessPanel;
  CurAccountPanel = FEditPage->CurAccountPanel;
  TotAccountPanel = FEditPage->TotAccountPanel;
  TabControl = FLoadPage->TabControl;
  BookLists = FLoadPage->BookLists;
  RecentList = FRecentPage->List;
  SampleList = FSamplesPage->List;
  InfoButtons = {FEditPage->InfoButton, FLoadPage->InfoButton, FRecentPage->InfoButton, FSamplesPage->InfoButton};
  for (QPushButton* info : InfoButtons) connect(info, &QPushButton::clicked, this, [this] { InfoClick(); });

  layout->addWidget(NoteBook);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  auto* exit = new QPushButton(QStringLiteral("Exit"), this);
  exit->setObjectName(QStringLiteral("ExitBtn"));
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  bottom->addWidget(exit);
  layout->addLayout(bottom);
  resize(660, 440);
}

TIniEditor& TProjectAdmin::Config() { return FWork.Config.MainIni; }

std::string TProjectAdmin::Home() const { return S(FWork.Config.HomePath); }

// The active tab's index maps to its letter, e.g. index 2 gives "C".
QChar TProjectAdmin::CurPage() const { return QLatin1Char(BookPageLetter(TabControl->CurrentIndex())); }

void TProjectAdmin::SetCurPage(QChar page) {
  // BookPageOfPrefix gives -1 for a letter that is no book page, which falls back to page 0.
  const int index = BookPageOfPrefix(std::string(1, page.toLatin1()));
  FLoadPage->PageChanged(index < 0 ? 0 : index);
}

QString TProjectAdmin::BookPageCaption(int page) const { return TabControl->Caption(page); }

void TProjectAdmin::WriteGroupCaptions(TIniEditor& config) const {
  // All ten captions are collected in one batch, so the configuration is written once.
  TIniBatch captions;
  for (int page = 0; page < kBookPageCount; ++page)
    captions.WriteStr(kDiverse, BookPageCaptionEntry(page), S(BookPageCaption(page)));
  config.Apply(captions);
}

int TProjectAdmin::Execute(int page) {
  // page is a TNotePage index; the notebook shows it before the modal loop starts.
  NoteBook->setCurrentIndex(page);
  return exec();
}

void TProjectAdmin::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as restoring a minimized dialog, and
  // leave the state as it is.
  if (event->spontaneous()) return;
  FRecentPage->RebuildList();
  // Each showing starts with no project chosen; NewProjectClick sets NewProj again when the dialog
  // was opened to create one.
  NewProj = false;
  if (CreateProj) {
    NoteBook->setCurrentIndex(EditPage);
    NewProjectClick();
  }
}

void TProjectAdmin::done(int result) {
  // The edit page asks before saving, and SaveProject writes nothing when nothing changed.
  SaveProjParams(true);
  // A chosen project makes the result Accepted however the dialog was closed; otherwise curProjN
  // is cleared so the caller sees no choice.
  if (NewProj)
    result = Accepted;
  else
    curProjN.clear();
  QDialog::done(result);
}

void TProjectAdmin::ReloadAll(const QString& requested) {
  ConvertLegacyProjects(Config());
  // The history may name a project that moved or went away.
  FRecentPage->RebuildList();
  FLoadPage->ReloadLists();
  FSamples.SetFileName(SampleFilePath(Home()));
  FSamplesPage->FillList(FSamples);

  // An explicit name is never treated as a sample; with none, curProjN is used and counts as a
  // sample when the sample list holds it.
  QString name = requested;
  if (!name.isEmpty()) {
    sample = false;
  } else {
    name = curProjN;
    sample = IsListedSample(FSamples, S(name));
  }
  // An empty prefix makes the edit page look the name up under the current book page.
  GetProjParams(name, {});
  // Showing a project sets the build spin box, whose valueChanged marks the page changed;
  // resetting here makes a freshly shown project count as unchanged.
  Changed = false;
}

void TProjectAdmin::GetProjParams(const QString& name, const QString& prefix) { FEditPage->ShowProject(name, prefix); }

void TProjectAdmin::SaveProjParams(bool prompt) { FEditPage->SaveProject(prompt); }

void TProjectAdmin::InfoClick() {
  TListDialog list(this);
  list.setWindowTitle(QStringLiteral("Project Infos"));
  QStringList lines;
  // Info holds what the edit page read from the shown project's information file.
  for (const std::string& line : ProjectInfoLines(Info)) lines << Q(line);
  list.SetLines(lines);
  list.exec();
}

// ---- The pages' commands

void TProjectAdmin::DirBtnClick() { FEditPage->DirBtnClick(); }
void TProjectAdmin::MainFileBtnClick() { FEditPage->MainFileBtnClick(); }
void TProjectAdmin::UpdateClick() { FEditPage->UpdateClick(); }
void TProjectAdmin::ClearAccountClick() { FEditPage->ClearAccountClick(); }
void TProjectAdmin::NewProjectClick() { FEditPage->NewProjectClick(); }
void TProjectAdmin::SaveClick() { FEditPage->SaveClick(); }

// The load page owns the book lists, so its commands and the drag handling forward there.
void TProjectAdmin::ProjectClick() { FLoadPage->ProjectClick(); }
void TProjectAdmin::LoadClick() { FLoadPage->LoadClick(); }
void TProjectAdmin::ImportClick() { FLoadPage->ImportClick(); }
void TProjectAdmin::DeleteClick() { FLoadPage->DeleteClick(); }
void TProjectAdmin::EditTabCaption() { FLoadPage->EditTabCaption(); }
void TProjectAdmin::HandleComment(bool canEdit) { FLoadPage->HandleComment(canEdit); }

bool TProjectAdmin::StartDrag(QListWidget* list) { return FLoadPage->StartDrag(list); }
bool TProjectAdmin::DragOverTabs(QPoint at) { return FLoadPage->DragOverTabs(at); }
bool TProjectAdmin::DropAccepted() const { return FLoadPage->DropAccepted(); }
void TProjectAdmin::DropProject() { FLoadPage->DropProject(); }

// The recent and sample pages handle their own item clicks and loads.
void TProjectAdmin::RecentClick() { FRecentPage->ItemClick(); }
void TProjectAdmin::RecentLoadClick() { FRecentPage->LoadClick(); }
void TProjectAdmin::SampleClick() { FSamplesPage->ItemClick(); }
void TProjectAdmin::SampleLoadClick() { FSamplesPage->LoadClick(); }

}  // namespace zarvo
