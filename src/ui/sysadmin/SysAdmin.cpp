/*
 * A dialog that hosts the control page and the syntax page in one tab widget. It copies the pages'
 * widget pointers into its own public members and forwards the command methods to the page that
 * owns them, so callers work through the dialog alone. The pages get the dialog itself, through
 * which they set CtrlChanged and read widgets of the other page. Each show made by the application
 * resets the dialog and reloads both pages. Closing by any route passes through done, which first
 * offers to save the language and then the control.
 */
#include "ui/sysadmin/SysAdmin.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/shared/MessageDlg.h"
#include "ui/sysadmin/SysAdminControlsPage.h"
#include "ui/sysadmin/SysAdminSyntaxPage.h"

namespace zarvo {

// Black, maroon, green, olive, navy, purple, teal, grey, silver, red, lime, yellow, blue,
// fuchsia, aqua, white.
const std::array<TColor, 16> TSysAdmin::kGridColours = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                                        0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                                        0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

TSysAdmin::TSysAdmin(TIniEditor& controlIni, TIniEditor& ideConfig, const QString& homePath,
                     const TEditorOptions& options, QWidget* parent)
    : QDialog(parent), FControlIni(controlIni) {
  setObjectName(QStringLiteral("SysAdmin"));
  setWindowTitle(QStringLiteral("System Administration"));
  resize(720, 520);

  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  // The control page is built first, but it only reads LangBox from the dialog when a row is
  // clicked, which happens after the copies below are made.
  FControlsPage = new TSysAdminControlsPage(*this, controlIni, homePath);
  PageControl->addTab(FControlsPage, QStringLiteral("Controls"));
  FSyntaxPage = new TSysAdminSyntaxPage(*this, ideConfig, homePath, options);
  PageControl->addTab(FSyntaxPage, QStringLiteral("Syntax"));

  // These copies must come after both pages exist. They stay valid because the tab widget owns the
  // pages and each page owns its widgets.
  ControlBox = FControlsPage->ControlBox;
  ControlEdit = FControlsPage->ControlEdit;
  StoreBtn = FControlsPage->StoreBtn;
  CtrlSaveBtn = FControlsPage->CtrlSaveBtn;
  SimWait = FControlsPage->SimWait;
  DebugWait = FControlsPage->DebugWait;
  RomSimWait = FControlsPage->RomSimWait;
  LangBox = FSyntaxPage->LangBox;
  NameField = FSyntaxPage->NameField;
  ExtField = FSyntaxPage->ExtField;
  SyntaxBox = FSyntaxPage->SyntaxBox;
  ItemEdit = FSyntaxPage->ItemEdit;
  CaseBox = FSyntaxPage->CaseBox;
  StyleGroup = FSyntaxPage->StyleGroup;
  ColourGrid = FSyntaxPage->ColourGrid;

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("CloseBtn"));
  // Return belongs to the line edits of the pages, never to a default button.
  close->setAutoDefault(false);
  // Close rejects the dialog, which still goes through done and its save prompts.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl, 1);
  layout->addLayout(bottom);
}

void TSysAdmin::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when the window is restored.
  // Only a show made by the application starts a new session.
  if (event->spontaneous()) return;
  PageControl->setCurrentIndex(0);
  // The flag is cleared before the rows are reloaded; the wait boxes are set with setChecked,
  // which does not emit clicked and so does not mark a change.
  CtrlChanged = false;
  FControlsPage->ReadControlRows();
  // The syntax page restarts with the language row read from the control file, with "" as the
  // default.
  FSyntaxPage->Restart(QString::fromStdString(FControlIni.ReadStr(kDiverse, "Language", "")));
}

void TSysAdmin::done(int result) {
  // The language offer comes first. The control prompt then appears only if CtrlChanged is set,
  // and a Yes saves through the control page.
  FSyntaxPage->OfferLanguageSave();
  if (CtrlChanged && MessageDlgC(QStringLiteral("Control changed. Save?"), TMsgDlgType::Confirmation,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    CtrlSaveBtnClick();
  // The dialog closes only after both offers have been answered.
  QDialog::done(result);
}

// These forward to the pages, which own the widgets and the state they read.
QString TSysAdmin::RowText(int row) const { return FControlsPage->RowText(row); }
TColor TSysAdmin::ItemColour() const { return FSyntaxPage->ItemColour(); }

// ---- The pages' commands

void TSysAdmin::ControlBoxClick(int row) { FControlsPage->ControlBoxClick(row); }
void TSysAdmin::FolderClick(int row) { FControlsPage->FolderClick(row); }
void TSysAdmin::StoreBtnClick() { FControlsPage->StoreBtnClick(); }
void TSysAdmin::CtrlSaveBtnClick() { FControlsPage->CtrlSaveBtnClick(); }

// The syntax commands forward unchanged to the syntax page.
void TSysAdmin::LoadLanguage(const QString& name) { FSyntaxPage->LoadLanguage(name); }
void TSysAdmin::NewBtnClick() { FSyntaxPage->NewBtnClick(); }
void TSysAdmin::NameFieldExit() { FSyntaxPage->NameFieldExit(); }
void TSysAdmin::DeleteBtnClick() { FSyntaxPage->DeleteBtnClick(); }
void TSysAdmin::EditBtnClick() { FSyntaxPage->EditBtnClick(); }
void TSysAdmin::ItemStoreBtnClick() { FSyntaxPage->ItemStoreBtnClick(); }
void TSysAdmin::DelBtnClick() { FSyntaxPage->DelBtnClick(); }
void TSysAdmin::SaveBtnClick() { FSyntaxPage->SaveBtnClick(); }
void TSysAdmin::ColourClick(int index) { FSyntaxPage->ColourClick(index); }

}  // namespace zarvo
