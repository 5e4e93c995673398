/*
 * Implements the file side of TSourceDocument. Loading and saving pass through to the source-file
 * functions. After each success the document takes the file's date as read back from disk, so a
 * later comparison with FileDateOf matches exactly.
 */
#include "core/editor/SourceDocument.h"

#include <chrono>

namespace zarvo {

TSourceDocument::TSourceDocument() {
  // A page that was never read is dated when it was made, counted like file dates.
  const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  FFileTime = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
}

void TSourceDocument::SetFileName(const std::string& name) {
  FFileName = name;
  // The file class is recomputed from the name each time the name is set.
  FFileClass = FileClassOf(name);
}

std::optional<std::string> TSourceDocument::Load(TLoadError& error) {
  std::optional<TSourceText> source = LoadSourceFile(FFileName, error);
  if (!source) return std::nullopt;
  FFormat = source->format;
  // Format and date are assigned only after LoadSourceFile succeeded; on any failure the early
  // return leaves them as they were.
  FFileTime = FileDateOf(FFileName);
  return std::move(source->text);
}

bool TSourceDocument::Save(const std::string& text) { return SaveTo(FFileName, text); }

bool TSourceDocument::SaveTo(const std::string& fileName, const std::string& text) {
  if (!SaveSourceFile(fileName, text, FFormat)) return false;
  // The date comes from fileName, even though FFileName stays unchanged for SaveTo.
  FFileTime = FileDateOf(fileName);
  return true;
}

}  // namespace zarvo
