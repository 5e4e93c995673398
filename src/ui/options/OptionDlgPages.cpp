// The pages of the options dialog: "General" with its groups of switches, backups, tabs,
// fonts and the right margin; "Options" with the tab stops, the editor behaviour boxes and
// the formatter's "Setup".
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/settings/OptionLimits.h"
#include "ui/beautifier/BeautifierSetup.h"
#include "ui/options/OptionDlg.h"
#include "ui/workspace/IdeConfig.h"

namespace zarvo {
namespace {

QGroupBox* Group(const QString& caption, QLayout* layout) {
  auto* group = new QGroupBox(caption);
  group->setLayout(layout);
  return group;
}

QSpinBox* Spin(int minimum, int maximum) {
  auto* spin = new QSpinBox;
  spin->setRange(minimum, maximum);
  return spin;
}

}  // namespace

QWidget* TOptionDlg::BuildGeneralPage() {
  auto* page = new QWidget;
  const auto box = [page](const char* caption) { return new QCheckBox(QString::fromLatin1(caption), page); };

  ShowHintsBox = box("show Hints");
  FuncsAtMouse = box("funcs at Mouse");
  FuncsAtCaret = box("funcs at Caret");
  AutoProtectBox = box("Protect additional Projects");
  MsgBeepBox = box("message beeps");
  SysHintsBox = box("show System Hints");
  AutoCompleteBox = box("Autocomplete Records");
  FoldingBox = box("Code folding");
  AlwaysProtectBox = box("Always protect Demos");
  auto* operating = new QGridLayout;
  QCheckBox* const operatingBoxes[] = {ShowHintsBox, FuncsAtMouse,    FuncsAtCaret, AutoProtectBox,  MsgBeepBox,
                                       SysHintsBox,  AutoCompleteBox, FoldingBox,   AlwaysProtectBox};
  for (int i = 0; i < 9; ++i) operating->addWidget(operatingBoxes[i], i / 3, i % 3);

  SaveBeforeBox = box("save before Tool execute");
  CreateBackupBox = box("create Backup file");
  BackupExtEdit = new QLineEdit(page);
  BackupExtEdit->setMaxLength(8);
  AutoSaveBox = box("&Auto Save:");
  MinutesSpin = Spin(kMinSaveMinutes, kMaxSaveMinutes);
  SaveConfirmBox = box("Confirm save before Project close");
  auto* backup = new QGridLayout;
  backup->addWidget(SaveBeforeBox, 0, 0, 1, 3);
  backup->addWidget(CreateBackupBox, 1, 0, 1, 3);
  backup->addWidget(new QLabel(QStringLiteral("Backup File ext")), 2, 0);
  backup->addWidget(BackupExtEdit, 2, 1);
  backup->addWidget(new QLabel(QStringLiteral(".bak")), 2, 2);
  backup->addWidget(AutoSaveBox, 3, 0);
  backup->addWidget(MinutesSpin, 3, 1);
  backup->addWidget(new QLabel(QStringLiteral("minutes")), 3, 2);
  backup->addWidget(SaveConfirmBox, 4, 0, 1, 3);

  TabsOnTop = new QRadioButton(QStringLiteral("on top"), page);
  TabsOnBottom = new QRadioButton(QStringLiteral("on bottom"), page);
  auto* tabs = new QHBoxLayout;
  tabs->addWidget(new QLabel(QStringLiteral("TAB position")));
  tabs->addWidget(TabsOnTop);
  tabs->addWidget(TabsOnBottom);

  FontButton = new QPushButton(page);
  FontButton->setObjectName(QStringLiteral("EditorFontButton"));
  FontButton->setAccessibleName(QStringLiteral("Editor font"));
  LineNumerationBox = box("Line numeration");
  BackgroundButton = new QPushButton(QStringLiteral("Background Color"), page);
  NumberingCombo = new QComboBox(page);
  NumberingCombo->addItems({QStringLiteral("Default"), QStringLiteral("BDS style"), QStringLiteral("Each 5"),
                            QStringLiteral("Only curent line")});
  auto* fonts = new QGridLayout;
  fonts->addWidget(FontButton, 0, 0, 1, 2);
  fonts->addWidget(LineNumerationBox, 1, 0);
  fonts->addWidget(NumberingCombo, 1, 1);
  fonts->addWidget(BackgroundButton, 2, 0, 1, 2);

  RightEdgeSpin = Spin(0, kMaxRightEdge);
  auto* margin = new QFormLayout;
  margin->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  margin->addRow(QStringLiteral("Position:"), RightEdgeSpin);

  auto* left = new QVBoxLayout;
  left->addWidget(Group(QStringLiteral("Operating options"), operating));
  left->addWidget(Group(QStringLiteral("File Backup"), backup));
  left->addWidget(Group(QStringLiteral("Project Tabs"), tabs));
  auto* right = new QVBoxLayout;
  right->addWidget(Group(QStringLiteral("Fonts"), fonts));
  right->addWidget(Group(QStringLiteral("Right margin"), margin));
  right->addStretch();
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left);
  layout->addLayout(right);
  return page;
}

QWidget* TOptionDlg::BuildOptionsPage() {
  auto* page = new QWidget;
  TabStopsSpin = Spin(0, kMaxTabSize);
  auto* fields = new QFormLayout;
  fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  fields->addRow(QStringLiteral("Tab &stops:"), TabStopsSpin);

  // The boxes in bit order, down the columns.
  auto* boxes = new QGridLayout;
  constexpr int kRows = 11;
  int placed = 0;
  for (int bit = 0; bit < kEditorOptBitCount; ++bit) {
    const char* caption = EditorOptCaption(TEditorOptBit(bit));
    if (*caption == '\0') continue;
    auto* optionBox = new QCheckBox(QString::fromLatin1(caption), page);
    OptionBoxes[static_cast<std::size_t>(bit)] = optionBox;
    boxes->addWidget(optionBox, placed % kRows, placed / kRows);
    ++placed;
  }

  SetupButton = new QPushButton(QStringLiteral("Setup"), page);
  connect(SetupButton, &QPushButton::clicked, this, [this] { EditBeautifierSettings(this, FConfig.HomePath); });
  auto* formatter = new QHBoxLayout;
  formatter->addWidget(SetupButton);
  formatter->addStretch();

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(fields);
  layout->addWidget(Group(QStringLiteral("Editor options"), boxes));
  layout->addWidget(Group(QStringLiteral("Formatter options"), formatter));
  return page;
}

}  // namespace zarvo
