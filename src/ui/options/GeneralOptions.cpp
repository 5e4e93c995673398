#include "ui/options/GeneralOptions.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "ui/editor/SyntMemo.h"
#include "ui/options/HintSwitch.h"
#include "ui/options/OptionDlg.h"
#include "ui/workspace/IEditorPages.h"

namespace zarvo {
namespace {

// The running options after OK: the dialog's values, except the options it has no control
// for and does not carry, which keep their running values.
TEditorOptions TakenOver(const TEditorOptions& running, TEditorOptions dialog) {
  dialog.AutoVersion = running.AutoVersion;
  dialog.SmartTabs = running.SmartTabs;
  dialog.AutoIndent = running.AutoIndent;
  dialog.IdentLength = running.IdentLength;
  dialog.CaseFormat = running.CaseFormat;
  return dialog;
}

}  // namespace

TGeneralOptions::TGeneralOptions(const TWorkspace& work, IEditorPages& pages, QLabel* panel8)
    : QObject(work.Window), FWork(work), FPages(pages), FPanel8(panel8) {
  OptionDlg = new TOptionDlg(work.Config, work.Window);
  FHints = new THintSwitch(this);
  connect(OptionDlg, &TOptionDlg::ShowHintsChanged, FHints, &THintSwitch::SetShown);
  connect(OptionDlg->TimerAutoSave, &QTimer::timeout, this, &TGeneralOptions::AutoSaveTick);
  FWork.Commands.Bind(CommandId::GeneralOpts1, [this] { GeneralOptsItemClick(); });
  FWork.Commands.Bind(CommandId::EditSetupBtn, [this] { GeneralOptsItemClick(); });
}

void TGeneralOptions::GeneralOptsItemClick() {
  if (!FPages.HaveEditor()) {
    QApplication::beep();
    return;
  }
  if (OptionDlg->exec() == QDialog::Accepted) UpdateEdOptions();
  if (TSyntMemo* editor = FPages.CurEditor()) editor->setFocus();
}

void TGeneralOptions::UpdateEdOptions() {
  TEditorOptions& options = FWork.Config.Options;
  options = TakenOver(options, OptionDlg->Values());
  options.ShowHints = FHints->Shown();
  emit OptionsApplied();

  QFont windowFont = FWork.Window->font();
  windowFont.setPointSize(options.FontSize);
  FWork.Window->setFont(windowFont);

  FPages.ApplyOptions();
  ApplyShowHints();
}

void TGeneralOptions::ApplyShowHints() { FHints->SetShown(FWork.Config.Options.ShowHints); }

void TGeneralOptions::AutoSaveTick() {
  // A tick while an error box or Save As of a save is open would save into that save.
  if (FAutoSaving || QApplication::activeModalWidget()) return;
  FAutoSaving = true;
  FPanel8->setText(QStringLiteral("autosave"));
  FPanel8->repaint();
  FPages.SaveAllProjects(false);
  FPanel8->clear();
  FPanel8->repaint();
  FAutoSaving = false;
}

}  // namespace zarvo
