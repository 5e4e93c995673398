#include "ui/projects/ProjectAdmin.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragMoveEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWhatsThis>
#include <algorithm>

#include "ui/shared/Colours.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/MessageDlg.h"
#include "ui/projects/ProjectSlots.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/editor/ShortenPath.h"
#include "ui/projects/CmtEdit.h"
#include "ui/projects/DirEditDlg.h"
#include "ui/projects/ListDialog.h"
#include "ui/projects/MainFileDlg.h"
#include "ui/projects/ProjTabSel.h"
#include "core/projects/ProjectFile.h"
#include "core/projects/ProjectPaths.h"
#include "ui/projects/TabNameDlg.h"
#include "core/settings/IdeConfiguration.h"
#include "core/projects/ProjectRegistry.h"
#include "core/settings/ReopenHistory.h"

namespace zarvo {
namespace {

std::string S(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The registry key of a project on a book page.
QString KeyOf(QChar page, const QString& name) { return Q(ProjectKey(S(QString(page)), S(name))); }

// The selected name of a list; empty when nothing is selected.
QString SelectedName(const QListWidget* list) {
  const QListWidgetItem* item = list ? list->currentItem() : nullptr;
  return item && item->isSelected() ? item->text() : QString();
}

QPushButton* Button(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

// ---- Book-page tabs

TBookTabs::TBookTabs(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabControl"));
  setAcceptDrops(true);
  setFixedSize(sizeHint());
  setContextMenuPolicy(Qt::CustomContextMenu);
}

QSize TBookTabs::sizeHint() const { return {5 * kTabWidth, 2 * kTabHeight}; }

QRect TBookTabs::TabRect(int page) { return {(page % 5) * kTabWidth, (page / 5) * kTabHeight, kTabWidth, kTabHeight}; }

void TBookTabs::SetCaption(int page, const QString& caption) {
  FCaptions[page] = caption;
  update();
}

void TBookTabs::SetCurrentIndex(int page) {
  FCurrent = page;
  update();
}

int TBookTabs::DropPageAt(QPoint at) {
  const int row = at.y() >= 4 && at.y() <= 15 ? 0 : 1;
  for (int column = 0; column < 5; ++column)
    if (at.x() >= column * kTabWidth + 5 && at.x() <= column * kTabWidth + 95) return row * 5 + column;
  return -1;
}

void TBookTabs::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int page = 0; page < kBookPageCount; ++page) {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = TabRect(page).adjusted(1, 1, -1, -1);
    option.text = FCaptions[page];
    option.state |= page == FCurrent ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
  }
}

void TBookTabs::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  for (int page = 0; page < kBookPageCount; ++page)
    if (TabRect(page).contains(event->position().toPoint()) && page != FCurrent) {
      SetCurrentIndex(page);
      if (OnSelect) OnSelect(page);
    }
}

void TBookTabs::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(QLatin1String(kProjectMimeType))) event->acceptProposedAction();
}

void TBookTabs::dragMoveEvent(QDragMoveEvent* event) {
  const bool accepted = OnDragOver && OnDragOver(event->position().toPoint());
  event->setAccepted(accepted);
  if (accepted) event->setDropAction(Qt::MoveAction);
}

void TBookTabs::dropEvent(QDropEvent* event) {
  if (!OnDragOver || !OnDragOver(event->position().toPoint())) return event->ignore();
  event->acceptProposedAction();
  if (OnDrop) OnDrop();
}

// ---- Column lists

TColumnList::TColumnList(QWidget* parent) : QListWidget(parent) {
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void TColumnList::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  // Four columns share the width.
  setGridSize(QSize(std::max(1, viewport()->width() / 4), fontMetrics().height() + 4));
}

void TColumnList::startDrag(Qt::DropActions) {
  if (!OnStartDrag || !OnStartDrag()) return;
  auto* drag = new QDrag(this);
  auto* data = new QMimeData;
  data->setData(QLatin1String(kProjectMimeType), currentItem()->text().toUtf8());
  drag->setMimeData(data);
  drag->exec(Qt::MoveAction);
}

void TColumnList::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(QLatin1String(kProjectMimeType))) event->acceptProposedAction();
}

void TColumnList::dragMoveEvent(QDragMoveEvent* event) {
  const bool accepted = OnDragOver && OnDragOver();
  event->setAccepted(accepted);
  if (accepted) event->setDropAction(Qt::MoveAction);
}

void TColumnList::dropEvent(QDropEvent* event) {
  if (!OnDragOver || !OnDragOver()) return event->ignore();
  event->acceptProposedAction();
  if (OnDrop) OnDrop();
}

// ---- The dialog

