#include "core/toolchain/CompilerMessages.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "core/common/NumberText.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/common/TextCodec.h"
#include "core/editor/FileKinds.h"

namespace zarvo {
namespace {
namespace fs = std::filesystem;

// The grammar counts positions from 1, with 0 for "does not occur"; an empty delimiter never
// occurs.
std::size_t Pos(std::string_view what, std::string_view text) {
  if (what.empty()) return 0;
  const auto found = text.find(what);
  return found == std::string_view::npos ? 0 : found + 1;
}

bool Contains(std::string_view text, std::string_view what) { return text.find(what) != std::string_view::npos; }

// The first run of digits, never taking the line's last character.
std::string_view FirstDigits(std::string_view line) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const std::size_t last = line.empty() ? 0 : line.size() - 1;
  std::size_t start = 0;
  while (start < last && !isDigit(line[start])) ++start;
  std::size_t end = start;
  while (end < last && isDigit(line[end])) ++end;
  return line.substr(start, end - start);
}

// A line or column number made 0-based; text that does not convert counts as 1.
int ZeroBased(std::string_view text) {
  const int64_t number = ParseInt32(Trim(text)).value_or(1);
  return static_cast<int>(std::max<int64_t>(number - 1, INT_MIN));
}

// The hint rules: which switch lets an "Information:" about unused names through.
bool HintHidden(std::string_view text, const TMessageFilters& filters) {
  if (!filters.ShowUnused &&
      (Contains(text, " static Var ") || Contains(text, " local Var ") || Contains(text, " Declaration ")))
    return true;
  return !filters.ShowUnusedP &&
         (Contains(text, " Function ") || Contains(text, " Procedure ") || Contains(text, " Procedure/Function "));
}

// A line cut at its byte limit loses a UTF-8 character split by the cut.
void DropCutCharacter(std::string& bytes) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::size_t lead = bytes.size();
  while (lead > 0 && bytes.size() - lead < 4 && (byteAt(lead - 1) & 0xC0) == 0x80) --lead;
  if (lead == 0 || byteAt(lead - 1) < 0xC0) return;
  --lead;
  const std::size_t expected = byteAt(lead) >= 0xF0 ? 4 : byteAt(lead) >= 0xE0 ? 3 : 2;
  if (bytes.size() - lead < expected) bytes.resize(lead);
}

}  // namespace

std::string UnusedFileName(const std::string& errorFile) {
  const std::string name = FileNameOf(errorFile);
  return errorFile.substr(0, errorFile.size() - UpperExtension(name).size()) + ".unuv";
}

TMessageFileReader::TMessageFileReader(const std::string& path) {
  const fs::path native(NativePath(path));
  std::error_code ec;
  // Only a regular file: a pipe or device could be read without end.
  if (!fs::is_regular_file(native, ec)) return;
  const auto size = fs::file_size(native, ec);
  if (ec) return;
  if (size < 5) {
    FState = TMessageFileState::NearlyEmpty;
    return;
  }
  FFile.open(native, std::ios::binary);
  if (FFile) FState = TMessageFileState::Readable;
}

std::optional<std::string> TMessageFileReader::NextLine() {
  if (FState != TMessageFileState::Readable) return std::nullopt;
  std::streambuf& in = *FFile.rdbuf();
  std::string bytes;
  bool any = false;
  while (FScanned < kMaxScanBytes) {
    const int c = in.sbumpc();
    if (c == std::char_traits<char>::eof()) break;
    ++FScanned;
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      if (in.sgetc() == '\n') {
        in.sbumpc();
        ++FScanned;
      }
      break;
    }
    if (bytes.size() < kMaxLineBytes) bytes += static_cast<char>(c);
  }
  if (!any) return std::nullopt;
  if (bytes.find('\0') != std::string::npos) return std::string();
  if (bytes.size() == kMaxLineBytes) DropCutCharacter(bytes);
  // The decoder forgives a character cut short at the end of its data; a whole line ends
  // where its bytes end, so a line break behind them keeps such a byte from passing as UTF-8.
  std::optional<TDecodedText> decoded = DecodeText(bytes + '\n');
  if (!decoded) return std::string();
  if (decoded->text.ends_with('\n')) decoded->text.pop_back();
  return std::move(decoded->text);
}

std::optional<TCompilerMessage> HandleErrorLine(std::string_view line, const TErrorDelimiters& delimiters,
                                                const TMessageFilters& filters) {
  const std::size_t nLeft = Pos(delimiters.NLeftDelim, line);
  const std::size_t nRight = Pos(delimiters.NRightDelim, line);
  if (nLeft == 0 && nRight == 0) return std::nullopt;

  TCompilerMessage message;
  // The numbers stand between the delimiters; without them, the first digits of the line do.
  const std::size_t a = nLeft + delimiters.NLeftDelim.size();
  std::string_view lineText, columnText;
  if (a > 0 && nRight > a) {
    const std::string_view numbers = line.substr(a - 1, nRight - a);
    const auto comma = numbers.find(',');
    lineText = numbers.substr(0, comma);
    if (comma != std::string_view::npos) columnText = numbers.substr(comma + 1);
  } else {
    lineText = FirstDigits(line);
  }
  message.Line = ZeroBased(lineText);
  message.Column = ZeroBased(columnText);

  const std::size_t start = Pos(delimiters.TLeftDelim, line) + delimiters.TLeftDelim.size();
  const std::size_t tRight = Pos(delimiters.TRightDelim, line);
  const std::size_t end = tRight > 0 ? tRight : line.size() + 1;
  message.ErrStr = std::string(start > 0 && end > start ? line.substr(start - 1, end - start) : line);

  if (message.ErrStr.starts_with(" Information: ")) {
    if (HintHidden(message.ErrStr, filters)) return std::nullopt;
    message.kind = TMessageKind::Hint;
  } else if (const auto warning = message.ErrStr.find("Warning:"); warning != std::string::npos && warning > 0) {
    if (!filters.ShowWarnings) return std::nullopt;
    message.kind = TMessageKind::Warning;
  }

  message.fName = std::string(Trim(line.substr(0, nLeft == 0 ? 0 : nLeft - 1)));
  message.pcu = UpperExtension(message.fName) == ".PCU";
  if (message.pcu && message.soft()) return std::nullopt;
  return message;
}

std::string ListRowText(const TCompilerMessage& message) {
  if (!message.pcu) return message.ErrStr;
  return FileNameOf(message.fName) + " Line: " + std::to_string(message.Line) + "   " + message.ErrStr;
}

TCheckReport CheckReport(const std::string& caption, int lastError, int warnings, bool showWarnings, bool errorPopUp) {
  if (caption.empty()) return {};
  if (lastError < 0)
    return showWarnings ? TCheckReport{TCheckBox::NoErrors, caption + "\r" + "No errors found"} : TCheckReport{};
  if (!errorPopUp) return {};
  const std::string count = std::to_string(lastError + 1);
  if (warnings == lastError)
    return {TCheckBox::Warnings, caption + "\r" + count + " warnings found" + "\r" + "\r" + "continue or abort"};
  return {TCheckBox::Errors, caption + "\r" + count + " errors found"};
}

}  // namespace zarvo
