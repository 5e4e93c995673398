#include "core/beautifier/CodeFormatterEngine.h"

#include <exception>

#include "core/beautifier/BeautifierTokenStream.h"
#include "core/beautifier/BeautifierTokens.h"
#include "core/beautifier/CodeFormatterFormatter.h"
#include "core/beautifier/CodeFormatterParser.h"

namespace zarvo {

std::optional<TFormattedText> TCodeFormatterEngine::Format(const std::vector<std::string_view>& lines,
                                                           std::string_view lineBreak) {
  auto report = [this](std::string_view message) {
    if (OnMessage) OnMessage(message);
  };
  try {
    // The tokens are read as the layout walks them, and freed behind it.
    TPascalTokenList tokens;
    TCodeFormatterParser parser(Settings.Settings, tokens);
    std::size_t row = 0;
    tokens.SetSource([&] {
      if (row == lines.size()) return false;
      parser.ReadLine(lines[row++]);
      return true;
    });
    TCodeFormatterFormatter formatter(tokens, Settings.Settings, lineBreak);
    std::size_t bytes = 0;
    for (std::string_view line : lines) bytes += line.size() + lineBreak.size();
    formatter.Reserve(bytes + bytes / 8, lines.size() + lines.size() / 8);
    formatter.OnAskInclude = OnAskInclude;
    formatter.OnMessage = report;
    std::optional<TFormattedText> formatted = formatter.Execute();
    if (!formatted) return std::nullopt;
    // Blanks, line breaks and letter case may change, the tokens may not.
    if (!SameSourceTokens(lines, *formatted, CaseChangesOf(Settings.Settings)))
      throw TFormatError(std::string(kChangedTokensMessage));
    return formatted;
  } catch (const TFormatError& error) {
    report(error.what());
  } catch (const std::exception&) {  // out of memory on a huge text, for one
  }
  report(kCannotFormatMessage);
  return std::nullopt;
}

bool TCodeFormatterEngine::Execute(std::vector<std::string>& lines) {
  const std::optional<TFormattedText> formatted =
      Format(std::vector<std::string_view>(lines.begin(), lines.end()), "\n");
  if (!formatted) return false;
  std::vector<std::string> result;
  result.reserve(formatted->LineCount());
  for (std::size_t i = 0; i < formatted->LineCount(); ++i) result.emplace_back(formatted->Line(i));
  lines = std::move(result);
  return true;
}

bool IsTooShortToFormat(std::string_view text) {
  // A character takes at most four bytes: the first twenty decide.
  constexpr int kShortestFormatted = 5;
  return ColumnWidth(text.substr(0, 4 * kShortestFormatted)) < kShortestFormatted;
}

}  // namespace zarvo