TProjectAdmin::TProjectAdmin(TProjectSlots& projects, TSlots& projectSlots, TIdeConfig& config, QWidget* parent)
    : QDialog(parent), FProjects(projects), FSlots(projectSlots), FConfig(config) {
  setObjectName(QStringLiteral("ProjectAdmin"));
  setWindowTitle(QStringLiteral("Project Administration"));
  FSamples.SetFileLocation(TFileLocation::PathInFileName);

  auto* layout = new QVBoxLayout(this);
  NoteBook = new QTabWidget(this);
  NoteBook->setObjectName(QStringLiteral("NoteBook"));
  NoteBook->addTab(BuildEditPage(), QStringLiteral(" New - Edit - Account "));
  NoteBook->addTab(BuildLoadPage(), QStringLiteral("  Project load / delete  "));
  NoteBook->addTab(BuildRecentPage(), QStringLiteral("  last used Projects  "));
  NoteBook->addTab(BuildSamplesPage(), QStringLiteral("  Samples  "));
  for (QPushButton* info : InfoButtons) connect(info, &QPushButton::clicked, this, [this] { InfoClick(); });
  layout->addWidget(NoteBook);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  QPushButton* exit = Button(QStringLiteral("Exit"), QStringLiteral("ExitBtn"), this);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  bottom->addWidget(exit);
  layout->addLayout(bottom);
  resize(660, 440);
}

QWidget* TProjectAdmin::BuildEditPage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  const auto field = [this, page, grid](int row, const QString& caption, const QString& name) {
    grid->addWidget(new QLabel(caption, page), row, 0);
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name);
    grid->addWidget(edit, row, 1);
    // What the user types is a change; what the dialog fills in says so itself.
    connect(edit, &QLineEdit::textEdited, this, [this] { Changed = true; });
    return edit;
  };
  NameEdit = field(0, QStringLiteral("Name"), QStringLiteral("NameEdit"));
  DirEdit = field(1, QStringLiteral("Directory"), QStringLiteral("DirEdit"));
  MainFileEdit = field(2, QStringLiteral("MainFile"), QStringLiteral("MainFileEdit"));
  QPushButton* dirBtn = Button(QStringLiteral("..."), QStringLiteral("DirBtn"), page);
  connect(dirBtn, &QPushButton::clicked, this, [this] { DirBtnClick(); });
  grid->addWidget(dirBtn, 1, 2);
  QPushButton* mainBtn = Button(QStringLiteral("..."), QStringLiteral("MainFileBtn"), page);
  connect(mainBtn, &QPushButton::clicked, this, [this] { MainFileBtnClick(); });
  grid->addWidget(mainBtn, 2, 2);
  grid->addWidget(new QLabel(QStringLiteral("Project Build"), page), 3, 0);
  ProjBldEdit = new QSpinBox(page);
  ProjBldEdit->setObjectName(QStringLiteral("ProjBldEdit"));
  ProjBldEdit->setRange(0, 65535);
  connect(ProjBldEdit, &QSpinBox::valueChanged, this, [this](int value) {
    PROJECTBUILD = value;
    Changed = true;
  });
  grid->addWidget(ProjBldEdit, 3, 1, Qt::AlignLeft);

  // The accounting panels: "first"/"last" "access", "current"/"total" "account".
  auto* account = new QGridLayout;
  const auto panel = [this, page, account](int row, int column, const QString& caption, const QString& name,
                                           const QString& help) {
    account->addWidget(new QLabel(caption, page), row, column, Qt::AlignBottom);
    auto* label = new QLabel(page);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(130);
    label->setWhatsThis(help);
    label->installEventFilter(this);
    account->addWidget(label, row + 1, column);
    return label;
  };
  account->addWidget(new QLabel(QStringLiteral("access"), page), 1, 0);
  account->addWidget(new QLabel(QStringLiteral("account"), page), 3, 0);
  FirstAccessPanel = panel(0, 1, QStringLiteral("first"), QStringLiteral("FirstAccess"),
                           QStringLiteral("When the project was first used."));
  LastAccessPanel = panel(0, 2, QStringLiteral("last"), QStringLiteral("LastAccess"),
                          QStringLiteral("When the project was last saved or closed."));
  CurAccountPanel = panel(2, 1, QStringLiteral("current"), QStringLiteral("CurAccount"),
                          QStringLiteral("Working time since the last \"update\"."));
  TotAccountPanel = panel(2, 2, QStringLiteral("total"), QStringLiteral("TotAccount"),
                          QStringLiteral("Working time gathered by \"update\"."));
  QPushButton* update = Button(QStringLiteral("update"), QStringLiteral("UpdateBtn"), page);
  connect(update, &QPushButton::clicked, this, [this] { UpdateClick(); });
  account->addWidget(update, 3, 3);
  QPushButton* clearAccount = Button(QStringLiteral("Clear"), QStringLiteral("ClearAccBtn"), page);
  connect(clearAccount, &QPushButton::clicked, this, [this] { ClearAccountClick(); });
  account->addWidget(clearAccount, 3, 4);
  grid->addLayout(account, 4, 0, 1, 3);
  grid->setRowStretch(5, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* clearNew = Button(QStringLiteral("Clear"), QStringLiteral("ProjNewBtn"), page);
  connect(clearNew, &QPushButton::clicked, this, [this] { NewProjectClick(); });
  buttons->addWidget(clearNew);
  buttons->addStretch();
  QPushButton* save = Button(QStringLiteral("Save"), QStringLiteral("SaveBtn"), page);
  connect(save, &QPushButton::clicked, this, [this] { SaveClick(); });
  buttons->addWidget(save);
  InfoButtons[EditPage] = Button(QStringLiteral("Info"), QStringLiteral("InfoBtn0"), page);
  buttons->addWidget(InfoButtons[EditPage]);
  grid->addLayout(buttons, 6, 0, 1, 3);
  return page;
}

