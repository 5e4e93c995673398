#pragma once
// Compiler messages: the error file and the unused-identifier file (".unuv") that the
// compiler leaves behind, one message per line in the control's delimiter grammar, and the
// texts the message boxes show about them.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "core/toolchain/ControlDefinition.h"

namespace zarvo {

// At most this many messages are taken from a file (list buttons and gutter marks 0..9).
inline constexpr int kMaxMessages = 10;

// The error file's name is its pattern expanded by ExtendFName; the unused file is the error
// file with the extension ".unuv".
std::string UnusedFileName(const std::string& errorFile);

enum class TMessageFileState {
  Missing,      // no file (or no regular file): no messages
  NearlyEmpty,  // under 5 bytes: no messages, and no box about them
  Readable,
};

// Reads a message file line by line from its start, and only as far as a check asks: a
// huge file costs no more than a short one. A line keeps at most kMaxLineBytes (the rest is
// passed over), reading ends after kMaxScanBytes, and a line that is not text (it holds NUL
// bytes) reads as an empty line, which no grammar accepts.
class TMessageFileReader {
 public:
  static constexpr std::size_t kMaxLineBytes = 4096;
  static constexpr std::uintmax_t kMaxScanBytes = 4u << 20;

  explicit TMessageFileReader(const std::string& path);
  TMessageFileState State() const { return FState; }
  // The next line as UTF-8, without its line break; nothing at the end of what is read.
  std::optional<std::string> NextLine();

 private:
  std::ifstream FFile;
  TMessageFileState FState = TMessageFileState::Missing;
  std::uintmax_t FScanned = 0;
};

// The per-project switches that let hints and warnings through.
struct TMessageFilters {
  bool ShowUnused = false;   // unused variables and declarations
  bool ShowUnusedP = false;  // unused procedures and functions
  bool ShowWarnings = false;
};

enum class TMessageKind { Hint, Warning, Error };

// One accepted line of a message file.
struct TCompilerMessage {
  std::string fName;   // the text in front of NLeftDelim, trimmed
  int Line = 0;        // 0-based
  int Column = 0;      // 0-based
  std::string ErrStr;  // the message text, leading blank kept
  TMessageKind kind = TMessageKind::Error;
  bool pcu = false;  // about a precompiled unit: listed, never marked in an editor
  bool soft() const { return kind != TMessageKind::Error; }
  // Counted in the project's Warnings: the text holds "Warning:" anywhere.
  bool countsAsWarning() const { return ErrStr.find("Warning:") != std::string::npos; }
};

// The line grammar: file, NLeftDelim, line[,column], NRightDelim, ..., TLeftDelim, message
// [, TRightDelim ...]. Nothing when the line is rejected: neither number delimiter occurs,
// a filter hides it, or it is a hint or warning about a precompiled unit.
std::optional<TCompilerMessage> HandleErrorLine(std::string_view line, const TErrorDelimiters& delimiters,
                                                const TMessageFilters& filters);

// The text of the message's list row: a precompiled unit's messages name its file and line.
std::string ListRowText(const TCompilerMessage& message);

// The box after a check that was given a caption.
enum class TCheckBox {
  None,
  NoErrors,  // information, OK
  Warnings,  // warning, Abort (stops the build) and Ignore
  Errors,    // error, OK
};
struct TCheckReport {
  TCheckBox box = TCheckBox::None;
  std::string text;
};
// lastError and Warnings as the check left them (-1 when none); errorPopUp is the system
// option that asks for the boxes about found messages.
TCheckReport CheckReport(const std::string& caption, int lastError, int warnings, bool showWarnings, bool errorPopUp);

}  // namespace zarvo
