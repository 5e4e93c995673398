// The beautifier's configuration dialog as a user meets it: every control against the field
// it edits, OK and Cancel, the context menu's resets, import and export, and the "Setup"
// entry that reads and writes "Beauti.ini" in the program folder.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "core/beautifier/CodeFormatterSettings.h"
#include "support/ModalDialogs.h"
#include "support/UiFixture.h"
#include "ui/beautifier/BeautifierSetup.h"
#include "ui/beautifier/CodeFormatterConfig.h"

using namespace zarvo;
using zarvo::testing::OnModal;
using S = TCodeFormatterEngineSettings;

namespace {

// Clicks the dialog's standard button the way a user would, so the dialog closes through its own
// accept or reject path; it relies on the dialog holding a button box that has that button.
void Press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
  dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}

// Captions of the menu's actions in menu order, so a test can compare the whole menu in one step.
QStringList Texts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  return texts;
}

// Returns the first action whose caption matches exactly, or nullptr; callers call trigger() on
// the result directly, so the caption must be in the menu.
QAction* Action(const QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) return action;
  return nullptr;
}

// Entries of the drop-down list in index order, which is the order of the values the field takes.
QStringList Items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// Index i of each list is the setting's value i; for example, "Upper case" at index 1 is
// rfUpperCase.
const QStringList kCases = {"Lower case", "Upper case", "Only first up", "Unchanged"};
const QStringList kSpacings = {"None", "Before only", "After only", "Before and after"};

// One settings field, the control that edits it and the values it takes (0 .. count-1);
// a check box stands for 0 and 1.
struct TField {
  QString name;
  // Number of values, used with % to step to a different value; 2 for a check box.
  int count = 0;
  // Reads the field as an int, whatever its declared type, so every field can be compared and
  // printed the same way.
  std::function<int(const S&)> get;
  std::function<void(S&, int)> set;
  // Looks the control up in a given dialog, so one field description serves every dialog instance
  // a test creates.
  std::function<QWidget*(const TfmCodeFormatterConfig&)> control;
  QStringList choices;  // a drop-down list's entries in the order of the values
  int gridRow = -1;     // the spacing grid's row, with its two captions
  QString description;
  QString operators;
};

// Builds get and set from a pointer to member; static_cast lets bool and enum members share the
// int interface, e.g. setting 1 on a bool stores true.
template <typename T>
TField Field(const QString& name, T S::*member, int count,
             std::function<QWidget*(const TfmCodeFormatterConfig&)> control, QStringList choices = {}) {
  TField field;
  field.name = name;
  field.count = count;
  field.get = [member](const S& s) { return static_cast<int>(s.*member); };
  field.set = [member](S& s, int v) { s.*member = static_cast<T>(v); };
  field.control = std::move(control);
  field.choices = std::move(choices);
  return field;
}

// The row picks both the grid's caption row and the combo box from SpacingCombo(row); each spacing
// takes the four kSpacings values.
TField Spacing(int row, const QString& description, const QString& operators, TSpaceSet S::*member,
               const QString& name) {
  TField field = Field(
      name, member, 4, [row](const TfmCodeFormatterConfig& d) { return d.SpacingCombo(row); }, kSpacings);
  field.gridRow = row;
  field.description = description;
  field.operators = operators;
  return field;
}

// Built once as a function-local static, so the returned reference stays valid and the order of
// the entries fixes both Describe's line order and the data rows' order.
const std::vector<TField>& Fields() {
  static const std::vector<TField> fields = {
      Field("UpperCompDirectives", &S::UpperCompDirectives, 2,
            [](const TfmCodeFormatterConfig& d) { return d.chkUpperCompDirectives; }),
      Field("UpperNumbers", &S::UpperNumbers, 2, [](const TfmCodeFormatterConfig& d) { return d.chkUpperNumbers; }),
      Field(
          "ReservedCase", &S::ReservedCase, 4, [](const TfmCodeFormatterConfig& d) { return d.cmbReservedCase; },
          kCases),
      Field(
          "StandDirectivesCase", &S::StandDirectivesCase, 4,
          [](const TfmCodeFormatterConfig& d) { return d.cmbStandDirectivesCase; }, kCases),
      Field(
          "IdentifiersCase", &S::IdentifiersCase, 5,
          [](const TfmCodeFormatterConfig& d) { return d.cmbIdentifiersCase; },
          kCases + QStringList{"Use first occurence"}),
      Spacing(0, "Equals", ":=", &S::SpaceEqualOper, "SpaceEqualOper"),
      Spacing(1, "Math. operators", "< > = + - / * etc.", &S::SpaceOperators, "SpaceOperators"),
      Spacing(2, "Colon", ":", &S::SpaceColon, "SpaceColon"),
      Spacing(3, "Semicolon", ";", &S::SpaceSemiColon, "SpaceSemiColon"),
      Spacing(4, "Comma", ",", &S::SpaceComma, "SpaceComma"),
      Spacing(5, "Left parenthesis", "(", &S::SpaceLeftBr, "SpaceLeftBr"),
      Spacing(6, "Right parenthesis", ")", &S::SpaceRightBr, "SpaceRightBr"),
      Spacing(7, "Left bracket", "[", &S::SpaceLeftHook, "SpaceLeftHook"),
      Spacing(8, "Right bracket", "]", &S::SpaceRightHook, "SpaceRightHook"),
      Field("NoFeedBeforeThen", &S::NoFeedBeforeThen, 2,
            [](const TfmCodeFormatterConfig& d) { return d.chkNoFeedBeforeThen; }),
      Field("IndentBegin", &S::IndentBegin, 2, [](const TfmCodeFormatterConfig& d) { return d.chkIndentBegin; }),
  };
  return fields;
}

