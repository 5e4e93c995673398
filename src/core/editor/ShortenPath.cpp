#include "core/editor/ShortenPath.h"

#include "core/common/Paths.h"

namespace zarvo {
namespace {

struct TPathParts {
  std::string drive;   // "C:" or empty
  std::string folder;  // with leading and trailing separator, or empty
  std::string name;    // up to the first "."
  std::string ext;     // from the last "."
  char separator = '\\';

  std::string Joined() const { return drive + folder + name + ext; }
};

TPathParts Split(const std::string& path) {
  TPathParts p;
  std::string rest = path;
  if (rest.size() >= 2 && rest[1] == ':') {
    p.drive = rest.substr(0, 2);
    rest.erase(0, 2);
  }
  const auto lastSep = rest.find_last_of("\\/");
  if (lastSep != std::string::npos) {
    p.separator = rest[lastSep];
    p.folder = rest.substr(0, lastSep + 1);
    rest.erase(0, lastSep + 1);
  }
  // The middle of "a.b.c" (".b") belongs to neither the name nor the extension's start;
  // it stays with the extension part so the rebuilt path is the original.
  const auto firstDot = rest.find('.');
  p.name = rest.substr(0, firstDot);
  p.ext = firstDot == std::string::npos ? std::string() : rest.substr(firstDot);
  return p;
}

// One step: the first remaining folder gives way to "...".
void DropFirstFolder(TPathParts& p) {
  const std::string ellipsis = std::string("...") + p.separator;
  if (p.folder.size() == 1) {  // a single separator
    p.folder.clear();
    return;
  }
  const bool leadingSeparator = !p.folder.empty() && IsSeparator(p.folder[0]);
  std::string body = leadingSeparator ? p.folder.substr(1) : p.folder;
  if (body.rfind(ellipsis, 0) == 0) body.erase(0, ellipsis.size());
  const auto sep = body.find_first_of("\\/");
  body = sep == std::string::npos ? std::string() : body.substr(sep + 1);
  p.folder = (leadingSeparator ? std::string(1, p.separator) : std::string()) + ellipsis + body;
}

}  // namespace

std::string ShortenPath(const std::string& path, std::size_t maxLength) {
  TPathParts p = Split(path);
  const std::string fullyShortened = std::string(1, p.separator) + "..." + p.separator;
  while ((!p.drive.empty() || !p.folder.empty()) && p.Joined().size() > maxLength) {
    const std::string before = p.Joined();
    if (p.folder == fullyShortened) {
      p.folder = "..." + std::string(1, p.separator);
      p.drive.clear();
    } else if (p.folder.empty()) {
      p.drive.clear();
    } else {
      DropFirstFolder(p);
    }
    // "..." alone cannot shrink further; the name stays whole even when it is too long.
    if (p.Joined() == before) break;
  }
  return p.Joined();
}

}  // namespace zarvo
