#pragma once
// One run of the beautifier over a whole text: tokens, then layout, then the new lines.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/beautifier/CodeFormatterSettings.h"
#include "core/beautifier/FormattedText.h"

namespace zarvo {

inline constexpr std::string_view kCannotFormatMessage = "Error occurred, cannot format";
// Said when the formatted text would read differently from the source.
inline constexpr std::string_view kChangedTokensMessage =
    "Formatting would change the code itself, not only its layout";
// The question behind OnAskInclude, for a confirmation box with Yes and No.
inline constexpr std::string_view kNoHeaderQuestion = " No Program/Unit header found \r assume as inlude ?";

class TCodeFormatterEngine {
 public:
  TCodeFormatterSettings Settings;

  // Asked when the text has no program or unit header, at each reserved word or symbol
  // until answered yes: format the text as an include file from there? Unset means no.
  std::function<bool()> OnAskInclude;
  // Messages for the user: why formatting failed, then "Error occurred, cannot format".
  std::function<void(std::string_view)> OnMessage;

  // Formats the lines (UTF-8, without line breaks) in place; false, with the lines as they
  // were, when the text could not be formatted.
  bool Execute(std::vector<std::string>& lines);

  // The formatted text of the lines, its lines joined by `lineBreak`; nothing when the
  // text could not be formatted. Holds little more than the text and its result, however
  // long the text.
  std::optional<TFormattedText> Format(const std::vector<std::string_view>& lines, std::string_view lineBreak);
};

// A text this short is left as it is.
bool IsTooShortToFormat(std::string_view text);

}  // namespace zarvo
