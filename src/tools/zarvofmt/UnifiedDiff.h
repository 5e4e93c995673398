#pragma once
// What changed between two texts, line by line, in the unified form `diff -u` writes and
// `patch` and `git apply` read.
#include <string>
#include <string_view>

namespace zarvo {

// The unified diff from `before` to `after`: the lines "--- beforeName" and
// "+++ afterName" (no time stamps), then one "@@ -l,n +l,n @@" hunk per group of changes
// with `context` unchanged lines around it; groups closer than twice that share a hunk.
// Lines end at "\n" only; a "\r" before it belongs to the line, so changed line endings
// show. A last line without line break is followed by "\ No newline at end of file".
// The diff is a shortest one; an empty string when the texts are the same. Memory grows
// with the number of lines, not with the square of it.
std::string UnifiedDiff(std::string_view before, std::string_view after, std::string_view beforeName,
                        std::string_view afterName, int context = 3);

}  // namespace zarvo
