#include "core/search/TextMatcher.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "core/common/Text.h"

namespace zarvo {
namespace {

// Letters, digits and the underscore make words; bytes of multi-byte characters count as
// letters, so a word never ends inside an accented name.
bool IsWordByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}

}  // namespace

struct TTextMatcher::TPcre {
  ~TPcre() {
    if (data) pcre2_match_data_free(data);
    if (code) pcre2_code_free(code);
  }
  pcre2_code* code = nullptr;
  pcre2_match_data* data = nullptr;
};

TTextMatcher::TTextMatcher(std::string_view findText, const TSearchOptions& options) : FOptions(options) {
  if (findText.empty()) {
    FError = "The search string can not be blank.";
    return;
  }
  // Plain text too goes through PCRE2: its compiled scan for a literal beats a generic
  // string search. Lines end in "\n", "\r\n" or "\r" alike for "^" and "$"; text that is
  // not valid UTF-8 (a file in a legacy code page) is still searched, its stray bytes
  // matching nothing.
  uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
  if (!options.caseSensitive) flags |= PCRE2_CASELESS;
  flags |= options.regularExpressions ? PCRE2_MULTILINE : PCRE2_LITERAL;
  pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
  pcre2_set_newline(context, PCRE2_NEWLINE_ANY);
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  FPcre = std::make_unique<TPcre>();
  FPcre->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(findText.data()), findText.size(), flags, &errorCode,
                              &errorOffset, context);
  pcre2_compile_context_free(context);
  if (!FPcre->code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(errorCode, message, sizeof message);
    FError = "Invalid regular expression at position " + std::to_string(errorOffset + 1) + ": " +
             reinterpret_cast<const char*>(message);
    FPcre.reset();
    return;
  }
  pcre2_jit_compile(FPcre->code, PCRE2_JIT_COMPLETE);  // without JIT the interpreter matches the same
  FPcre->data = pcre2_match_data_create_from_pattern(FPcre->code, nullptr);
}

TTextMatcher::~TTextMatcher() = default;
TTextMatcher::TTextMatcher(TTextMatcher&&) noexcept = default;
TTextMatcher& TTextMatcher::operator=(TTextMatcher&&) noexcept = default;

std::size_t TTextMatcher::After(std::string_view text, const TMatch& match) {
  if (match.length > 0) return match.pos + match.length;
  if (match.pos >= text.size()) return text.size() + 1;
  return match.pos + DecodeUtf8At(text, match.pos).length;
}

std::optional<TMatch> TTextMatcher::FindCandidate(std::string_view text, std::size_t from,
                                                  std::vector<TMatch>* groups) {
  const int rc =
      pcre2_match(FPcre->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), from, 0, FPcre->data, nullptr);
  if (rc < 0) return std::nullopt;
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(FPcre->data);
  const TMatch match{ovector[0], ovector[1] > ovector[0] ? ovector[1] - ovector[0] : 0};
  if (groups) {
    groups->clear();
    const uint32_t count = pcre2_get_ovector_count(FPcre->data);
    for (uint32_t i = 0; i < count; ++i) {
      const PCRE2_SIZE start = ovector[2 * i], end = ovector[2 * i + 1];
      if (static_cast<int>(i) >= rc || start == PCRE2_UNSET)
        groups->push_back({std::string_view::npos, 0});
      else
        groups->push_back({start, end - start});
    }
  }
  return match;
}

bool TTextMatcher::IsWholeWord(std::string_view text, const TMatch& match) const {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (match.pos > 0 && IsWordByte(at(match.pos - 1))) return false;
  const std::size_t end = match.pos + match.length;
  return end >= text.size() || !IsWordByte(at(end));
}

std::optional<TMatch> TTextMatcher::Find(std::string_view text, std::size_t from, std::vector<TMatch>* groups) {
  if (!Valid()) return std::nullopt;
  // The word test runs on hits only: a hit inside a longer word sends the search on by
  // one character.
  while (from <= text.size()) {
    const auto match = FindCandidate(text, from, groups);
    if (!match || !FOptions.wholeWords || IsWholeWord(text, *match)) return match;
    from = match->pos + (match->pos < text.size() ? DecodeUtf8At(text, match->pos).length : 1);
  }
  return std::nullopt;
}

}  // namespace zarvo
