#pragma once
// Blanks around a token and the letter case it is written in.
#include <string>

#include "core/beautifier/BeautifierTokens.h"
#include "core/beautifier/CodeFormatterSettings.h"

namespace zarvo {

// The blanks of the token at `at`, decided against the tokens before it (and, for a
// comparison or a comma after a comparison, the ones after it). genericBlock: the
// innermost open block is a type section or a procedure, where "<" and ">" after a
// comparison close type arguments. The list remembers what the generic-bracket scans found,
// so long comma lists are scanned once. joinLines: decided as though the line starts
// before the token were not there, as for text measured before the layout breaks or joins
// its lines.
TSpaceSet SpacingOf(TPascalTokenList& tokens, TPascalTokenList::TIndex at, const TCodeFormatterEngineSettings& settings,
                    bool genericBlock, bool joinLines = false);

// The token as written: its blanks and its text in the output letter case.
std::string OutputText(const TPascalToken& token, const TCodeFormatterEngineSettings& settings);

// Appends the token as written to `line`: its blanks and its text in the output letter case.
void AppendOutputText(const TPascalToken& token, const TCodeFormatterEngineSettings& settings, std::string& line);

// The columns the token takes as written.
int OutputWidth(const TPascalToken& token);

}  // namespace zarvo
