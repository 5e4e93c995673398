/*
 * Turns a "|"-separated list of description and pattern pairs into Qt filter strings. Split cuts
 * the list into pairs and each pattern list at ";", Trimmed drops spaces, QtPattern rewrites each
 * pattern, and WithoutPatternList strips a bracketed pattern list the description already carries.
 */
#include "core/common/FileFilters.h"

#include <cctype>

namespace zarvo {
namespace {

// Always returns at least one part: an empty text gives one empty part and adjacent separators
// give empty parts between them, so the pair positions in a filter stay aligned.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string QtPattern(const std::string& pattern, bool bothCases) {
  if (pattern == "*.*") return "*";
  if (!bothCases) return pattern;
  std::string result;
  for (char c : pattern) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u))
      result += std::string("[") + static_cast<char>(std::tolower(u)) + static_cast<char>(std::toupper(u)) + "]";
    else
      result += c;
  }
  return result;
}

// "Any File (*.*)" shows as "Any File": Qt adds the patterns in brackets itself.
std::string WithoutPatternList(const std::string& description) {
  const std::string trimmed = Trimmed(description);
  if (trimmed.empty() || trimmed.back() != ')') return trimmed;
  const auto open = trimmed.rfind('(');
  // Only a bracket holding a "*" counts as a pattern list, so "Notes (old)" keeps its brackets.
  if (open == std::string::npos || trimmed.find('*', open) == std::string::npos) return trimmed;
  return Trimmed(trimmed.substr(0, open));
}

}  // namespace

std::vector<std::string> QtFileFilters(const std::string& filter, bool bothCases) {
  std::vector<std::string> filters;
  const std::vector<std::string> parts = Split(filter, '|');
  // A trailing description with no pattern part is dropped, and patterns that trim to nothing are
  // skipped: "A| ;*.a" gives "A (*.a)".
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns;
    for (const std::string& pattern : Split(parts[i + 1], ';')) {
      const std::string trimmed = Trimmed(pattern);
      if (trimmed.empty()) continue;
      if (!patterns.empty()) patterns += ' ';
      patterns += QtPattern(trimmed, bothCases);
    }
    filters.push_back(WithoutPatternList(parts[i]) + " (" + patterns + ")");
  }
  return filters;
}

}  // namespace zarvo