// Returns -1 for any other kind of widget, so a wrong control makes the value comparison fail
// instead of passing silently.
int Shown(const TField& field, const TfmCodeFormatterConfig& dialog) {
  QWidget* control = field.control(dialog);
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentIndex();
  if (auto* box = qobject_cast<QCheckBox*>(control)) return box->isChecked() ? 1 : 0;
  return -1;
}

// Any nonzero value ticks a check box; only combo boxes use the full range.
void Choose(const TField& field, const TfmCodeFormatterConfig& dialog, int value) {
  QWidget* control = field.control(dialog);
  if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setCurrentIndex(value);
  if (auto* box = qobject_cast<QCheckBox*>(control)) box->setChecked(value != 0);
}

// Every field as "name=value", so a comparison names the field that differs.
QString Describe(const S& settings) {
  QStringList lines;
  // Reading every field, not just the changed one, means a control that writes into the wrong
  // field shows up as a differing line.
  for (const TField& field : Fields()) lines << QStringLiteral("%1=%2").arg(field.name).arg(field.get(settings));
  return lines.join(QLatin1Char('\n'));
}

// Settings that differ from the built-in defaults in every field.
S Given() {
  S s;
  // Each field moves one step past its default and wraps around; a field with 4 values and a
  // default of 3 becomes 0, and a false check box becomes 1.
  for (const TField& field : Fields()) field.set(s, (field.get(S()) + 1) % field.count);
  return s;
}

S ReadSettingsFile(const QString& file) {
  TCodeFormatterSettings settings;
  // Reads through the same handler the program uses, so the test checks what was written to the
  // file and not what the dialog holds.
  TCodeFormatterConfigHandler::ImportFromFile(file.toStdString(), settings);
  return settings.Settings;
}

}  // namespace

// Each test gets a fresh fixture from init(); message boxes and file choosers are answered from
// the boxes and choosers queues, and their texts, titles and preset names are recorded for
// checking.
class CodeFormatterConfigTest : public zarvo::testing::UiFixture {
  Q_OBJECT

 private slots:
  void init() {
    SetUp();
    boxes->answer = QMessageBox::Yes;  // once boxes->answers, the answers in turn, run out
  }

  void cleanup() { TearDown(); }

  // For every field and every value, the settings differ from the defaults only in that field; the
  // dialog must show the value and give back exactly those settings.
  void controlsShowTheGivenSettings() {
    for (const TField& field : Fields()) {
      for (int value = 0; value < field.count; ++value) {
        S given;
        field.set(given, value);
        TfmCodeFormatterConfig dialog(given, nullptr);
        QVERIFY2(Shown(field, dialog) == value, qPrintable(QStringLiteral("%1=%2").arg(field.name).arg(value)));
        QCOMPARE(Describe(dialog.GetData()), Describe(given));
      }
      // A dialog with default settings is enough to check the captions and list entries, which do
      // not depend on the values.
      TfmCodeFormatterConfig dialog(S(), nullptr);
      if (!field.choices.isEmpty()) QCOMPARE(Items(qobject_cast<QComboBox*>(field.control(dialog))), field.choices);
      if (field.gridRow >= 0) {
        QCOMPARE(dialog.grdSpacing->item(field.gridRow, 0)->text(), field.description);
        QCOMPARE(dialog.grdSpacing->item(field.gridRow, 1)->text(), field.operators);
      }
    }
  }

  void okWritesBackTheChangedField_data() {
    QTest::addColumn<int>("index");
    // One data row per field, named after it, so a failure names the field.
    for (int i = 0; i < static_cast<int>(Fields().size()); ++i) QTest::newRow(qPrintable(Fields()[i].name)) << i;
  }

