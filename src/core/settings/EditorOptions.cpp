/*
 * Reads and writes the editor options through four key tables of pointers to members, one per
 * value kind, walked the same way on both sides. The few keys outside the tables are handled one
 * by one after them. Every read falls back to the field's value in a fresh TEditorOptions, so a
 * missing key leaves that default.
 */
#include "core/settings/EditorOptions.h"

namespace zarvo {
namespace {

constexpr const char* kEditor = "Editor";
constexpr const char* kDiverse = "Diverse";

// One row per option stored in "Editor": the key and where the value lives. Reading and
// writing walk the same table, so a key can never be read under one name and written
// under another by accident (only "FontSize" is deliberately written as "Fontsize").
struct IntOption {
  const char* key;
  // Pointer to the TEditorOptions member the key fills, so one loop serves every row of a table.
  int32_t TEditorOptions::*field;
};
struct ColorOption {
  const char* key;
  TColor TEditorOptions::*field;
};
struct BoolOption {
  const char* key;
  bool TEditorOptions::*field;
};
struct TextOption {
  const char* key;
  std::string TEditorOptions::*field;
};

// Key names need not match field names: "IdentLen" fills IdentLength, as "BackUp" fills
// CreateBackup and "Folding" fills CodeFolding.
constexpr IntOption kIntOptions[] = {
    {"TabSize", &TEditorOptions::TabSize},
    {"RightEdge", &TEditorOptions::RightEdge},
    {"SaveMinutes", &TEditorOptions::SaveMinutes},
    {"FontStyle", &TEditorOptions::FontStyle},
    {"NumberingStyle", &TEditorOptions::NumberingStyle},
    {"IdentLen", &TEditorOptions::IdentLength},
    {"TabPosition", &TEditorOptions::TabPosition},
};

constexpr ColorOption kColorOptions[] = {
    {"RightEdgeColor", &TEditorOptions::RightEdgeColor}, {"ErrLineColor", &TEditorOptions::ErrLineColor},
    {"TextColor", &TEditorOptions::TextColor},           {"TextBack", &TEditorOptions::TextBack},
    {"HighLightCol", &TEditorOptions::HighLightCol},     {"HighLightBack", &TEditorOptions::HighLightBack},
    {"ErrorColor", &TEditorOptions::ErrorColor},         {"CmtColor", &TEditorOptions::CmtColor},
    {"StringColor", &TEditorOptions::StringColor},       {"NumberColor", &TEditorOptions::NumberColor},
    {"ReadOnlyColor", &TEditorOptions::ReadOnlyColor},   {"WrProtColor", &TEditorOptions::WrProtColor},
};

constexpr BoolOption kBoolOptions[] = {
    {"AutoSave", &TEditorOptions::AutoSave},
    {"SaveBefore", &TEditorOptions::SaveBefore},
    {"AutoIndent", &TEditorOptions::AutoIndent},
    {"SmartTabs", &TEditorOptions::SmartTabs},
    {"AlwaysProtect", &TEditorOptions::AlwaysProtect},
    {"BackUp", &TEditorOptions::CreateBackup},
    {"AutoVersion", &TEditorOptions::AutoVersion},
    {"SaveConfirm", &TEditorOptions::SaveConfirm},
    {"LineNumbersVisible", &TEditorOptions::LineNumbersVisible},
    {"CmtItalic", &TEditorOptions::CmtItalic},
    {"CaseFormat", &TEditorOptions::CaseFormat},
    {"AutoProtect", &TEditorOptions::AutoProtect},
    {"AutoComplete", &TEditorOptions::AutoComplete},
    {"Folding", &TEditorOptions::CodeFolding},
};

constexpr TextOption kTextOptions[] = {
    {"BackUpExt", &TEditorOptions::BackupExtens},
    {"FontName", &TEditorOptions::FontName},
};

}  // namespace

TEditorOptions ReadEditorOptions(const TIniEditor& ini) {
  TEditorOptions o;
  for (const auto& [key, field] : kIntOptions) o.*field = ini.ReadInt(kEditor, key, o.*field);
  for (const auto& [key, field] : kColorOptions)
    o.*field = static_cast<TColor>(ini.ReadInt(kEditor, key, static_cast<int32_t>(o.*field)));
  for (const auto& [key, field] : kBoolOptions) o.*field = ini.ReadBool(kEditor, key, o.*field);
  for (const auto& [key, field] : kTextOptions) o.*field = ini.ReadStr(kEditor, key, o.*field);
  // Kept outside the tables because its key differs between reading and writing.
  o.FontSize = ini.ReadInt(kEditor, "FontSize", o.FontSize);
  o.EditorOpt = static_cast<uint32_t>(ini.ReadInt(kEditor, "EditorOpt", static_cast<int32_t>(o.EditorOpt)));
  // The "Diverse" values are read here only; WriteEditorOptions writes none of them.
  o.MsgBeep = ini.ReadBool(kDiverse, "MsgBeep", o.MsgBeep);
  o.SysHints = ini.ReadBool(kDiverse, "SysHints", o.SysHints);
  o.ShowHints = ini.ReadBool(kDiverse, "ShowHints", o.ShowHints);
  return o;
}

void WriteEditorOptions(TIniEditor& ini, const TEditorOptions& o) {
  // Writes in table order, then the two keys outside the tables.
  for (const auto& [key, field] : kIntOptions) ini.WriteInt(kEditor, key, o.*field);
  for (const auto& [key, field] : kColorOptions) ini.WriteInt(kEditor, key, static_cast<int32_t>(o.*field));
  for (const auto& [key, field] : kBoolOptions) ini.WriteBool(kEditor, key, o.*field);
  for (const auto& [key, field] : kTextOptions) ini.WriteStr(kEditor, key, o.*field);
  ini.WriteInt(kEditor, "Fontsize", o.FontSize);
  // The cast keeps every bit, so a set with bit 31 on shows in the file as a negative number and
  // reads back whole.
  ini.WriteInt(kEditor, "EditorOpt", static_cast<int32_t>(o.EditorOpt));
}

}  // namespace zarvo