QWidget* TProjectAdmin::BuildLoadPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  TabControl = new TBookTabs(page);
  TabControl->OnSelect = [this](int index) { PageChanged(index); };
  TabControl->OnDragOver = [this](QPoint at) { return DragOverTabs(at); };
  TabControl->OnDrop = [this] { DropProject(); };
  auto* tabMenu = new QMenu(this);
  tabMenu->addAction(QStringLiteral("Edit TAB Caption"), this, [this] { EditTabCaption(); });
  connect(TabControl, &QWidget::customContextMenuRequested, this,
          [this, tabMenu](const QPoint& at) { tabMenu->popup(TabControl->mapToGlobal(at)); });
  layout->addWidget(TabControl);

  auto* listMenu = new QMenu(this);
  listMenu->addAction(QStringLiteral("&Show comment"), this, [this] { HandleComment(false); });
  listMenu->addAction(QStringLiteral("&Edit comment"), this, [this] { HandleComment(true); });
  listMenu->addAction(QStringLiteral("show project path"), this, [this] { InfoClick(); });
  FPageStack = new QStackedWidget(page);
  for (int i = 0; i < kBookPageCount; ++i) {
    TabControl->SetCaption(i, Q(ReadBookPageCaption(Config(), i)));
    auto* list = new TColumnList(FPageStack);
    list->setObjectName(QStringLiteral("ProjList%1").arg(i));
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->OnStartDrag = [this, list] { return StartDrag(list); };
    list->OnDragOver = [this] { return DropAccepted(); };
    list->OnDrop = [this] { DropProject(); };
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this,
            [list, listMenu](const QPoint& at) { listMenu->popup(list->viewport()->mapToGlobal(at)); });
    connect(list, &QListWidget::itemClicked, this, [this] { ProjectClick(); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { LoadClick(); });
    BookLists[i] = list;
    FPageStack->addWidget(list);
  }
  ProjListBox = BookLists[0];
  layout->addWidget(FPageStack);

  auto* buttons = new QHBoxLayout;
  QPushButton* import = Button(QStringLiteral("Import"), QStringLiteral("ImportBtn"), page);
  connect(import, &QPushButton::clicked, this, [this] { ImportClick(); });
  buttons->addWidget(import);
  InfoButtons[LoadPage] = Button(QStringLiteral("Info"), QStringLiteral("InfoBtn1"), page);
  buttons->addWidget(InfoButtons[LoadPage]);
  QPushButton* remove = Button(QStringLiteral("Delete"), QStringLiteral("DeleteBtn"), page);
  connect(remove, &QPushButton::clicked, this, [this] { DeleteClick(); });
  buttons->addWidget(remove);
  buttons->addStretch();
  QPushButton* load = Button(QStringLiteral("Load"), QStringLiteral("LoadBtn"), page);
  connect(load, &QPushButton::clicked, this, [this] { LoadClick(); });
  buttons->addWidget(load);
  layout->addLayout(buttons);
  return page;
}

QWidget* TProjectAdmin::BuildListPage(TNotePage which, TColumnList*& list, const QString& listName,
                                      const QString& loadName, void (TProjectAdmin::*click)(),
                                      void (TProjectAdmin::*load)(), QWidget* notice) {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  list = new TColumnList(page);
  list->setObjectName(listName);
  connect(list, &QListWidget::itemClicked, this, [this, click] { (this->*click)(); });
  connect(list, &QListWidget::itemDoubleClicked, this, [this, load] { (this->*load)(); });
  layout->addWidget(list);
  auto* buttons = new QHBoxLayout;
  InfoButtons[which] = Button(QStringLiteral("Info"), QStringLiteral("InfoBtn%1").arg(int(which)), page);
  buttons->addWidget(InfoButtons[which]);
  if (notice) buttons->addWidget(notice);
  buttons->addStretch();
  QPushButton* loadButton = Button(QStringLiteral("Load"), loadName, page);
  connect(loadButton, &QPushButton::clicked, this, [this, load] { (this->*load)(); });
  buttons->addWidget(loadButton);
  layout->addLayout(buttons);
  return page;
}

