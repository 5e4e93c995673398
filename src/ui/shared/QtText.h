#pragma once
// Between the core's strings and Qt's strings. The core's strings are UTF-8, but hold
// whatever bytes a file held; a byte that is not part of valid UTF-8 travels in a QString
// as the lone surrogate U+DC80..U+DCFF and comes back as the same byte, so a value read
// from a file and written back unchanged keeps every byte.
#include <QString>
#include <string>

namespace zarvo {

QString Q(const std::string& text);
std::string S(const QString& text);

}  // namespace zarvo
