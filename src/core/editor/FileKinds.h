#pragma once
// What kind of file a page holds, by its upper-case extension.
#include <string>

namespace zarvo {

enum class TFileClass {
  PascalSource,     // ".PAS", ".PPAS", ".INC"
  AssemblerOutput,  // ".ASM", ".LST"
  Other,
};

// The extension with its dot, upper-cased ("" when the name has none).
std::string UpperExtension(const std::string& fileName);
// A "NONAME" page counts as a source.
TFileClass FileClassOf(const std::string& fileName);

// "NONAME" pages have never been saved.
inline constexpr const char* kNoNamePrefix = "NONAME";
bool IsNoName(const std::string& fileName);

// The numbers 1 to 255 handed to "NONAME" pages: the lowest free one is taken, a number
// comes back only when its page is saved under another name.
class TNoNameSet {
 public:
  static constexpr int kLast = 255;
  // The lowest free number, now taken; 1 (and nothing taken) when all are in use.
  int Take();
  void Release(int number);
  // The number of a "NONAME<n>" name, or 0.
  static int NumberOf(const std::string& fileName);

 private:
  bool FTaken[kLast + 1] = {};
};

}  // namespace zarvo