QWidget* TProjectAdmin::BuildRecentPage() {
  QWidget* page = BuildListPage(RecentPage, RecentList, QStringLiteral("RecentList"), QStringLiteral("RecentLoadBtn"),
                                &TProjectAdmin::RecentClick, &TProjectAdmin::RecentLoadClick, nullptr);
  RecentList->setStyleSheet(QStringLiteral("QListWidget::item { padding-left: 2px; }"));
  return page;
}

QWidget* TProjectAdmin::BuildSamplesPage() {
  auto* notice = new QLabel(QStringLiteral("<b>Information!</b><br>Don't modify sample files. <br>Make a working copy !"));
  QWidget* page = BuildListPage(SamplesPage, SampleList, QStringLiteral("SampleList"), QStringLiteral("SampleLoadBtn"),
                                &TProjectAdmin::SampleClick, &TProjectAdmin::SampleLoadClick, notice);
  // Samples sit on the editor's read-only colour.
  const TColor back = FConfig.Options.ReadOnlyColor;
  QPalette palette = SampleList->palette();
  palette.setColor(QPalette::Base, FromColorRef(back));
  palette.setColor(QPalette::Text, Qt::black);
  SampleList->setPalette(palette);
  return page;
}

TIniEditor& TProjectAdmin::Config() { return FConfig.MainIni; }

TIniEditor& TProjectAdmin::ProjectIni() { return *FSlots.Slot().ProjectIni; }

std::string TProjectAdmin::Home() const { return S(FConfig.HomePath); }

QChar TProjectAdmin::CurPage() const { return QLatin1Char(BookPageLetter(TabControl->CurrentIndex())); }

void TProjectAdmin::SetCurPage(QChar page) {
  const int index = BookPageOfPrefix(std::string(1, page.toLatin1()));
  PageChanged(index < 0 ? 0 : index);
}

void TProjectAdmin::PageChanged(int page) {
  TabControl->SetCurrentIndex(page);
  FPageStack->setCurrentIndex(page);
  ProjListBox = BookLists[page];
}

QString TProjectAdmin::BookPageCaption(int page) const { return TabControl->Caption(page); }

void TProjectAdmin::WriteGroupCaptions(TIniEditor& config) const {
  TIniBatch captions;
  for (int page = 0; page < kBookPageCount; ++page)
    captions.WriteStr(kDiverse, BookPageCaptionEntry(page), S(BookPageCaption(page)));
  config.Apply(captions);
}

int TProjectAdmin::Execute(int page) {
  NoteBook->setCurrentIndex(page);
  return exec();
}

void TProjectAdmin::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  RebuildRecentList();
  NewProj = false;
  if (CreateProj) {
    NoteBook->setCurrentIndex(EditPage);
    NewProjectClick();
  }
}

void TProjectAdmin::done(int result) {
  SaveProjParams(true);
  if (NewProj)
    result = Accepted;
  else
    curProjN.clear();
  QDialog::done(result);
}

void TProjectAdmin::ReloadAll(const QString& requested) {
  ConvertLegacyProjects(Config());
  for (TColumnList* list : BookLists) list->clear();
  // The history may name a project that moved or went away.
  RebuildRecentList();

  std::array<QStringList, kBookPageCount> names;
  std::array<bool, kBookPageCount> holdsCurrent{};
  int lastHolder = -1;
  for (const TRegisteredProject& project : ReadRegistry(Config())) {
    const QString name = Q(project.name);
    names[project.page] << name;
    if (name == curProjN) {
      holdsCurrent[project.page] = true;
      lastHolder = project.page;
    }
  }
  const auto noCase = [](const QString& a, const QString& b) { return CompareNoCase(S(a), S(b)) < 0; };
  for (int page = 0; page < kBookPageCount; ++page) {
    std::sort(names[page].begin(), names[page].end(), noCase);
    BookLists[page]->addItems(names[page]);
    if (!holdsCurrent[page]) continue;
    const QList<QListWidgetItem*> found =
        BookLists[page]->findItems(curProjN, Qt::MatchExactly | Qt::MatchCaseSensitive);
    BookLists[page]->setCurrentItem(found.front());
    BookLists[page]->scrollToItem(found.front());
  }
  // A name on several pages: the page the project was taken from wins.
  const int active = TabControl->CurrentIndex();
  if (lastHolder >= 0) PageChanged(holdsCurrent[active] ? active : lastHolder);

  FSamples.SetFileName(SampleFilePath(Home()));
  SampleList->clear();
  QStringList samples;
  for (const std::string& name : SampleNames(FSamples)) samples << Q(name);
  std::sort(samples.begin(), samples.end(), noCase);
  SampleList->addItems(samples);

  QString name = requested;
  if (!name.isEmpty()) {
    sample = false;
  } else {
    name = curProjN;
    sample = IsListedSample(FSamples, S(name));
  }
  GetProjParams(name, {});
  Changed = false;
}

