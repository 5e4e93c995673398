#pragma once
// TEditorPages: the editor pages of the project slots: creating, opening, saving and
// closing pages, the check for files changed on disk, the window caption, the status line,
// and the file commands that work on pages.
#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "core/editor/FileKinds.h"
#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/Workspace.h"

class QLabel;
class QMenu;

namespace zarvo {

class TEditorPages : public QObject, public IEditorPages {
  Q_OBJECT

 public:
  // panels are the status bar's Panel2 .. Panel7 at [2..7]; editPopup is the editors' menu.
  TEditorPages(const TWorkspace& work, QMenu* editPopup, const std::array<QLabel*, 10>& panels);

  TSyntMemo* CurEditor() override { return FWork.Slots.Slot().CurEditor; }
  bool HaveEditor() override;
  TSyntMemo* GetEditor(int index) override;
  TMacroValues MacroValues() override;
  bool OpenAFile(const QString& FName, bool create, bool ReadOnly) override;
  bool SaveEditor(TSyntMemo* editor) override;
  void SaveEditorFiles(bool confirm, bool SaveAs) override;
  bool SaveForClose(bool confirm) override;
  void SaveAllProjects(bool confirm) override;
  void RefreshFiles(bool autoReload) override;
  void UpdateButtons() override;
  void UpdateStatusLine() override;
  void PageControlChange() override;
  void SetMainCaption(const QString& projectName, const QString& text) override;
  void ShowMainCaption() override;
  void DropAllPages() override;
  void ApplyOptions() override;

  void SetCurEditor(TSyntMemo* editor);
  TSyntMemo* CreateEditorPage(const QString& FName, bool isNew, int line, bool ReadOnly);
  void FreeEditorPage(TSyntMemo* editor);
  void ApplyEditorLook(TSyntMemo* editor);
  // Highlighting and key bindings for the kind of file the page holds.
  void ApplyFileClass(TSyntMemo* editor);
  bool IsReadOnlyFile(const QString& fileName);
  // A name a page can carry into its project and back; else says why not.
  bool KeepableFileName(const QString& fileName);
  // Every open page of every slot.
  const std::vector<TSyntMemo*>& Editors() const { return FEditorList; }
  // The upper-case extension of the current editor's file.
  const QString& CurExt() const { return FCurExt; }

  // File commands.
  void NewFileClick();
  void OpenClick();
  bool SaveClick();
  bool SaveAsClick();
  void CloseFileClick();
  // The states of the menus' items, just before they show.
  void EnableFileMenu();
  void EnableEditPopup();
  void EnableTabPopup();

 signals:
  // The active page changed (after the caption followed it).
  void PageChanged();
  // The states the commands follow changed; each feature enables its own commands.
  void CommandsChanged();
  // An editor asked for help on a word, or sent a window command (the beautifier's key).
  void HelpRequested();
  void EditorCommand(int command);
  // A project file chosen with File, Open that the user wants loaded as a project.
  void ProjectFileChosen(const QString& file);

 private:
  bool SaveEditorAs(TSyntMemo* editor);
  TSyntMemo* EditorOfSheet(const QWidget* sheet) const;
  // The slot whose tabs hold the page.
  const tProjRec& SlotOf(const TSyntMemo* editor) const;
  void ReadOnlyFileError(const QString& fileName);
  void WriteFailed(const QString& fileName);

  TWorkspace FWork;
  QMenu* FEditPopup;
  std::array<QLabel*, 10> FPanels;
  std::vector<TSyntMemo*> FEditorList;
  QString FCurExt;
  TNoNameSet FNoNameSet;
  bool FClipboardHasText = false;
};

}  // namespace zarvo
