#pragma once
// Constant expressions of declarations: integers, characters, strings, reals and
// Booleans with the dialect's operators, names of earlier constants and enumeration
// members. Nesting is bounded, so no source can exhaust the stack.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SourceModel.h"
#include "core/editor/SourceLexer.h"

namespace zarvo::standin {

struct TExprToken {
  TTokenKind kind;
  std::string_view text;
  TSourcePos pos;
};

struct TExprResult {
  TConstValue value;
  std::string error;  // empty when the value is known
  TSourcePos errorPos;
};

// Bracket nesting deeper than this is refused.
inline constexpr int kMaxExpressionDepth = 64;
// Strings joined with "+" may not grow longer than the longest string type: constants
// that join earlier constants would otherwise double in length from line to line.
inline constexpr std::size_t kMaxJoinedString = 255;

using TNameValue = std::function<std::optional<TConstValue>(std::string_view name)>;

TExprResult EvaluateConstant(const std::vector<TExprToken>& tokens, const TNameValue& lookup);

}  // namespace zarvo::standin
