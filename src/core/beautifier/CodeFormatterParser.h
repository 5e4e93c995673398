#pragma once
// The beautifier's tokenizer: source lines to tokens, with the identifier case of the
// settings applied while reading.
#include <string>
#include <vector>

#include "core/beautifier/BeautifierTokens.h"
#include "core/beautifier/CodeFormatterSettings.h"

namespace zarvo {

class TCodeFormatterParser {
 public:
  // Appends the tokens of the lines (UTF-8, without line breaks) to the list; every line
  // starts with a line start. Throws TFormatError when the list is full.
  static void Execute(const std::vector<std::string>& lines, const TCodeFormatterEngineSettings& settings,
                      TPascalTokenList& tokens);
};

}  // namespace zarvo
