#pragma once
// IEditorPages: what the other features ask of the editor pages of the project slots.
#include <QString>

#include "core/toolchain/ToolCommand.h"

namespace zarvo {

class TSyntMemo;

class IEditorPages {
 public:
  virtual ~IEditorPages() = default;

  // The editor of the current slot's active tab; HaveEditor makes it current first and is
  // false while pages close or none is open.
  virtual TSyntMemo* CurEditor() = 0;
  virtual bool HaveEditor() = 0;
  virtual TSyntMemo* GetEditor(int index) = 0;
  // The current project's values for a tool's command line, with the active page's file.
  virtual TMacroValues MacroValues() = 0;
  // Brings the file's page to the front, opening it when needed; create makes a page for
  // a file that does not exist yet.
  virtual bool OpenAFile(const QString& FName, bool create, bool ReadOnly) = 0;
  // Saves one page; false when it was not saved.
  virtual bool SaveEditor(TSyntMemo* editor) = 0;
  virtual void SaveEditorFiles(bool confirm, bool SaveAs) = 0;
  // Before the current slot's pages close: every modified page is saved, or the user lets
  // its changes go (the question, or "Discard" after a failed save). False: the user chose
  // to keep the pages open.
  virtual bool SaveForClose(bool confirm) = 0;
  virtual void SaveAllProjects(bool confirm) = 0;
  // Pages whose files changed on disk are reloaded (after asking unless autoReload).
  virtual void RefreshFiles(bool autoReload) = 0;
  // Every command's state and the status line follow the current page.
  virtual void UpdateButtons() = 0;
  virtual void UpdateStatusLine() = 0;
  // The active tab changed: caption, Unit tree and commands follow.
  virtual void PageControlChange() = 0;
  virtual void SetMainCaption(const QString& projectName, const QString& text) = 0;
  // The caption for the current slot and the caption of its active tab.
  virtual void ShowMainCaption() = 0;
  // Every page of the current slot closed without saving; nothing is asked.
  virtual void DropAllPages() = 0;
  // Every open page of every slot takes the running editor options (look, font, tabs).
  virtual void ApplyOptions() = 0;
};

}  // namespace zarvo
