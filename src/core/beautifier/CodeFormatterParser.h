#pragma once
// The beautifier's tokenizer: source lines to tokens, with the identifier case of the
// settings applied while reading.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/beautifier/BeautifierTokens.h"
#include "core/beautifier/CodeFormatterSettings.h"

namespace zarvo {

class TCodeFormatterParser {
 public:
  TCodeFormatterParser(const TCodeFormatterEngineSettings& settings, TPascalTokenList& tokens);
  ~TCodeFormatterParser();

  // Appends the tokens of the next line (UTF-8, without its line break), after a line
  // start. The tokens show the line's text: it must outlive the list. Throws TFormatError
  // when the list is full.
  void ReadLine(std::string_view line);

  // Appends the tokens of all the lines, which must outlive the list.
  static void Execute(const std::vector<std::string>& lines, const TCodeFormatterEngineSettings& settings,
                      TPascalTokenList& tokens);

 private:
  class TImpl;
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace zarvo
