#pragma once
// The running editor options: fields of the main window, read once at start from the
// sections "Editor" and "Diverse" of the IDE configuration file and written back at exit.
#include <cstdint>
#include <string>

#include "core/settings/IniEditor.h"
#include "core/settings/SystemColours.h"

namespace zarvo {

struct TEditorOptions {
  int32_t TabSize = 8;
  int32_t RightEdge = 80;
  TColor RightEdgeColor = 0x000000;
  bool AutoSave = true;
  int32_t SaveMinutes = 5;
  bool SaveBefore = true;
  bool AutoIndent = true;
  bool SmartTabs = true;
  bool AlwaysProtect = true;
  bool CreateBackup = true;
  bool AutoVersion = false;
  bool SaveConfirm = false;
  std::string BackupExtens = ".bak";
  int32_t FontSize = 10;
  std::string FontName = "Courier New";
  int32_t FontStyle = 0;         // bit 0 bold, 1 italic, 2 underline, 3 strike-out
  uint32_t EditorOpt = 5646277;  // 0x5627C5
  int32_t NumberingStyle = 1;
  bool LineNumbersVisible = true;
  TColor ErrLineColor = 0x00FFFF;
  TColor TextColor = 0x000000;
  TColor TextBack = 0xFFFFFF;
  TColor HighLightCol = 0xFFFFFF;
  TColor HighLightBack = 0x800000;
  TColor ErrorColor = 0x0000FF;
  TColor CmtColor = 0x800000;
  bool CmtItalic = true;
  TColor StringColor = 0xFF0000;
  TColor NumberColor = 0x800000;
  TColor ReadOnlyColor = 0xF0CAA6;
  TColor WrProtColor = 0xC0C0C0;
  int32_t IdentLength = 16;
  bool CaseFormat = true;
  bool AutoProtect = false;
  bool AutoComplete = true;
  int32_t TabPosition = 0;
  bool CodeFolding = true;
  // "Diverse"
  bool MsgBeep = true;
  bool SysHints = true;
  bool ShowHints = true;
};

// Reads every option with its key and default ("Editor" and "Diverse").
TEditorOptions ReadEditorOptions(const TIniEditor& ini);
// Writes the "Editor" section's options.
void WriteEditorOptions(TIniEditor& ini, const TEditorOptions& options);

}  // namespace zarvo
