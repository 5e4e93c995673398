// The symbol trees as a user meets them: a project's ".u" file fills the System and
// Project trees, the Unit tree follows the editor tab, a double click jumps to a
// declaration or shows it, an identifier dragged into the editor lands where it is
// dropped, and a hostile record never makes a tree loop or explode.
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>

#include "core/settings/IniEditor.h"
#include "support/MainWindow.h"
#include "support/ModalDialogs.h"
#include "ui/editor/IdentifierDrag.h"
#include "ui/editor/SyntMemo.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/symbols/ParamDlg.h"
#include "ui/symbols/SymbolNodes.h"
#include "ui/symbols/SymbolTreeModel.h"

using namespace zarvo;

namespace {

// What the compiler would write for a program with a unit and an include file: a system
// part, the unit's interface and implementation, the program's own identifiers, and a
// code part that gives Main1 an entry address but not DoIt.
const QByteArray kSymbolFile = R"(FILE demo.pas
PROGRAM Demo
CONST SYSLIM, BYTE, IMM, 7;1
TYPE TSysMode, ENUM;2
2, Off, Slow, Fast;2
PROC SysDelay;3
COMMENT   procedure SysDelay(ms: word);3;;
END
FILE uart.pas UNIT
UNIT Uart;
CONST BaudDiv, WORD, IMM, $0033;4
X_PROC UartInit;5
COMMENT   procedure UartInit;5;;
IMPLEMENT Uart
VAR rxCount, BYTE, RAM, $0100;10
PROC UartIsr;12
COMMENT   procedure UartIsr;12;;
END
END_UNIT
INCLUDE
FILE defs.inc
END_INCLUDE
FILE demo.pas
IMPLEMENT Demo
CONST LIMIT, BYTE, IMM, 18;20
TYPE TPoint, RECORD;21
FIELD X, BYTE;22
FIELD Y, BYTE;23
FIELD Z, BYTE;24
END
VAR origin, TPoint, RAM, $0100;25
VAR Queue, PIPE, RAM, $0200;26
WORD, 8;26
VAR grid, ARRAY, RAM, $0300;27
WORD, 0, 10, 0, 4, 0, 0, 0, 0;27
VAR alpha, BYTE, RAM, $0400;28
VAR Beta, BYTE, RAM, $0401;29
VAR apple, BYTE, RAM, $0402;30
TYPE PPoint, POINTER, TPoint;31
PROC DoIt;32
COMMENT   procedure DoIt;32;;
END
PROC Main1;33
COMMENT   procedure Main1;33;;
END
END_PROG
.CODESTART
FILE demo.pas
FUNC Main1 0 $0200
)";

}  // namespace

class SymbolTreesTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  // A project "name" with a main file of 40 lines, a unit and an include file, both pages
  // open with the main file active; the ".u" file only when given.
  void MakeProject(const QString& name, const QByteArray& symbols) {
    QDir(home->Path()).mkpath(name);
    QByteArray main = "program Demo;\nuses uart;\nbegin\nend.\n";
    for (int line = 4; line < 40; ++line) main += "// line " + QByteArray::number(line + 1) + "\n";
    home->Write(name + "/demo.pas", main);
    home->Write(name + "/uart.pas", "unit Uart;\ninterface\nimplementation\nend.\n");
    home->Write(name + "/defs.inc", "const K = 1;\n");
    home->Write(name + "/" + name + ".ppro",
                "[MainParams]\nMainFile=demo.pas\n[Files]\nFile1=demo.pas\nTopLine1=0\nCaretY1=0\nFile2=uart.pas\n"
                "TopLine2=0\nCaretY2=0\nFile=demo.pas\n");
    if (!symbols.isEmpty()) home->Write(name + "/demo.u", symbols);
    TIniEditor config;
    config.SetFileLocation(TFileLocation::PathInFileName);
    config.SetFileName(home->File("Zarvo32.ini").toStdString());
    config.WriteStr("Projects_VOZeza", ("A|" + name).toStdString(),
                    ("{$i}" + name + "/" + name + ".ppro").toStdString());
  }

  TSymbolTreeModel* Model(TTreeKind kind) { return form->Symbols().SymbolTree(kind); }
  QTreeView* View(TTreeKind kind) { return form->Slot().Trees[kind]; }
  QModelIndex Category(TCategoryNode node, TTreeKind kind) { return Model(kind)->IndexOf(form->Slot().Nodes[node]); }

  static QStringList Texts(const QAbstractItemModel* model, const QModelIndex& parent) {
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row) texts << model->index(row, 0, parent).data().toString();
    return texts;
  }
  // The child whose text starts with the prefix, its children made first.
  static QModelIndex Child(TSymbolTreeModel* model, const QModelIndex& parent, const QString& prefix) {
    if (model->canFetchMore(parent)) model->fetchMore(parent);
    for (int row = 0; row < model->rowCount(parent); ++row) {
      const QModelIndex child = model->index(row, 0, parent);
      if (child.data().toString().startsWith(prefix)) return child;
    }
    return {};
  }
  QModelIndex Identifier(TTreeKind kind, TCategoryNode node, const QString& prefix) {
    return Child(Model(kind), Category(node, kind), prefix);
  }
  static pSymbDef Record(TSymbolTreeModel* model, const QModelIndex& index) {
    TTreeNode* node = model->NodeAt(index);
    return node ? node->data.ndSymbDef : nullptr;
  }

  // The press that a double click follows, then the double click itself.
  static void DoubleClick(QTreeView* view, const QModelIndex& index) {
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  }

  void ActivatePage(const QString& tabText) {
    QTabWidget* pages = form->EditorsPageCtrl();
    for (int i = 0; i < pages->count(); ++i)
      if (pages->tabText(i) == tabText) pages->setCurrentIndex(i);
    QCOMPARE(pages->tabText(pages->currentIndex()), tabText);
  }

 private slots:
  void init() {
    SetUp();
    QVERIFY(StartMainWindow());
  }

  void cleanup() { TearDown(); }

  void aProjectWithoutSymbolFileShowsOnlyCategoryNodes() {
    MakeProject("blank", {});
    form->Projects().LoadProject("blank", 'A', false);
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join("|")));
    const QStringList groups = {"constants", "types", "variables", "functions"};
    for (TTreeKind kind : {TreeSystem, TreeProject}) {
      QCOMPARE(Texts(Model(kind), {}), groups);
      for (int row = 0; row < groups.size(); ++row) QCOMPARE(Model(kind)->rowCount(Model(kind)->index(row, 0)), 0);
    }
    QCOMPARE(Texts(Model(TreeLocal), {}), (QStringList{"constants", "types", "variables"}));
    QCOMPARE(Model(TreeUnit)->rowCount(), 0);
    QVERIFY(View(TreeProject)->isExpanded(Category(NodeProjFuncs, TreeProject)));
  }

  void closingAProjectEmptiesItsTreesAndFreesItsTables() {
    MakeProject("demo", kSymbolFile);
    form->Projects().LoadProject("demo", 'A', false);
    ActivatePage("uart");
    View(TreeProject)->expand(Identifier(TreeProject, NodeProjVars, "origin"));
    form->Projects().CloseProjFiles();
    for (TTreeKind kind : {TreeSystem, TreeProject, TreeUnit, TreeLocal}) QCOMPARE(Model(kind)->rowCount(), 0);
    QVERIFY(!form->Slot().Symbols->DictArr[0].varDict);
    QCOMPARE(form->Slot().Symbols->Garbage.Blocks(), std::size_t(0));
  }

  void theSymbolFileFillsTheTreesWithTheirTexts() {
    MakeProject("demo", kSymbolFile);
    form->Projects().LoadProject("demo", 'A', false);
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join("|")));

    struct TCase {
      TTreeKind tree;
      TCategoryNode category;
      QString text;
      bool maroon;
    };
    const TCase cases[] = {
        {TreeSystem, NodeSysConst, "SYSLIM : Byte=$07", false},
        {TreeSystem, NodeSysTypes, "TSysMode : Enum", false},
        {TreeProject, NodeProjConst, "LIMIT : Byte=$12", false},
        // Exported identifiers name their unit in the Project tree.
        {TreeProject, NodeProjConst, "BaudDiv : Word=$0033 [uart]", false},
        {TreeProject, NodeProjFuncs, "UartInit [uart] <REMOVED>", true},
        {TreeProject, NodeProjFuncs, "DoIt <REMOVED>", true},
        {TreeProject, NodeProjFuncs, "Main1", false},
        {TreeProject, NodeProjTypes, "PPoint : Pointer=Record", false},
        {TreeProject, NodeProjVars, "Queue : Pipe=Word 0", false},
        {TreeProject, NodeProjVars, "grid : Array=Word", false},
    };
    for (const TCase& c : cases) {
      const QModelIndex category = Category(c.category, c.tree);
      const QStringList texts = Texts(Model(c.tree), category);
      const int row = static_cast<int>(texts.indexOf(c.text));
      QVERIFY2(row >= 0, qPrintable(c.text + " not in " + texts.join(" | ")));
      const QColor colour = Model(c.tree)->index(row, 0, category).data(Qt::ForegroundRole).value<QColor>();
      QCOMPARE(colour, c.maroon ? QColor(0x80, 0, 0) : QColor());  // no colour: the palette's text
      if (c.maroon) {
        // On a dark theme the maroon turns light enough to read.
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        const QPalette before = QApplication::palette();
        QApplication::setPalette(dark);
        const QColor onDark = Model(c.tree)->index(row, 0, category).data(Qt::ForegroundRole).value<QColor>();
        QApplication::setPalette(before);
        QVERIFY2(onDark.lightnessF() > 0.5 && onDark.red() > onDark.green(), qPrintable(onDark.name()));
      }
      QCOMPARE(Model(c.tree)->index(row, 0, category).data(Qt::FontRole).value<QFont>().pointSize(), 9);
    }
    // The system part's routine is the System tree's only function.
    QCOMPARE(Texts(Model(TreeSystem), Category(NodeSysFuncs, TreeSystem)), QStringList{"SysDelay <REMOVED>"});
    // Identifiers of the unit's implementation are in no tree until its page is active.
    QVERIFY(!Identifier(TreeProject, NodeProjVars, "rxCount").isValid());

    // Sorted case-insensitively; the category nodes keep their order.
    QCOMPARE(Texts(Model(TreeProject), Category(NodeProjVars, TreeProject)),
             (QStringList{"alpha : Byte", "apple : Byte", "Beta : Byte", "grid : Array=Word", "origin : Record",
                          "Queue : Pipe=Word 0"}));
    QCOMPARE(Texts(Model(TreeProject), {}), (QStringList{"constants", "types", "variables", "functions"}));
  }

  void aResetEmptiesTheTreesAndFreesTheTables() {
    MakeProject("demo", kSymbolFile);
    form->Projects().LoadProject("demo", 'A', false);
    QVERIFY(form->Slot().Symbols->DictArr[0].varDict);
    form->Symbols().ResetSymbolTrees();
    for (TTreeKind kind : {TreeSystem, TreeProject}) {
      QCOMPARE(Model(kind)->rowCount(), 4);
      for (int row = 0; row < 4; ++row) QCOMPARE(Model(kind)->rowCount(Model(kind)->index(row, 0)), 0);
    }
    QCOMPARE(Model(TreeLocal)->rowCount(), 3);
    QCOMPARE(Model(TreeUnit)->rowCount(), 0);
    QVERIFY(!form->Slot().Symbols->DictArr[0].varDict);
    // The build commands load again; the trees fill as before.
    QVERIFY(form->Symbols().LoadSymbols());
    QCOMPARE(Texts(Model(TreeProject), Category(NodeProjConst, TreeProject)),
             (QStringList{"BaudDiv : Word=$0033 [uart]", "LIMIT : Byte=$12"}));
  }

  void aTableThatRefusesANameEndsOnlyTheSymbolLoad() {
    MakeProject("demo",
                "FILE demo.pas\nPROGRAM Demo\nIMPLEMENT Demo\nVAR Counter, WORD, RAM, $0100;10\n"
                "VAR COUNTER, BYTE, RAM, $0102;11\nVAR NotRead, BYTE, RAM, $0104;12\n.CODESTART\n");
    form->Projects().LoadProject("demo", 'A', false);
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY2(boxes->texts[0].startsWith("Es ist folgender Fehler aufgetreten:"), qPrintable(boxes->texts[0]));
    // The project is open all the same, with what was read up to the refused name, which
    // the tree had taken already; names equal but for case keep their order.
    QVERIFY(form->Slot().IsOpen);
    QCOMPARE(form->EditorsPageCtrl()->count(), 2);
    QCOMPARE(Texts(Model(TreeProject), Category(NodeProjVars, TreeProject)),
             (QStringList{"Counter : Word", "COUNTER : Byte"}));
  }

  void structuredIdentifiersShowTheirParts() {
    MakeProject("demo", kSymbolFile);
    form->Projects().LoadProject("demo", 'A', false);
    TSymbolTreeModel* project = Model(TreeProject);

    // Record members follow each other from the record's address.
    const QModelIndex origin = Identifier(TreeProject, NodeProjVars, "origin");
    QVERIFY(origin.isValid());
    QCOMPARE(Texts(project, origin).size(), 0);  // made only when the tree needs them
    QVERIFY(project->hasChildren(origin));
    form->Symbols().SysPageControl->setCurrentIndex(TreeProject);
    View(TreeProject)->expand(origin.parent());
    View(TreeProject)->expand(origin);
    View(TreeProject)->doItemsLayout();
    QCOMPARE(Texts(project, origin), (QStringList{"X : Byte", "Y : Byte", "Z : Byte"}));
    for (int row = 0; row < 3; ++row) QCOMPARE(Record(project, project->index(row, 0, origin))->vAdr, 0x0100 + row);

    // Pipe elements start behind the pipe's five bytes and keep their order.
    const QModelIndex queue = Identifier(TreeProject, NodeProjVars, "Queue");
    project->fetchMore(queue);
    QCOMPARE(project->rowCount(queue), 8);
    for (int row = 0; row < 8; ++row) {
      TTreeNode* element = project->NodeAt(project->index(row, 0, queue));
      QCOMPARE(element->data.ndStrings[0], std::string("Word"));
      QCOMPARE(element->data.ndSymbDef->vAdr, 0x0205 + 2 * row);
      QCOMPARE(element->data.ndPipeOutp, row == 0);
    }

    // An array's dimensions in one node; a pointer's target below the pointer.
    const QModelIndex grid = Identifier(TreeProject, NodeProjVars, "grid");
    project->fetchMore(grid);
    QCOMPARE(Texts(project, grid), QStringList{"grid[0..9, 0..3] : of Word"});
    const QModelIndex pointer = Identifier(TreeProject, NodeProjTypes, "PPoint");
    project->fetchMore(pointer);
    QCOMPARE(Texts(project, pointer), QStringList{" : Record=TPoint"});
  }

  void theDeclarationDialogDescribesStructuredIdentifiers() {
    MakeProject("demo", kSymbolFile);
    form->Projects().LoadProject("demo", 'A', false);
    const TIdentDict& global = *form->Slot().Symbols->DictArr[0].varDict;
    struct TCase {
      const char* name;
      bool described;
      QString memo;
    };
    const TCase cases[] = {
        {"TSysMode", true, "Export from Unit: SYSTEM\n\nEnumeration TSysMode\n  Off\n  Slow\n  Fast"},
        {"SysDelay", true, "Export from Unit: SYSTEM\n\n  procedure SysDelay(ms: word)"},
        {"TPoint", true, "Export from Unit: Global\n\nTPoint\n  X : Byte\n  Y : Byte\n  Z : Byte"},
        {"grid", true, "Export from Unit: Global\n\ngrid\n   array[0..9][0..3] of Word"},
        {"PPoint", true, "Export from Unit: Global\n\nPPoint\n  Pointer to Record \"TPoint\""},
        {"LIMIT", false, ""},
    };
    for (const TCase& c : cases) {
      const pSymbDef record = global.Find(c.name);
      QVERIFY2(record, c.name);
      QCOMPARE(form->Symbols().ShowHiddenTypes(record, false), c.described);
      QCOMPARE(form->Symbols().ParamDlg->Memo->toPlainText(), c.memo);
    }
  }

  void theUnitTreeFollowsTheEditorTab() {
    MakeProject("demo", kSymbolFile);
    form->Projects().LoadProject("demo", 'A', false);
    QCOMPARE(Model(TreeUnit)->rowCount(), 0);  // the program's page is active

    ActivatePage("uart");
    QCOMPARE(form->Symbols().SysPageControl->currentIndex(), int(TreeUnit));
    QCOMPARE(form->Slot().Symbols->UnitIndex, 1);
    QCOMPARE(Texts(Model(TreeUnit), {}),
             (QStringList{"constants export", "types     export", "variables export", "functions export", "constants",
                          "types", "variables", "functions"}));
    QCOMPARE(Texts(Model(TreeUnit), Category(NodeUnitConstX, TreeUnit)), QStringList{"BaudDiv : Word=$0033"});
    QCOMPARE(Texts(Model(TreeUnit), Category(NodeUnitFuncsX, TreeUnit)), QStringList{"UartInit <REMOVED>"});
    QCOMPARE(Texts(Model(TreeUnit), Category(NodeUnitVars, TreeUnit)), QStringList{"rxCount : Byte"});
    QCOMPARE(Texts(Model(TreeUnit), Category(NodeUnitFuncs, TreeUnit)), QStringList{"UartIsr <REMOVED>"});
    QVERIFY(View(TreeUnit)->isExpanded(Category(NodeUnitFuncs, TreeUnit)));

    // The program's page: the Project sheet with its functions open, an empty Unit tree.
    View(TreeProject)->collapse(Category(NodeProjFuncs, TreeProject));
    ActivatePage("demo");
    QCOMPARE(Model(TreeUnit)->rowCount(), 0);
    QCOMPARE(form->Symbols().SysPageControl->currentIndex(), int(TreeProject));
    QVERIFY(View(TreeProject)->isExpanded(Category(NodeProjFuncs, TreeProject)));

    // Only ".PAS" pages have a unit: an include page empties the tree and leaves the sheet.
    ActivatePage("uart");
    QVERIFY(form->Pages().OpenAFile(home->File("demo/defs.inc"), false, false));
    QCOMPARE(Model(TreeUnit)->rowCount(), 0);
    QCOMPARE(form->Symbols().SysPageControl->currentIndex(), int(TreeUnit));
  }

  void aDoubleClickJumpsToTheDeclarationOrShowsIt() {
    MakeProject("demo", kSymbolFile);
    form->Projects().LoadProject("demo", 'A', false);
    ActivatePage("uart");
    form->Symbols().SysPageControl->setCurrentIndex(TreeProject);
    QTreeView* tree = View(TreeProject);
    const int pages = form->EditorsPageCtrl()->count();

    // A member jumps to its record's declaration, remembering where the jump started.
    const QModelIndex origin = Identifier(TreeProject, NodeProjVars, "origin");
    tree->expand(origin.parent());
    tree->expand(origin);
    const int startLine = form->CurEditor()->CaretLine();
    const QModelIndex member = Child(Model(TreeProject), origin, "Y");
    DoubleClick(tree, member);
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join("|")));
    TSyntMemo* editor = form->CurEditor();
    QVERIFY(editor->FileName().endsWith("demo.pas"));
    QCOMPARE(editor->CaretLine(), 25);
    QCOMPARE(form->Symbols().JumpLine, 25);
    const TJumpHistory& jumps = form->Slot().Jumps;
    QCOMPARE(jumps.JumpIdx, 1);
    QVERIFY(jumps.JmpArr[0].fn.endsWith("uart.pas"));
    QCOMPARE(jumps.JmpArr[0].Mark.Line(), startLine);
    QVERIFY(form->Commands()[CommandId::JumpBackBtn]->isEnabled());

    // A system identifier shows its declaration and opens nothing.
    form->Symbols().SysPageControl->setCurrentIndex(TreeSystem);
    QTreeView* system = View(TreeSystem);
    const QModelIndex delay = Identifier(TreeSystem, NodeSysFuncs, "SysDelay");
    system->expand(delay.parent());
    QString shown;
    testing::OnModal<TParamDlg>([&](TParamDlg* dialog) {
      shown = dialog->windowTitle() + ":" + dialog->Memo->toPlainText();
      dialog->close();
    });
    DoubleClick(system, delay);
    QCOMPARE(shown, QStringLiteral("Declarations:Export from Unit: SYSTEM\n\n  procedure SysDelay(ms: word)"));
    QCOMPARE(form->EditorsPageCtrl()->count(), pages);
    QCOMPARE(form->Slot().Jumps.JumpIdx, 1);
    QCOMPARE(form->Symbols().JumpLine, -1);

    // One that has no description only beeps.
    const QModelIndex limit = Identifier(TreeSystem, NodeSysConst, "SYSLIM");
    system->expand(limit.parent());
    const auto dialogShown = std::make_shared<bool>(false);
    QTimer::singleShot(0, [dialogShown] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        *dialogShown = true;
        modal->close();
      }
    });
    system->setCurrentIndex(limit);
    form->Symbols().TreeDblClick(system);
    QTest::qWait(20);
    QVERIFY(!*dialogShown);
    QCOMPARE(form->EditorsPageCtrl()->count(), pages);
  }

  void anIdentifierDroppedIntoTheEditorLandsUnderTheMouse() {
    MakeProject("demo", kSymbolFile);
    form->Projects().LoadProject("demo", 'A', false);
    TSyntMemo* editor = form->CurEditor();
    editor->setText("begin\n  x := 1;\nend.\n");
    const auto send = [&](int line, int x, const QByteArray& type) {
      const long start = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
      const int y = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, start)) + 2;
      QMimeData mime;
      mime.setData(QString::fromLatin1(type), "LIMIT");
      QDragEnterEvent enter(QPoint(x, y), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(editor->viewport(), &enter);
      QDropEvent drop(QPointF(x, y), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(editor->viewport(), &drop);
      return drop.isAccepted();
    };
    const auto xOf = [&](int line, int column) {
      const long start = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
      return static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, start + column));
    };
    const int blank = static_cast<int>(
        editor->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, QsciScintillaBase::STYLE_DEFAULT, " "));

    // Beyond the end of the line: padded with blanks up to the column under the mouse.
    QVERIFY(send(0, xOf(0, 5) + 3 * blank + 1, kIdentifierMimeType));
    QCOMPARE(editor->text(0), QStringLiteral("begin   LIMIT\n"));
    // Inside the line: inserted at the column under the mouse.
    QVERIFY(send(1, xOf(1, 2) + 1, kIdentifierMimeType));
    QCOMPARE(editor->text(1), QStringLiteral("  LIMITx := 1;\n"));
    QVERIFY(editor->isModified());
    // Over the margins there is no column.
    QVERIFY(!send(2, 2, kIdentifierMimeType));
    QCOMPARE(editor->text(2), QStringLiteral("end.\n"));

    // A drag mostly enters over the gutter: the editor must take it there, or it would see
    // none of the moves that follow; a read-only editor takes none.
    const auto entered = [&] {
      QMimeData mime;
      mime.setData(QString::fromLatin1(kIdentifierMimeType), "LIMIT");
      QDragEnterEvent enter(QPoint(2, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(editor->viewport(), &enter);
      return enter.isAccepted();
    };
    QVERIFY(entered());
    editor->setReadOnly(true);
    QVERIFY(!entered());
    editor->setReadOnly(false);

    // The tree hands out the node's name under that type; category nodes are not dragged.
    TSymbolTreeModel* project = Model(TreeProject);
    const QModelIndex grid = Child(project, Identifier(TreeProject, NodeProjVars, "grid"), "grid[");
    std::unique_ptr<QMimeData> dragged(project->mimeData({grid}));
    QCOMPARE(dragged->data(QString::fromLatin1(kIdentifierMimeType)), QByteArray("grid[0..9, 0..3]"));
    QVERIFY(!(project->flags(Category(NodeProjVars, TreeProject)) & Qt::ItemIsDragEnabled));
  }

  void aHostileRecordNeitherLoopsNorExplodes() {
    TSymbolTreeModel tree(TreeProject, form->Slot().Symbols);
    TSymbolArena& arena = tree.Arena();
    TTreeNode* category = tree.AddCategory("variables");

    // A record that holds itself as its members, and more members than a record may have.
    const pSymbDef loop = arena.NewSymbol();
    loop->vName = "Loop";
    loop->vVarType = dtRecord;
    loop->vTypDesc = tdVar;
    loop->vSubDef = arena.NewSubDef();
    loop->vSubDef->push_back(arena.NewSymbol());
    for (int i = 0; i < 300; ++i) loop->vSubDef->push_back(loop);
    // A pipe that claims two billion elements.
    const pSymbDef pipe = arena.NewSymbol();
    pipe->vName = "Flood";
    pipe->vVarType = dtPipe;
    pipe->vSubType = dtByte;
    pipe->vBytes = 1;
    pipe->vTypDesc = tdVar;
    pipe->vPipeCnt = 2'000'000'000;

    QElapsedTimer clock;
    clock.start();
    TTreeNode* node = AddSymbolNode(tree, loop, category, 0);
    int depth = 0;
    while (tree.hasChildren(tree.IndexOf(node))) {
      tree.MakeChildren(node);
      QCOMPARE(node->children.size(), std::size_t(kMaxRecordMembers));
      node = node->children.front();
      ++depth;
    }
    QCOMPARE(node->depth, TSymbolTreeModel::kMaxDepth);
    QVERIFY(depth < TSymbolTreeModel::kMaxDepth);
    TTreeNode* flood = AddSymbolNode(tree, pipe, category, 0);
    tree.MakeChildren(flood);
    QCOMPARE(flood->children.size(), std::size_t(kMaxPipeElements));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
  }

  void aFullJumpHistoryDropsItsOldestRecord() {
    TJumpHistory history;
    for (int i = 0; i <= TJumpHistory::kSize; ++i) {
      TJmpRec record;
      record.fn = QString::number(i);
      history.Store(record);
    }
    QCOMPARE(history.JumpIdx, TJumpHistory::kSize);
    QCOMPARE(history.JmpArr.front().fn, QStringLiteral("1"));
    QCOMPARE(history.JmpArr.back().fn, QString::number(TJumpHistory::kSize));
  }
};

int main(int argc, char** argv) {
  TZarvoApplication app(argc, argv);
  SymbolTreesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "SymbolTreesTest.moc"
