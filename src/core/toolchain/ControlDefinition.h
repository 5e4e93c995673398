#pragma once
// The control: the definition of the external toolchain in the control file "VOZeza.Ctrl"
// (program folder). It names each tool role's command text and wait flag, the error file
// and its line grammar, the language, the help file, template, wizard and manuals.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "core/settings/IdeConfiguration.h"
#include "core/settings/IniEditor.h"

namespace zarvo {

// The tool roles, in their fixed order; a chain digit d stands for the role d - 1.
enum class TTools : uint8_t {
  Make,
  Compiler,
  MakeOpt,
  PostProc,
  Simulator,
  Debugger,
  Assemble,
  OptimiserF,
  Optimiser,
  RomSim
};
inline constexpr std::size_t kToolCount = 10;

struct TToolRole {
  TTools tool;
  const char* Tname;       // label in the launcher's messages
  const char* key;         // entry in "Controls"
  const char* rowCaption;  // row of the administration dialog
  const char* waitKey;     // entry in "Waits"; nullptr when the flag is fixed
  bool waits;              // the fixed flag, or the default of waitKey
};

// The ten roles in enumeration order.
std::span<const TToolRole> ToolRoles();
const TToolRole& RoleOf(TTools tool);
// The role a chain digit "1".."9" names; nothing for any other character (RomSim has none).
std::optional<TTools> ToolOfChainDigit(char digit);

struct ToolRec {
  std::string name;   // command text; empty: not configured, its button disabled
  std::string Tname;  // label from the role table
  bool doWait = false;
};
using TToolTable = std::array<ToolRec, kToolCount>;

inline ToolRec& ToolOf(TToolTable& tools, TTools tool) { return tools[static_cast<std::size_t>(tool)]; }
inline const ToolRec& ToolOf(const TToolTable& tools, TTools tool) { return tools[static_cast<std::size_t>(tool)]; }

inline constexpr const char* kControlsSection = "Controls";
// The control file's "Diverse" section shares kDiverse with the IDE configuration.
inline constexpr const char* kWaitsSection = "Waits";
inline constexpr const char* kDelimitersSection = "Delimiters";
// "|2|8|7": compile, fast-optimise, assemble.
inline constexpr const char* kDefaultPostProc = "|2|8|7";
inline constexpr const char* kDefaultDisAsm = "..\\Brisko\\Optimiser\\QuillonOptimiser.exe %Proj -s";
// The comment delimiters default to the character with code 20.
inline constexpr const char* kNoCommentDelimiter = "\x14";

// The control file of the program folder: "VOZeza" + ".Ctrl".
std::string ControlFileName(const std::string& homePath);

// The error-line grammar: texts around the line number and around the message text.
struct TErrorDelimiters {
  std::string TLeftDelim = "# :";
  std::string NLeftDelim = "*";
  std::string TRightDelim;
  std::string NRightDelim = "#";
};

// Left and right delimiters of two comment kinds, one character each; stored, never applied.
struct TCommentDelimiters {
  std::string TComDel1L = kNoCommentDelimiter;
  std::string TComDel1R = kNoCommentDelimiter;
  std::string TComDel2L = kNoCommentDelimiter;
  std::string TComDel2R = kNoCommentDelimiter;
};

// Everything the main window takes from the control at start-up.
struct TControlValues {
  TToolTable Tools;
  std::string FErrorFile;  // error file pattern, copied into every project slot
  std::string Template;    // unit template, absolute
  std::string AppWizzard;  // command text of the application wizard, absolute
  bool DOSpaths = false;
  std::string AppHelpFile;
  std::string AppCHMfile;
  bool CHMhelp = false;
  std::string Language;  // for example "VOZeza.pas"
  TErrorDelimiters errorDelimiters;
  TCommentDelimiters commentDelimiters;
  std::map<std::string, std::string> DOCs;  // "DOCs" key (DocuTrabo, ...) -> path
};

// The start-up reading: every key with its default; a leading "{$i}" marker is dropped and a
// relative command made absolute against the program folder, except chains ("|...") and
// quoted commands.
TControlValues ReadControl(const TIniEditor& controlIni, const std::string& homePath);

// The administration dialog's rows 0..15: the ten tool keys, then Language, ErrorFile,
// HelpFile, Template, AppWiz and DOSpath.
inline constexpr std::size_t kControlRowCount = 16;
using TControlRows = std::array<std::string, kControlRowCount>;
enum TControlRow : std::size_t { crLanguage = 10, crErrorFile, crHelpFile, crTemplate, crAppWiz, crDOSpath };

// What the administration dialog edits.
struct TControlDialogValues {
  TControlRows rows;
  std::string MaskString;  // "FileMasks": Desc1|Mask1|...|Desc5|Mask5
  bool SimWait = true;
  bool DebugWait = true;
  bool RomSimWait = true;
  TErrorDelimiters errorDelimiters{"", "", "", ""};  // no defaults in the dialog
  TCommentDelimiters commentDelimiters;
};

// The dialog's reading: each row normalised by its own key's rule; "PostProc" and "DisAsm"
// have no default here.
TControlDialogValues ReadControlRows(const TIniEditor& controlIni, const std::string& homePath);

// Writes the dialog's values in the file's key order, every row relative to the program
// folder (a path below it loses that prefix, any other text stays as it is).
void SaveControl(TIniEditor& controlIni, const std::string& homePath, const TControlDialogValues& values);

}  // namespace zarvo
