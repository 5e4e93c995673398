#pragma once
// TSourceDocument: the file behind an editor page, without the page. It knows the file's
// name and kind, the date the file had when last read or written, the encoding and line
// ending it is written back in, and whether the page may be edited; it reads the file as
// text and writes text back. The text itself lives in whatever shows it.
#include <cstdint>
#include <optional>
#include <string>

#include "core/common/TextCodec.h"
#include "core/editor/FileKinds.h"
#include "core/editor/SourceFile.h"

namespace zarvo {

class TSourceDocument {
 public:
  // A document not yet read: dated now, in the format of new files.
  TSourceDocument();

  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& name);
  TFileClass FileClass() const { return FFileClass; }

  // The date as recorded, also for a file that is gone (-1 once its loss was seen).
  int64_t RecordedFileTime() const { return FFileTime; }
  void SetFileTime(int64_t time) { FFileTime = time; }

  const TTextFormat& Format() const { return FFormat; }

  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }

  // The file's text (UTF-8, its own line breaks); its format and date become the
  // document's. Nothing, with the document unchanged, when the file cannot be shown as
  // text: the error says why.
  std::optional<std::string> Load(TLoadError& error);
  // Writes the text to FileName in the document's format and records the new date; false,
  // with nothing changed, when the file could not be written.
  bool Save(const std::string& text);
  // The same for another file; the document keeps its name (the caller renames it once
  // the rest of the save has gone through).
  bool SaveTo(const std::string& fileName, const std::string& text);

 private:
  std::string FFileName;
  TFileClass FFileClass = TFileClass::Other;
  int64_t FFileTime = 0;
  TTextFormat FFormat = NewFileFormat();
  bool FReadOnly = false;
};

}  // namespace zarvo