  void okWritesBackTheChangedField() {
    QFETCH(int, index);
    const TField& field = Fields()[index];
    TCodeFormatterSettings settings;
    settings.Settings = Given();
    // The next value after Given's, so the OK path has to write a real change; a check box that
    // Given set to 1 is changed to 0.
    const int changed = (field.get(settings.Settings) + 1) % field.count;
    int shownAtOpen = -1;
    QString openPage;
    // The handler runs once Execute shows the dialog modally, so it must be registered before the
    // call.
    OnModal<TfmCodeFormatterConfig>([&](TfmCodeFormatterConfig* dialog) {
      shownAtOpen = Shown(field, *dialog);
      openPage = dialog->pcMain->tabText(dialog->pcMain->currentIndex());
      Choose(field, *dialog, changed);
      Press(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(TfmCodeFormatterConfig::Execute(settings));
    QCOMPARE(openPage, QStringLiteral("Capitalization"));
    // The dialog must open showing the settings passed in, not the defaults.
    QCOMPARE(shownAtOpen, field.get(Given()));
    S expected = Given();
    field.set(expected, changed);
    // Only the chosen field may differ from Given; every other field must come back unchanged.
    QCOMPARE(Describe(settings.Settings), Describe(expected));
  }

  void cancelLeavesTheSettingsUntouched() {
    TCodeFormatterSettings settings;
    settings.Settings = Given();
    OnModal<TfmCodeFormatterConfig>([](TfmCodeFormatterConfig* dialog) {
      // Sets every control to 0 and also resets to the defaults, so any leak into the caller's
      // settings through either path shows up.
      for (const TField& field : Fields()) Choose(field, *dialog, 0);
      dialog->ResetToDefaultClick();
      Press(dialog, QDialogButtonBox::Cancel);
    });
    QVERIFY(!TfmCodeFormatterConfig::Execute(settings));
    QCOMPARE(Describe(settings.Settings), Describe(Given()));
  }

  void rightClickOpensTheContextMenu() {
    TfmCodeFormatterConfig dialog(S(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Texts(dialog.pmMain), (QStringList{"Reset to", "Import ...", "Export ..."}));
    // The event is sent to the page, not to the dialog, so this checks that a right click on a
    // page still opens the dialog's pmMain.
    QWidget* page = dialog.pcMain->widget(3);  // "Misc.": no menu of its own
    dialog.pcMain->setCurrentWidget(page);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), page->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(page, &event);
    // QTRY_VERIFY keeps polling until its timeout because the popup may not be visible at once;
    // closing it afterwards keeps it from outliving the dialog.
    QTRY_VERIFY(dialog.pmMain->isVisible());
    dialog.pmMain->close();
  }

  // "Reset to" lists the program folder's "Beauti*.ini" files; a named one counts from the
  // built-in defaults, not from what the dialog showed.
  void resetToDefaultAndToNamedConfigurations() {
    // Beauti.ini is listed with an empty name and BeautiGnu.ini as "Gnu", while Other.ini does not
    // match the pattern and is left out.
    home->Write("Beauti.ini", "[settings]\nIdentifiersCase=1\n");
    home->Write("BeautiGnu.ini", "[settings]\nReservedCase=1\nSpaceColon=3\nIndentBegin=1\n");
    home->Write("Other.ini", "[settings]\nReservedCase=2\n");
    TfmCodeFormatterConfig dialog(Given(), nullptr);
    QCOMPARE(Texts(dialog.mResetTo), (QStringList{"<default>", "", "Gnu"}));

    // The dialog starts from Given, so any field that Gnu leaves out must come back at its default
    // for the comparison to pass.
    Action(dialog.mResetTo, "Gnu")->trigger();
    S gnu;
    gnu.ReservedCase = rfUpperCase;
    gnu.SpaceColon = spBoth;
    gnu.IndentBegin = true;
    QCOMPARE(Describe(dialog.GetData()), Describe(gnu));

    Action(dialog.mResetTo, "")->trigger();
    S saved;
    saved.IdentifiersCase = rfUpperCase;
    QCOMPARE(Describe(dialog.GetData()), Describe(saved));

    // Puts non-default values back first, so "<default>" has something to reset.
    dialog.SetData(Given());
    Action(dialog.mResetTo, "<default>")->trigger();
    QCOMPARE(Describe(dialog.GetData()), Describe(S()));
    QVERIFY(boxes->texts.isEmpty());
  }

  void missingNamedConfigurationIsReported() {
    home->Write("BeautiGnu.ini", "[settings]\nReservedCase=1\n");
    TfmCodeFormatterConfig dialog(Given(), nullptr);
    // The menu was filled when the dialog was built, so "Gnu" is still offered after its file is
    // gone.
    QVERIFY(QFile::remove(home->File("BeautiGnu.ini")));
    Action(dialog.mResetTo, "Gnu")->trigger();
    QCOMPARE(boxes->texts, QStringList{"Could not read default configuration Gnu."});
    QCOMPARE(Describe(dialog.GetData()), Describe(Given()));
  }

  void exportThenImportRoundTrips() {
    const QString file = home->File("mine.ini");
    TfmCodeFormatterConfig source(Given(), nullptr);
    choosers->files = {file};
    Action(source.pmMain, "Export ...")->trigger();
    // The export chooser suggests "Beauti.ini" as the file name.
    QCOMPARE(choosers->presets, QStringList{"Beauti.ini"});
    QVERIFY(boxes->texts.isEmpty());  // a new file needs no question
    QCOMPARE(Describe(ReadSettingsFile(file)), Describe(Given()));

    TfmCodeFormatterConfig target(S(), nullptr);
    // No file is queued for this chooser.
    Action(target.pmMain, "Import ...")->trigger();  // cancelled: nothing changes
    QCOMPARE(Describe(target.GetData()), Describe(S()));
    choosers->files = {file};
    Action(target.pmMain, "Import ...")->trigger();
    QCOMPARE(Describe(target.GetData()), Describe(Given()));
  }

  void exportAsksBeforeOverwriting() {
    const QString file = home->File("taken.ini");
    const QByteArray old = "[settings]\nReservedCase=1\n";
    home->Write("taken.ini", old);
    TfmCodeFormatterConfig dialog(Given(), nullptr);

    // The first export is declined, so the existing file's bytes must stay as they were.
    boxes->answers = {QMessageBox::No};
    choosers->files = {file};
    Action(dialog.pmMain, "Export ...")->trigger();
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY2(boxes->texts.front().contains(file), qPrintable(boxes->texts.front()));
    QCOMPARE(home->Read("taken.ini"), old);

    boxes->answers = {QMessageBox::Yes};
    choosers->files = {file};
    Action(dialog.pmMain, "Export ...")->trigger();
    // The second export asks again, which makes two questions in total, and this time the file is
    // written from the dialog.
    QCOMPARE(boxes->texts.size(), 2);
    QCOMPARE(Describe(ReadSettingsFile(file)), Describe(Given()));
  }

  // Cancel must leave Beauti.ini byte for byte as it was; OK writes the values read from it
  // together with the user's change.
  void setupWritesBeautiIniOnOkOnly() {
    const QByteArray saved = "[settings]\nReservedCase=1\n";
    home->Write("Beauti.ini", saved);

    OnModal<TfmCodeFormatterConfig>([](TfmCodeFormatterConfig* dialog) {
      dialog->cmbIdentifiersCase->setCurrentIndex(rfLowerCase);
      Press(dialog, QDialogButtonBox::Cancel);
    });
    QVERIFY(!EditBeautifierSettings(nullptr, home->Path()));
    QCOMPARE(home->Read("Beauti.ini"), saved);

    int reservedShown = -1;
    OnModal<TfmCodeFormatterConfig>([&](TfmCodeFormatterConfig* dialog) {
      reservedShown = dialog->cmbReservedCase->currentIndex();
      dialog->cmbIdentifiersCase->setCurrentIndex(rfLowerCase);
      Press(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(EditBeautifierSettings(nullptr, home->Path()));
    // ReservedCase=1 in Beauti.ini is shown as rfUpperCase at dialog open.
    QCOMPARE(reservedShown, int(rfUpperCase));
    S expected;
    expected.ReservedCase = rfUpperCase;
    expected.IdentifiersCase = rfLowerCase;
    // Fields that Beauti.ini did not name are written with their defaults.
    QCOMPARE(Describe(ReadSettingsFile(home->File("Beauti.ini"))), Describe(expected));
  }

  // Without Beauti.ini the dialog shows the defaults, Cancel creates no file, and OK writes one
  // that holds the IdentifiersCase entry.
  void setupWithoutBeautiIniStartsFromDefaults() {
    S shown;
    OnModal<TfmCodeFormatterConfig>([&](TfmCodeFormatterConfig* dialog) {
      shown = dialog->GetData();
      Press(dialog, QDialogButtonBox::Cancel);
    });
    QVERIFY(!EditBeautifierSettings(nullptr, home->Path()));
    QCOMPARE(Describe(shown), Describe(S()));
    QVERIFY(!QFile::exists(home->File("Beauti.ini")));

    OnModal<TfmCodeFormatterConfig>([](TfmCodeFormatterConfig* dialog) { Press(dialog, QDialogButtonBox::Ok); });
    QVERIFY(EditBeautifierSettings(nullptr, home->Path()));
    QVERIFY(home->Read("Beauti.ini").contains("IdentifiersCase=4"));
  }
};

// The moc include that follows is needed because the Q_OBJECT test class is declared in this
// source file.
QTEST_MAIN(CodeFormatterConfigTest)
#include "CodeFormatterConfigTest.moc"
