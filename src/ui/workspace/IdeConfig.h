#pragma once
// TIdeConfig: the IDE's configuration as the running program holds it: the program
// folder, the configuration file, the editor options, the lexer library and the switches
// and geometries read from the configuration file at start and written back at exit.
#include <QString>

#include "core/editor/LexerLibrary.h"
#include "core/settings/EditorOptions.h"
#include "core/settings/IdeConfiguration.h"
#include "core/settings/IniEditor.h"

namespace zarvo {

struct TIdeConfig {
  // Folder of the program with a trailing separator; every default file is found from it.
  QString HomePath;
  QString IDEHelpFile;
  QString MainIniFile;
  TIniEditor MainIni;
  TEditorOptions Options;
  TLexerLibrary LexerLibrary;

  int PopupDelay = 2000;
  bool ShowCompile = true;
  bool ShowAssemble = true;
  bool ErrorPopupOption = true;
  int SysPageWidth = kDefaultSysPage;
  int ErrorBoxHeight = kDefaultErrorBox;
  TSearchFormGeometry SearchForm;
  TDialogGeometry NotePadGeometry{};
  TDialogGeometry DevicesGeometry{};

  // The main window is being created and shown for the first time.
  bool isLoading = true;
};

}  // namespace zarvo
