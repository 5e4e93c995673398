#include "core/beautifier/CodeFormatterEngine.h"

#include <exception>

#include "core/beautifier/BeautifierTokenStream.h"
#include "core/beautifier/BeautifierTokens.h"
#include "core/beautifier/CodeFormatterFormatter.h"
#include "core/beautifier/CodeFormatterParser.h"

namespace zarvo {

bool TCodeFormatterEngine::Execute(std::vector<std::string>& lines) {
  auto report = [this](std::string_view message) {
    if (OnMessage) OnMessage(message);
  };
  try {
    TPascalTokenList tokens;
    TCodeFormatterParser::Execute(lines, Settings.Settings, tokens);
    TCodeFormatterFormatter formatter(tokens, Settings.Settings);
    formatter.OnAskInclude = OnAskInclude;
    formatter.OnMessage = report;
    std::optional<std::vector<std::string>> formatted = formatter.Execute();
    if (!formatted) return false;
    // Blanks, line breaks and letter case may change, the tokens may not.
    if (!SameSourceTokens(lines, *formatted, CaseChangesOf(Settings.Settings)))
      throw TFormatError(std::string(kChangedTokensMessage));
    lines = std::move(*formatted);
    return true;
  } catch (const TFormatError& error) {
    report(error.what());
  } catch (const std::exception&) {  // out of memory on a huge text, for one
  }
  report(kCannotFormatMessage);
  return false;
}

bool IsTooShortToFormat(std::string_view text) {
  constexpr int kShortestFormatted = 5;
  return ColumnWidth(text) < kShortestFormatted;
}

}  // namespace zarvo
