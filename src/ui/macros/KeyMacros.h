#pragma once
// TKeyMacros: the keyboard macros of the language in use. It keeps the macro dialog,
// refills it from the language's macro file whenever a project has been loaded, opens it
// from the IDE menu, and types a macro's text into the editor whose page has the focus
// when the macro's key combination is pressed there.
#include <QObject>

#include "ui/workspace/Workspace.h"

namespace zarvo {

class TMacroEdit;
class TSyntMemo;

class TKeyMacros : public QObject {
  Q_OBJECT

 public:
  explicit TKeyMacros(const TWorkspace& work);

  TMacroEdit& Dialog() { return *FDialog; }

  // The table from the macro file of the configured language; an empty table without one.
  void LoadAll();
  // The IDE menu's entry: shows the dialog for the configured language.
  void MacroItemClick();
  // The menu entry is there only while a language is configured.
  void EnableCommands();
  // Replaces the editor's selection with the macro of the key, if there is one.
  bool PlayMacro(TSyntMemo& editor, QKeyCombination key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString Language() const;

  TWorkspace FWork;
  TMacroEdit* FDialog;
};

}  // namespace zarvo