void TProjectAdmin::GetProjParams(const QString& requested, const QString& prefix) {
  NameEdit->clear();
  DirEdit->clear();
  MainFileEdit->clear();
  for (QLabel* panel : {FirstAccessPanel, LastAccessPanel, CurAccountPanel, TotAccountPanel}) panel->clear();
  const QString name = requested.isEmpty() ? SelectedName(ProjListBox) : requested;
  if (name.isEmpty()) return EnableInfo(false);
  NameEdit->setText(name);
  // A sample is always listed under its sample key.
  const std::string path =
      sample ? SampleProjectFile(FSamples, S(name), Config().ReadStr(kDiverse, "Samples", ""), Home())
             : ResolveHomeRelative(
                   RegisteredPath(Config(), S(KeyOf(prefix.isEmpty() ? CurPage() : prefix.front(), name))), Home());
  if (path.empty()) return EnableInfo(false);
  ShowProjectFile(path);
}

void TProjectAdmin::ShowProjectFile(const std::string& path) {
  EditIniF = Q(path);
  const QString folder = Q(NativePath(FolderOf(path)));
  DirEdit->setText(folder);
  QDir::setCurrent(folder);
  TIniEditor& project = ProjectIni();
  project.SetFileLocation(TFileLocation::PathInFileName);
  project.SetFileName(path);
  MainFileEdit->setText(Q(FileNameOf(project.ReadStr(kMainParams, "MainFile", ""))));

  tProjRec& slot = FSlots.Slot();
  const TAccounting shown = ShownAccounting({project.ReadReal(kMainParams, "FirstAccess", 0),
                                             project.ReadReal(kMainParams, "LastAccess", 0),
                                             project.ReadReal(kMainParams, "CurAccount", 0),
                                             project.ReadReal(kMainParams, "TotAccount", 0)},
                                            Now());
  slot.FirstAccess = shown.FirstAccess;
  slot.LastAccess = shown.LastAccess;
  slot.CurAccount = shown.CurAccount;
  slot.TotAccount = shown.TotAccount;
  ShowAccounting();
  ProjBldEdit->setValue(project.ReadInt(kMainParams, "PROJECTBUILD", 0));

  const auto info = ReadProjectInfo(path);
  Info = info.value_or(TProjectInfo{});
  EnableInfo(info.has_value());
}

void TProjectAdmin::ShowAccounting() {
  const tProjRec& slot = FSlots.Slot();
  FirstAccessPanel->setText(Q(FormatDateTime(slot.FirstAccess)));
  LastAccessPanel->setText(Q(FormatDateTime(slot.LastAccess)));
  CurAccountPanel->setText(Q(FormatAccountHours(slot.CurAccount)));
  TotAccountPanel->setText(Q(FormatAccountHours(slot.TotAccount)));
}

void TProjectAdmin::EnableInfo(bool enabled) {
  for (QPushButton* info : InfoButtons) info->setEnabled(enabled);
}

bool TProjectAdmin::NameAcceptable(const QString& name, const std::string& what) {
  if (!ForbiddenNameCharacter(S(name))) return true;
  QApplication::beep();
  MessageDlgC(Q(ForbiddenNameMessage(what, S(name))), TMsgDlgType::Error, QMessageBox::Cancel);
  return false;
}

void TProjectAdmin::AddToActiveList(const QString& name) {
  if (!ProjListBox->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) return;
  int row = 0;
  while (row < ProjListBox->count() && CompareNoCase(S(ProjListBox->item(row)->text()), S(name)) < 0) ++row;
  ProjListBox->insertItem(row, name);
}

