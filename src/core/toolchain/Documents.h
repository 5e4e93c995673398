#pragma once
// The toolchain's manuals and release notes: one "DOCs" key of the control file each,
// defaulting to a fixed file name in the folder "..\DOCs\" beside the program folder.
#include <span>
#include <string>

namespace zarvo {

inline constexpr const char* kDocsSection = "DOCs";

struct TDocument {
  const char* key;          // entry in "DOCs"
  const char* caption;      // Info menu item
  const char* defaultFile;  // file name in "..\DOCs\"
};

// The documents in Info menu order; the release notes come first.
std::span<const TDocument> Documents();

// The default path of a document: homePath + "..\DOCs\" + its file name.
std::string DefaultDocumentPath(const std::string& homePath, const TDocument& document);

// True for the release notes (a text file); the manuals are PDF files.
bool IsReleaseNotes(const TDocument& document);

}  // namespace zarvo
