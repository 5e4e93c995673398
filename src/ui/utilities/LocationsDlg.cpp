/*
 * Lays out one row per tool: its name, a read-only field holding the location ShownLocation gives
 * for it, and a "location" button. ChooseLocation only edits a field and sets Changed. SaveAll
 * writes every field to the tools section in one batch and clears Changed. done offers to save
 * pending changes however the dialog is closed. TToolLocs and TLansetlocs build the two variants
 * from their own tool lists.
 */
#include "ui/utilities/LocationsDlg.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/shared/FileDialogs.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {
namespace {

#ifdef _WIN32
// On Windows the first filter, .exe, is the preferred one, since programs there carry that
// extension.
constexpr const char* kProgramFilters = "exe (*.exe);;all (*.*)";
constexpr const char* kPreferredFilter = "exe (*.exe)";
#else
// Programs here have no extension: the chooser starts with every file.
constexpr const char* kProgramFilters = "exe (*.exe);;all (*)";
constexpr const char* kPreferredFilter = "all (*)";
#endif

}  // namespace

TLocationsDlg::TLocationsDlg(QWidget* parent, const QString& caption, const QString& chooserTitle,
                             std::vector<TUtility> tools, TIniEditor& ini, const QString& homePath)
    : QDialog(parent), FChooserTitle(chooserTitle), FTools(std::move(tools)), FIni(ini) {
  setWindowTitle(caption);
  auto* grid = new QGridLayout(this);
  // The row number is the shared index into FTools and Fields, which are kept in the same order.
  for (int row = 0; row < static_cast<int>(FTools.size()); ++row) {
    const TUtility tool = FTools[static_cast<std::size_t>(row)];
    grid->addWidget(new QLabel(QString::fromLatin1(UtilityInfo(tool).name), this), row, 0);
    auto* field = new QLineEdit(Q(ShownLocation(ini, tool, homePath.toStdString())), this);
    field->setReadOnly(true);
    field->setMinimumWidth(420);
    field->setObjectName(QString::fromLatin1(UtilityInfo(tool).entry));
    grid->addWidget(field, row, 1);
    auto* choose = new QPushButton(QStringLiteral("location"), this);
    // The row is captured by value, so each button opens the chooser for its own field.
    connect(choose, &QPushButton::clicked, this, [this, row] { ChooseLocation(row); });
    grid->addWidget(choose, row, 2);
    Fields << field;
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* save = buttons->addButton(QStringLiteral("save all"), QDialogButtonBox::ActionRole);
  connect(save, &QPushButton::clicked, this, &TLocationsDlg::SaveAll);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(buttons, grid->rowCount(), 0, 1, 3);
}

void TLocationsDlg::ChooseLocation(int row) {
  QLineEdit* field = Fields[row];
  const QString title = FChooserTitle + QLatin1String(UtilityInfo(FTools[static_cast<std::size_t>(row)]).name);
  // The chooser opens in the folder of the path currently shown in the field.
  const QStringList chosen =
      ChooseOpenFiles(this, title, QFileInfo(field->text()).absolutePath(), QString::fromLatin1(kProgramFilters),
                      QString::fromLatin1(kPreferredFilter), false);
  if (chosen.isEmpty()) return;
  field->setText(chosen.front());
  // Only the flag is set here; nothing reaches the configuration until SaveAll runs.
  Changed = true;
}

void TLocationsDlg::SaveAll() {
  TIniBatch batch;
  // Every row is written, changed or not. A default location shown in a field is therefore stored
  // as an explicit entry as well.
  for (std::size_t row = 0; row < FTools.size(); ++row)
    batch.WriteStr(kToolsSection, UtilityInfo(FTools[row]).entry, S(Fields[static_cast<int>(row)]->text()));
  // All rows are queued first and then applied in a single call.
  FIni.Apply(batch);
  Changed = false;
}

void TLocationsDlg::done(int result) {
  // This runs for Close, Escape and the window's close button alike, since each ends in done.
  // Answering No discards the edits.
  if (Changed && MessageDlgC(QStringLiteral("Setup has changed!\r        Save it?"), TMsgDlgType::Confirmation,
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    SaveAll();
  // The flag is cleared after either answer, so a second call to done does not ask again.
  Changed = false;
  QDialog::done(result);
}

// Returns a new dialog that is also parented to parent; the callers here hold it in a unique_ptr.
TLocationsDlg* TToolLocs(QWidget* parent, TIniEditor& ini, const QString& homePath) {
  return new TLocationsDlg(parent, QStringLiteral("Norvik Tools file locations"), QStringLiteral("Tool location "),
                           LocatedUtilities(), ini, homePath);
}

TLocationsDlg* TLansetlocs(QWidget* parent, TIniEditor& ini, const QString& homePath) {
  std::vector<TUtility> tools;
  for (const TEthernetGroup& group : EthernetGroups())
    tools.insert(tools.end(), group.tools.begin(), group.tools.end());
  return new TLocationsDlg(parent, QStringLiteral("Norvik Ethernet tools file locations"),
                           QStringLiteral("Utility location "), tools, ini, homePath);
}

}  // namespace zarvo