void TProjectAdmin::SaveProjParams(bool prompt) {
  const QString name = NameEdit->text().trimmed();
  if (name.isEmpty() || !Changed) return;
  if (!NameAcceptable(name, "project name")) return;
  if (prompt && MessageDlgC(QStringLiteral("Project %1\rchanged. Save?").arg(name), TMsgDlgType::Confirmation,
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  std::string projectFile = NativePath(WithTrailingSeparator(S(DirEdit->text())) + S(name) + kProjectFileExtension);
  // The shown file keeps its own letter case ("Motor.PPRO").
  const std::string shown = NativePath(ExpandProjectPath(S(EditIniF), Home()));
  if (EqualsNoCase(shown, projectFile)) projectFile = shown;
  EditIniF = Q(RelativeProjectPath(projectFile, Home()));
  TIniEditor& project = ProjectIni();
  project.SetFileLocation(TFileLocation::PathInFileName);
  project.SetFileName(projectFile);

  tProjRec& slot = FSlots.Slot();
  slot.LastAccess = Now();
  // A new project starts its accounting now.
  if (!(slot.FirstAccess > 0)) slot.FirstAccess = slot.LastAccess;
  TIniBatch values;
  values.WriteInt(kMainParams, "PROJECTBUILD", PROJECTBUILD);
  // A main file kept in a subfolder keeps its path while its name stays the same.
  const std::string mainFile = FileNameOf(S(MainFileEdit->text()));
  if (!EqualsNoCase(FileNameOf(project.ReadStr(kMainParams, "MainFile", "")), mainFile))
    values.WriteStr(kMainParams, "MainFile", mainFile);
  values.WriteReal(kMainParams, "FirstAccess", slot.FirstAccess);
  values.WriteReal(kMainParams, "LastAccess", slot.LastAccess);
  values.WriteReal(kMainParams, "CurAccount", slot.CurAccount);
  values.WriteReal(kMainParams, "TotAccount", slot.TotAccount);
  values.WriteBool("SCCS", "$MainFile", true);
  project.Apply(values);

  AddToActiveList(name);
  Changed = false;
  ShowAccounting();
}

// ---- Edit page

void TProjectAdmin::DirBtnClick() {
  if (NameEdit->text().isEmpty()) {
    MessageDlgC(QStringLiteral("Project name not specified! In \"Name\" field"), TMsgDlgType::Error,
                QMessageBox::Abort);
    return;
  }
  TDirEditDlg chooser(this);
  chooser.setWindowTitle(QStringLiteral("Project Path"));
  chooser.SetNewPathVisible(true);
  chooser.CurDirectory = Q(NativePath(S(DirEdit->text())));
  chooser.SetProjectName(NameEdit->text());
  chooser.mask = QStringLiteral("*.pas;*.ppro");
  chooser.MsgBeep = FConfig.Options.MsgBeep;
  if (chooser.exec() != QDialog::Accepted || chooser.Result().isEmpty()) return;
  const QString folder = Q(WithTrailingSeparator(S(chooser.Result())));
  DirEdit->setText(folder);
  const QString onDisk = Q(NativePath(S(folder)));
  if (!QFileInfo(onDisk).isDir() &&
      MessageDlgC(QStringLiteral("Create new directory?"), TMsgDlgType::Confirmation,
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    QDir().mkpath(onDisk);
  Changed = true;
}

void TProjectAdmin::MainFileBtnClick() {
  const QString folder = DirEdit->text();
  if (folder.isEmpty()) {
    MessageDlgC(QStringLiteral("Project path not specified! In \"Directory\" field"), TMsgDlgType::Error,
                QMessageBox::Abort);
    return;
  }
  if (!QFileInfo(Q(NativePath(S(folder)))).isDir()) {
    MessageDlgC(QStringLiteral("Project path not found! In \"Directory\" field"), TMsgDlgType::Error,
                QMessageBox::Abort);
    return;
  }
  TMainFileDlg chooser(this);
  chooser.setWindowTitle(QStringLiteral("MainFile: ") + Q(ShortenPath(S(folder), 35)));
  chooser.SetProjectName(NameEdit->text());
  chooser.SetDirectory(Q(NativePath(S(folder))));
  chooser.MainFile->setText(MainFileEdit->text());
  chooser.MainFName = MainFileEdit->text();
  if (chooser.exec() != QDialog::Accepted || chooser.Result().isEmpty()) return;
  QString mainFile = chooser.Result();
  if (!QFileInfo(mainFile).fileName().contains(QLatin1Char('.'))) mainFile += QStringLiteral(".PAS");
  MainFileEdit->setText(mainFile);
  Changed = true;
}

void TProjectAdmin::UpdateClick() {
  tProjRec& slot = FSlots.Slot();
  const TAccounting updated = UpdatedAccounting({slot.FirstAccess, slot.LastAccess, slot.CurAccount, slot.TotAccount});
  slot.CurAccount = updated.CurAccount;
  slot.TotAccount = updated.TotAccount;
  ShowAccounting();
  Changed = true;
}

void TProjectAdmin::ClearAccountClick() {
  tProjRec& slot = FSlots.Slot();
  const TAccounting cleared = ClearedAccounting(Now());
  slot.FirstAccess = cleared.FirstAccess;
  slot.LastAccess = cleared.LastAccess;
  slot.CurAccount = cleared.CurAccount;
  slot.TotAccount = cleared.TotAccount;
  ShowAccounting();
  Changed = true;
}

void TProjectAdmin::NewProjectClick() {
  NameEdit->clear();
  DirEdit->clear();
  MainFileEdit->setText(QStringLiteral("*.pas"));
  for (QLabel* panel : {FirstAccessPanel, LastAccessPanel, CurAccountPanel, TotAccountPanel}) panel->clear();
  // The new project must not inherit the times of the project shown before.
  tProjRec& slot = FSlots.Slot();
  slot.FirstAccess = slot.LastAccess = slot.CurAccount = slot.TotAccount = 0;
  ProjBldEdit->setValue(0);
  NewProj = true;
  CreateProj = true;
}

void TProjectAdmin::SaveClick() {
  const QString name = NameEdit->text().trimmed();
  const char* error = nullptr;
  if (name.isEmpty())
    error = "illegal project name in \"Name\" field";
  else if (DirEdit->text().trimmed().isEmpty())
    error = "illegal directory in \"Directory\" field";
  else if (MainFileEdit->text().contains(QLatin1Char('*')))
    error = "illegal file name in \"MainFile\" field";
  if (error) {
    MessageDlgC(QString::fromLatin1(error), TMsgDlgType::Error, QMessageBox::Cancel);
    return;
  }
  if (!NameAcceptable(name, "project name")) return;
  if (CreateProj) {
    QStringList captions;
    for (int page = 0; page < kBookPageCount; ++page) captions << BookPageCaption(page);
    TProjTABsel choice(this, captions, TabControl->CurrentIndex());
    choice.exec();
    SetCurPage(QLatin1Char(BookPageLetter(choice.ItemIndex())));
  }
  NameEdit->setText(name);
  SaveProjParams(false);
  if (NewProj) {
    const std::string projectFile = WithTrailingSeparator(S(DirEdit->text())) + S(name) + kProjectFileExtension;
    Config().WriteStr(kProjectsSection, S(KeyOf(CurPage(), name)), projectFile);
    curProjN = name;
    ReloadAll(name);
  } else {
    ReloadAll({});
  }
}

void TProjectAdmin::InfoClick() {
  TListDialog list(this);
  list.setWindowTitle(QStringLiteral("Project Infos"));
  QStringList lines;
  for (const std::string& line : ProjectInfoLines(Info)) lines << Q(line);
  list.SetLines(lines);
  list.exec();
}

bool TProjectAdmin::eventFilter(QObject* watched, QEvent* event) {
  // A click on an accounting panel explains it.
  if (event->type() == QEvent::MouseButtonPress)
    if (auto* panel = qobject_cast<QLabel*>(watched); panel && !panel->whatsThis().isEmpty()) {
      QWhatsThis::showText(panel->mapToGlobal(QPoint(0, panel->height())), panel->whatsThis(), panel);
      return true;
    }
  return QDialog::eventFilter(watched, event);
}

// ---- Load / delete page

void TProjectAdmin::ProjectClick() {
  sample = false;
  SaveProjParams(true);
  GetProjParams({}, {});
  Changed = false;
}

void TProjectAdmin::LoadClick() {
  const QString name = SelectedName(ProjListBox);
  if (!name.isEmpty()) {
    curProjN = name;
    sample = false;
    NewProj = true;
  }
  done(Accepted);
}

void TProjectAdmin::ImportClick() {
  const QString filter = QStringLiteral("projects (*.ppro)");
  const QStringList chosen =
      ChooseOpenFiles(this, QStringLiteral("Import an existing project"), QString(), filter, filter, false);
  if (chosen.isEmpty()) return;
  const std::string file = S(chosen.front());
  const TImportCheck check = CheckImport(Config(), file, CurPage().toLatin1());
  QString refusal;
  switch (check.result) {
    case TImportResult::NotAProjectFile: refusal = QStringLiteral("illegal project name in \"Name\" field"); break;
    case TImportResult::MainFileNotPascal: refusal = QStringLiteral("illegal Mainfile name in \"MainFile\" field"); break;
    case TImportResult::ForbiddenName: refusal = Q(ForbiddenNameMessage("project name", check.name)); break;
    case TImportResult::AlreadyRegistered: refusal = QStringLiteral("Project already exists!"); break;
    case TImportResult::Accepted: break;
  }
  if (!refusal.isEmpty()) {
    QApplication::beep();
    MessageDlgC(refusal, TMsgDlgType::Error, QMessageBox::Cancel);
    return;
  }
  const QString name = Q(check.name);
  // The imported file's own build counter and times are kept.
  ShowProjectFile(file);
  NameEdit->setText(name);
  Config().WriteStr(kProjectsSection, S(KeyOf(CurPage(), name)), file);
  Changed = true;
  SaveProjParams(false);
  curProjN = name;
  ReloadAll(name);
}

void TProjectAdmin::DeleteClick() {
  const QString name = SelectedName(ProjListBox);
  if (name.isEmpty()) return;
  if (MessageDlgC(QStringLiteral("Delete Project\r%1?").arg(name), TMsgDlgType::Confirmation,
                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  Config().EraseEntry(kProjectsSection, S(KeyOf(CurPage(), name)));
  ReloadAll({});
}

void TProjectAdmin::EditTabCaption() {
  const int page = TabControl->CurrentIndex();
  TTabNameDlg dialog(this, TabControl->Caption(page));
  if (dialog.exec() != QDialog::Accepted || dialog.Caption().isEmpty()) return;
  TabControl->SetCaption(page, dialog.Caption());
  Config().WriteStr(kDiverse, BookPageCaptionEntry(page), S(dialog.Caption()));
}

void TProjectAdmin::HandleComment(bool canEdit) {
  const QString name = SelectedName(ProjListBox);
  const std::string path = name.isEmpty() ? std::string() : RegisteredPath(Config(), S(KeyOf(CurPage(), name)));
  if (path.empty()) {
    QApplication::beep();
    return;
  }
  TCmtEdit editor(this, Q(CommentFilePath(path, Home())), canEdit);
  editor.exec();
}

// ---- Drag and drop between book pages

bool TProjectAdmin::StartDrag(QListWidget* list) {
  DragListBox = list;
  const auto page = std::find(BookLists.begin(), BookLists.end(), list);
  DragPage = page == BookLists.end() || SelectedName(list).isEmpty() ? -1 : int(page - BookLists.begin());
  DropPage = -1;
  return DragPage >= 0;
}

bool TProjectAdmin::DropAccepted() const { return DragPage >= 0 && DropPage >= 0 && DragPage != DropPage; }

bool TProjectAdmin::DragOverTabs(QPoint at) {
  const int page = TBookTabs::DropPageAt(at);
  if (page != DropPage) {
    DropPage = page;
    if (DropAccepted()) PageChanged(DropPage);
  }
  return DropAccepted();
}

void TProjectAdmin::DropProject() {
  const int target = DropPage;
  const bool accepted = DropAccepted();
  const QString oldKey = KeyOf(QLatin1Char(BookPageLetter(std::max(DragPage, 0))), SelectedName(DragListBox));
  DragPage = DropPage = -1;
  if (!accepted) return;
  const auto moved = MoveRegistryKey(Config(), S(oldKey), target);
  if (!moved) {
    QApplication::beep();
    return;
  }
  const QString newKey = Q(*moved);
  // The key follows the project into the open slots and the history.
  for (tProjRec& slot : FSlots.ProjRecs)
    if (slot.ProjSearch == oldKey) slot.ProjSearch = newKey;
  QStringList& history = FProjects.HistList;
  if (const qsizetype at = history.indexOf(oldKey); at >= 0) {
    history[at] = newKey;
    // The project it replaced on that page leaves the history.
    for (qsizetype i = history.size() - 1; i >= 0; --i)
      if (i != at && history[i] == newKey) history.removeAt(i);
    // Putting the first key first again rebuilds the reopen menu with the new pages (a
    // copy: the key must outlive its place in the list).
    const QString first = history.front();
    FProjects.PutKeyFirstInHistory(first);
  }
  ReloadAll({});
  PageChanged(target);
}

// ---- Recent and sample pages

void TProjectAdmin::RebuildRecentList() {
  RecentList->clear();
  const QStringList& history = FProjects.HistList;
  for (qsizetype i = 0; i < history.size(); ++i) {
    const TProjectKey key = SplitProjectKey(S(history[i]));
    auto* item = new QListWidgetItem(Q(key.name), RecentList);
    item->setData(Qt::UserRole, static_cast<int>(i));
    if (key.prefix.size() > 1) {
      QFont bold = item->font();
      bold.setBold(true);
      item->setFont(bold);
      item->setForeground(QColor(0x80, 0x00, 0x00));
    }
  }
}

void TProjectAdmin::RecentClick() {
  const QListWidgetItem* item = RecentList->currentItem();
  if (!item) return;
  const TProjectKey key = SplitProjectKey(S(FProjects.HistList.value(item->data(Qt::UserRole).toInt())));
  SaveProjParams(true);
  // A sample of the history is shown from the sample list.
  sample = key.prefix.size() > 1;
  GetProjParams(Q(key.name), Q(key.prefix));
  Changed = false;
}

void TProjectAdmin::RecentLoadClick() {
  if (const QListWidgetItem* item = RecentList->currentItem()) {
    const TProjectKey key = SplitProjectKey(S(FProjects.HistList.value(item->data(Qt::UserRole).toInt())));
    curProjN = Q(key.name);
    sample = key.prefix.size() > 1;
    if (!sample) SetCurPage(QLatin1Char(key.prefix.empty() ? 'A' : key.prefix[0]));
    NewProj = true;
  }
  done(Accepted);
}

void TProjectAdmin::SampleClick() {
  if (SelectedName(SampleList).isEmpty()) return;
  sample = true;
  SaveProjParams(true);
  GetProjParams(SelectedName(SampleList), QLatin1String(kExamplePrefix));
  Changed = false;
}

void TProjectAdmin::SampleLoadClick() {
  const QString name = SelectedName(SampleList);
  if (!name.isEmpty()) {
    curProjN = name;
    NewProj = true;
    sample = true;
  }
  done(Accepted);
}

}  // namespace zarvo
