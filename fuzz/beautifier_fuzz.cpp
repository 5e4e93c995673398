// Feeds arbitrary text and settings to the beautifier. Besides crashes, hangs and memory
// errors it finds texts that come back changed in more than blanks and letter case, texts
// whose tokens change (two run into one, one comes apart, code moves into a comment),
// failures that touch the text, and outputs that a second run would change: formatting
// the output again must change nothing.
// The first three bytes are the settings: blanks around operators, ":", ";" and "," (two
// bits each), around "(", ")", "[" and "]", then identifier and reserved word case,
// begin/end indentation (0x40) and whether a text without header is an include (0x80).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/beautifier/BeautifierTokenStream.h"
#include "core/beautifier/CodeFormatterEngine.h"

namespace {
using namespace zarvo;

// The text's characters apart from blanks, in lower case.
std::string Substance(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    for (char c : line) {
      if (c == ' ' || c == '\t') continue;
      text += c >= 'A' && c <= 'Z' ? char(c + 0x20) : c;
    }
  return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  TCodeFormatterEngine engine;
  TCodeFormatterEngineSettings& s = engine.Settings.Settings;
  s.SpaceOperators = TSpaceSet(data[0] & 3);
  s.SpaceColon = TSpaceSet(data[0] >> 2 & 3);
  s.SpaceSemiColon = TSpaceSet(data[0] >> 4 & 3);
  s.SpaceComma = TSpaceSet(data[0] >> 6 & 3);
  s.SpaceLeftBr = TSpaceSet(data[1] & 3);
  s.SpaceRightBr = TSpaceSet(data[1] >> 2 & 3);
  s.SpaceLeftHook = TSpaceSet(data[1] >> 4 & 3);
  s.SpaceRightHook = TSpaceSet(data[1] >> 6 & 3);
  s.IdentifiersCase = TCase(data[2] % 5);
  s.ReservedCase = TCase(data[2] / 5 % 4);
  s.IndentBegin = data[2] & 0x40;
  const bool include = data[2] & 0x80;
  engine.OnAskInclude = [include] { return include; };
  // The engine refuses a result whose tokens differ from the source's; the fuzzer wants to
  // hear of every such result, as the layout made it.
  bool changedTokens = false;
  engine.OnMessage = [&changedTokens](std::string_view message) {
    if (message == kChangedTokensMessage) changedTokens = true;
  };

  std::vector<std::string> lines(1);
  for (std::size_t i = 3; i < size; ++i) {
    if (data[i] == '\n')
      lines.emplace_back();
    else
      lines.back() += static_cast<char>(data[i]);
  }
  const std::vector<std::string> original = lines;
  if (!engine.Execute(lines)) {
    if (lines != original || changedTokens) std::abort();
  } else if (Substance(lines) != Substance(original) || !SameSourceTokens(original, lines, CaseChangesOf(s))) {
    std::abort();
  }
  else {
    std::vector<std::string> again = lines;
    if (!engine.Execute(again) || again != lines) std::abort();
  }
  return 0;
}
