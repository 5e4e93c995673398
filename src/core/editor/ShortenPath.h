#pragma once
// Paths shortened for messages and tab captions: leading folders give way to "...".
#include <string>

namespace zarvo {

// "C:\Projects\Pascal\AVR\demo\test.pas" shortened to 30 is "C:\...\AVR\demo\test.pas".
// Both "\" and "/" separate folders; the separator of the path is kept.
std::string ShortenPath(const std::string& path, std::size_t maxLength);

}  // namespace zarvo
