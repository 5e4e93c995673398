#include "core/symbols/FunctionList.h"

#include <algorithm>

#include "core/common/AtomicFile.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/common/TextCodec.h"
#include "core/settings/IniEditor.h"
#include "core/symbols/SymbolTokens.h"

namespace zarvo {

std::string FuncsFileOf(const std::string& compilerCommand) {
  std::string program = compilerCommand.substr(0, compilerCommand.find('%'));
  std::erase(program, '"');
  program = std::string(Trim(program));
  if (program.empty()) return {};
  // Only the file name's own extension goes: a dot in a folder name is not one.
  const std::size_t nameStart = program.find_last_of("\\/") == std::string::npos ? 0 : program.find_last_of("\\/") + 1;
  const std::size_t dot = program.rfind('.');
  if (dot != std::string::npos && dot > nameStart) program.erase(dot);
  return program + ".funcs";
}

std::optional<std::vector<std::string>> ReadFuncsFile(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(NativePath(path));
  std::optional<TDecodedText> decoded = bytes ? DecodeText(*std::move(bytes)) : std::nullopt;
  if (!decoded) return std::nullopt;
  std::vector<std::string> lines = SplitLines(decoded->text);
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
  return lines;
}

std::vector<std::string> InterruptEntries(const TIniEditor& project) {
  std::vector<std::string> entries;
  // A count past the section's own entries names nothing more (and a damaged count of
  // millions must not hang the load).
  TStringList keys;
  project.ReadSection("Interrupts", keys);
  const TIniSnapshot values = project.Snapshot();
  const int count = std::min<int>(values.ReadInt("Interrupts", "count", 0), static_cast<int>(keys.size()));
  for (int i = 1; i <= count; ++i) {
    const std::string name = values.ReadStr("Interrupts", std::to_string(i), "");
    entries.push_back("Interrupt " + name + "=Interrupt Interrupt " + name + ";");
  }
  return entries;
}

}  // namespace zarvo
