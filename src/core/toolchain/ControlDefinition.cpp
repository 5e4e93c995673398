/*
 * Reads and writes the control file that defines the external toolchain, in two separate views.
 * ReadControl builds the start-up values: each role of kRoles yields a tool record with a
 * normalised command, and the error file, help files, manuals, language and delimiters are added.
 * ReadControlRows fills the administration dialog's sixteen rows, each normalised by the rule
 * kRowKeys gives it. SaveControl writes those rows back, made relative to the program folder, in
 * kRowWriteOrder and as one batch. kRoles must stay in TTools order and kRowKeys in row order,
 * because both are indexed by those numbers.
 */
#include "core/toolchain/ControlDefinition.h"

#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/toolchain/Documents.h"
#include "core/toolchain/HelpFile.h"

namespace zarvo {
namespace {

// One entry per TTools value, in enumeration order, so RoleOf and ToolOf can index by the enum
// value. Only Simulator, Debugger and RomSim have a wait key; the others use the fixed flag, which
// is false only for OptimiserF.
constexpr TToolRole kRoles[kToolCount] = {
    {TTools::Make, "Make", "Make", "1 Make", nullptr, true},
    {TTools::Compiler, "Compiler", "Compiler", "2 Compiler", nullptr, true},
    {TTools::MakeOpt, "MakeOpt", "MakeOpt", "3 MakeOpt", nullptr, true},
    {TTools::PostProc, "PostProc", "PostProc", "4 MakeOptF", nullptr, true},
    {TTools::Simulator, "Simulator", "Simulator", "5 Simulator", "SimulatorW", true},
    {TTools::Debugger, "Debugger", "Debugger", "6 Debug", "DebugW", true},
    {TTools::Assemble, "Assembler", "Assembler", "7 Asm", nullptr, true},
    {TTools::OptimiserF, "OptimiserF", "DisAsm", "8 OptimiserF", nullptr, false},
    {TTools::Optimiser, "Optimiser", "Optimiser", "9 Optimiser", nullptr, true},
    {TTools::RomSim, "RomSim", "RomSim", "10 Prom", "RomSimW", true},
};

// How the dialog normalises a row's text.
enum class TRowRule {
  Marker,        // made absolute only when it starts with "{$i}"
  MarkerOrDots,  // ... or when it starts with ".."
  Always,        // marker dropped, then always made absolute
  Language,      // absolute unless empty or quoted
  Unchanged,
};

// Where a dialog row lives in the control file, and how its text is normalised on reading.
struct TRowKey {
  const char* section;
  const char* key;
  TRowRule rule;
};

// Indexed by dialog row, so the entries from 10 to 15 must match the TControlRow values. Language
// is the only row outside the Controls section, and ErrorFile and DOSpath are read as they stand.
constexpr TRowKey kRowKeys[kControlRowCount] = {
    {kControlsSection, "Make", TRowRule::Marker},
    {kControlsSection, "Compiler", TRowRule::MarkerOrDots},
    {kControlsSection, "MakeOpt", TRowRule::MarkerOrDots},
    {kControlsSection, "PostProc", TRowRule::MarkerOrDots},
    {kControlsSection, "Simulator", TRowRule::MarkerOrDots},
    {kControlsSection, "Debugger", TRowRule::MarkerOrDots},
    {kControlsSection, "Assembler", TRowRule::MarkerOrDots},
    {kControlsSection, "DisAsm", TRowRule::MarkerOrDots},
    {kControlsSection, "Optimiser", TRowRule::Always},
    {kControlsSection, "RomSim", TRowRule::Always},
    {kDiverse, "Language", TRowRule::Language},
    {kControlsSection, "ErrorFile", TRowRule::Unchanged},
    {kControlsSection, "HelpFile", TRowRule::MarkerOrDots},
    {kControlsSection, "Template", TRowRule::MarkerOrDots},
    {kControlsSection, "AppWiz", TRowRule::MarkerOrDots},
    {kControlsSection, "DOSpath", TRowRule::Unchanged},
};

// The file keeps the Language row behind the other "Controls" rows.
constexpr std::size_t kRowWriteOrder[kControlRowCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 10};

// True whenever WithoutProgramFolderMarker would remove something, because it compares the text
// with its stripped form.
bool HasMarker(const std::string& text) { return WithoutProgramFolderMarker(text) != text; }

// A command text as the main window keeps it. Only a marker at the very start counts: the
// marker means "relative to the program folder" there and nowhere else, and cutting four
// characters off a text that holds it further on would maim the command.
std::string NormalisedCommand(const std::string& text, const std::string& homePath) {
  const std::string rest = WithoutProgramFolderMarker(text);
  // Chains such as "|2|8|7" and quoted commands lose the marker but are otherwise kept; an empty
  // text stays empty.
  if (rest.empty() || rest[0] == '|' || rest[0] == '"') return rest;
  return ResolveHomeRelative(rest, homePath);
}

// Used only by ReadControlRows. The rules differ only in when ResolveHomeRelative is applied:
// under MarkerOrDots "..\Tools\x.exe" is resolved while "x.exe" is kept, and under Language a
// quoted text is kept.
std::string RowText(const std::string& text, TRowRule rule, const std::string& homePath) {
  switch (rule) {
    case TRowRule::Marker: return HasMarker(text) ? ResolveHomeRelative(text, homePath) : text;
    case TRowRule::MarkerOrDots:
      return HasMarker(text) || text.starts_with("..") ? ResolveHomeRelative(text, homePath) : text;
    case TRowRule::Always: return ResolveHomeRelative(text, homePath);
    case TRowRule::Language: return text.empty() || text[0] == '"' ? text : ResolveHomeRelative(text, homePath);
    case TRowRule::Unchanged: break;
  }
  return text;
}

// Path characters match as the platform's file names do.
bool SameCharacter(char a, char b) {
  // Any two separators match, so a "/" in a stored path matches a "\" in the program folder.
  if (IsSeparator(a) && IsSeparator(b)) return true;
#ifdef _WIN32
  // Only ASCII letters are folded; any other byte, including those of UTF-8 sequences, must match
  // exactly.
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return upper(a) == upper(b);
#else
  return a == b;
#endif
}

// The platform's relative form against the program folder: a path below it loses that
// prefix (either separator matches), any other text stays as it is.
std::string RelativeToHome(const std::string& path, const std::string& homePath) {
  // The trailing separator stops "C:\Prog" from matching "C:\Program\x". Example on Windows: home
  // "C:\Prog" and path "c:/prog/bin/cc.exe" give "bin/cc.exe", while "D:\x.exe" comes back
  // unchanged.
  const std::string home = WithTrailingSeparator(homePath);
  // An empty program folder or a shorter path leaves the text as it is; this also keeps the
  // character loop inside path.
  if (home.empty() || path.size() < home.size()) return path;
  for (std::size_t i = 0; i < home.size(); ++i)
    if (!SameCharacter(path[i], home[i])) return path;
  return path.substr(home.size());
}

// The caller's defaults decide what a missing key gives. ReadControl passes the struct's defaults
// ("# :", "*", "", "#"), and the dialog passes four empty texts.
TErrorDelimiters ReadDelimiters(const TIniEditor& ini, const TErrorDelimiters& defaults) {
  TErrorDelimiters out;
  out.TLeftDelim = ini.ReadStr(kDelimitersSection, "TLeftDelim", defaults.TLeftDelim);
  out.TRightDelim = ini.ReadStr(kDelimitersSection, "TRightDelim", defaults.TRightDelim);
  out.NLeftDelim = ini.ReadStr(kDelimitersSection, "NLeftDelim", defaults.NLeftDelim);
  out.NRightDelim = ini.ReadStr(kDelimitersSection, "NRightDelim", defaults.NRightDelim);
  return out;
}

// In both readings, a missing key falls back to kNoCommentDelimiter.
TCommentDelimiters ReadCommentDelimiters(const TIniEditor& ini) {
  TCommentDelimiters d;
  d.TComDel1R = ini.ReadChar(kDelimitersSection, "TComDel1R", kNoCommentDelimiter);
  d.TComDel2R = ini.ReadChar(kDelimitersSection, "TComDel2R", kNoCommentDelimiter);
  d.TComDel1L = ini.ReadChar(kDelimitersSection, "TComDel1L", kNoCommentDelimiter);
  d.TComDel2L = ini.ReadChar(kDelimitersSection, "TComDel2L", kNoCommentDelimiter);
  return d;
}

}  // namespace

std::span<const TToolRole> ToolRoles() { return kRoles; }

// There is no range check: tool must be one of the ten enumerators.
const TToolRole& RoleOf(TTools tool) { return kRoles[static_cast<std::size_t>(tool)]; }

// Maps '1' to Make and '9' to Optimiser. '0', letters and '\0' give nothing, so RomSim, the tenth
// role, cannot be named in a chain.
std::optional<TTools> ToolOfChainDigit(char digit) {
  if (digit < '1' || digit > '9') return std::nullopt;
  return static_cast<TTools>(digit - '1');
}

// homePath is joined without a separator, so it must already end with one.
std::string ControlFileName(const std::string& homePath) { return homePath + "VOZeza" + ".Ctrl"; }

TControlValues ReadControl(const TIniEditor& controlIni, const std::string& homePath) {
  TControlValues values;
  for (const TToolRole& role : kRoles) {
    std::string fallback;
    // Only these two roles have a fallback; any other missing command reads as empty, which leaves
    // that tool unconfigured.
    if (role.tool == TTools::PostProc) fallback = kDefaultPostProc;
    if (role.tool == TTools::OptimiserF) fallback = kDefaultDisAsm;
    ToolRec& tool = ToolOf(values.Tools, role.tool);
    tool.name = NormalisedCommand(controlIni.ReadStr(kControlsSection, role.key, fallback), homePath);
    tool.Tname = role.Tname;
    // A role without a wait key always gets its fixed flag, whatever the file holds.
    tool.doWait = role.waitKey ? controlIni.ReadBool(kWaitsSection, role.waitKey, role.waits) : role.waits;
  }
  // The error file pattern is taken verbatim, unlike the template and the wizard.
  values.FErrorFile = controlIni.ReadStr(kControlsSection, "ErrorFile", "");
  values.Template = ResolveHomeRelative(controlIni.ReadStr(kControlsSection, "Template", ""), homePath);
  // The wizard is a command text: quoted, it keeps its quotes instead of gaining a folder.
  values.AppWizzard = NormalisedCommand(controlIni.ReadStr(kControlsSection, "AppWiz", ""), homePath);
  // "true" in any letter case enables it; "1", "yes" or a missing key give false.
  values.DOSpaths = UpperCaseAscii(controlIni.ReadStr(kControlsSection, "DOSpath", "false")) == "TRUE";
  // The help file's marker and folder handling is left to ResolveHelpFiles.
  const THelpFiles help = ResolveHelpFiles(homePath, controlIni.ReadStr(kControlsSection, "HelpFile", ""));
  values.AppHelpFile = help.AppHelpFile;
  values.AppCHMfile = help.AppCHMfile;
  values.CHMhelp = help.CHMhelp;
  // A document without a DOCs entry gets its default path beside the program folder.
  for (const TDocument& document : Documents())
    values.DOCs[document.key] = controlIni.ReadStr(kDocsSection, document.key, DefaultDocumentPath(homePath, document));
  // Read raw here; only the dialog's reading applies the Language rule to it.
  values.Language = controlIni.ReadStr(kDiverse, "Language", "");
  values.errorDelimiters = ReadDelimiters(controlIni, TErrorDelimiters{});
  values.commentDelimiters = ReadCommentDelimiters(controlIni);
  return values;
}

TControlDialogValues ReadControlRows(const TIniEditor& controlIni, const std::string& homePath) {
  TControlDialogValues values;
  for (std::size_t row = 0; row < kControlRowCount; ++row) {
    const TRowKey& key = kRowKeys[row];
    // DOSpath is the only row with a non-empty default, so a missing key shows "false". The
    // PostProc and DisAsm rows show empty text rather than the start-up fallbacks.
    const std::string text = controlIni.ReadStr(key.section, key.key, row == crDOSpath ? "false" : "");
    values.rows[row] = RowText(text, key.rule, homePath);
  }
  values.MaskString = controlIni.ReadStr(kDiverse, "FileMasks", "");
  // The three wait flags default to true, the same as the waits field of their roles.
  values.SimWait = controlIni.ReadBool(kWaitsSection, "SimulatorW", true);
  values.DebugWait = controlIni.ReadBool(kWaitsSection, "DebugW", true);
  values.RomSimWait = controlIni.ReadBool(kWaitsSection, "RomSimW", true);
  values.errorDelimiters = ReadDelimiters(controlIni, {"", "", "", ""});
  values.commentDelimiters = ReadCommentDelimiters(controlIni);
  return values;
}

void SaveControl(TIniEditor& controlIni, const std::string& homePath, const TControlDialogValues& values) {
  // All writes are collected first and reach the file in the single Apply call at the end.
  TIniBatch batch;
  // Walks kRowWriteOrder, so Language (row 10) is written after DOSpath. Each row passes through
  // RelativeToHome, so a path below the program folder is stored without that prefix.
  for (const std::size_t row : kRowWriteOrder)
    batch.WriteStr(kRowKeys[row].section, kRowKeys[row].key, RelativeToHome(values.rows[row], homePath));
  batch.WriteStr(kDiverse, "FileMasks", values.MaskString);
  batch.WriteBool(kWaitsSection, "SimulatorW", values.SimWait);
  batch.WriteBool(kWaitsSection, "DebugW", values.DebugWait);
  batch.WriteBool(kWaitsSection, "RomSimW", values.RomSimWait);
  const TErrorDelimiters& error = values.errorDelimiters;
  batch.WriteStr(kDelimitersSection, "TLeftDelim", error.TLeftDelim);
  batch.WriteStr(kDelimitersSection, "TRightDelim", error.TRightDelim);
  batch.WriteStr(kDelimitersSection, "NLeftDelim", error.NLeftDelim);
  batch.WriteStr(kDelimitersSection, "NRightDelim", error.NRightDelim);
  const TCommentDelimiters& comment = values.commentDelimiters;
  // Each comment delimiter is cut by Utf8Truncate to a length of one before it is written.
  batch.WriteStr(kDelimitersSection, "TComDel1R", Utf8Truncate(comment.TComDel1R, 1));
  batch.WriteStr(kDelimitersSection, "TComDel2R", Utf8Truncate(comment.TComDel2R, 1));
  batch.WriteStr(kDelimitersSection, "TComDel1L", Utf8Truncate(comment.TComDel1L, 1));
  batch.WriteStr(kDelimitersSection, "TComDel2L", Utf8Truncate(comment.TComDel2L, 1));
  controlIni.Apply(batch);
}

}  // namespace zarvo
