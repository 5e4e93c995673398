#pragma once
// What an identifier dragged from a symbol tree carries: its name, UTF-8, under a type of
// its own, so that an editor tells it from every other drag.

namespace zarvo {

inline constexpr char kIdentifierMimeType[] = "application/x-zarvo-identifier";

}  // namespace zarvo
