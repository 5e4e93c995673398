#pragma once
// What the symbol file reader needs from the window system, implemented by the ui for
// the current project slot: the project's names, the symbol trees, the project function
// list, the message box and the state of the main window.
#include <string>

#include "core/symbols/SymbolRecords.h"

namespace zarvo {

class TIniEditor;

// The one button of a reader's error box.
enum class TSymbolButton { Ok, Ignore, Abort };

class TSymbolLoadHost {
 public:
  virtual ~TSymbolLoadHost() = default;

  // The project's main source file ("/" or "\" separators), its name and project file
  // (nullptr when the slot has none).
  virtual std::string MainFile() const = 0;
  virtual std::string ProjName() const = 0;
  virtual const TIniEditor* ProjectIni() const = 0;

  // Clears the slot's four trees and creates their fixed nodes; the reader frees the
  // tables right after, so no node may point at a record any more.
  virtual void ResetSymbolTrees() = 0;
  // Shows an identifier under the category node its vTypDesc chooses.
  virtual void AddToSystemTree(pSymbDef record) = 0;
  virtual void AddToProjectTree(pSymbDef record) = 0;

  // Appends a UNIT line, "MAIN" or a routine declaration to the slot's UserList.
  virtual void AddProjectFunc(const std::string& text) = 0;

  // The "message beeps" option, the beep itself, and whether the main window is in the
  // middle of being shown or visible: boxes are held back while it is being shown.
  virtual bool MsgBeep() const = 0;
  virtual void Beep() = 0;
  virtual bool MainFormShowing() const = 0;
  virtual bool MainFormVisible() const = 0;

  // A modal error box; pieces of the text are joined by "\r".
  virtual void ShowSymbolError(const std::string& text, TSymbolButton button) = 0;
};

}  // namespace zarvo
