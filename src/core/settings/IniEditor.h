#pragma once
// TIniEditor: the one component through which every INI file of the system is read and
// written. It keeps no copy of the file: every read goes to the file, every write lands in
// it at once, so two instances on one file always see each other's writes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarvo {

// Where a relative file name is anchored.
enum class TFileLocation {
  ApplicationPath,  // the program folder (ProgramFolder())
  WindowsPath,      // the user's configuration folder (UserConfigFolder())
  PathInFileName,   // no base: the name is used unchanged
};

using TStringList = std::vector<std::string>;

class TIniDocument;

// Writes collected to be applied to a file in one go (one read, one atomic write): what a
// save of many keys needs. The writes follow the same rules as TIniEditor's own.
class TIniBatch {
 public:
  void WriteStr(const std::string& section, const std::string& entry, const std::string& value);
  void WriteInt(const std::string& section, const std::string& entry, int32_t value);
  void WriteBool(const std::string& section, const std::string& entry, bool value);
  void WriteReal(const std::string& section, const std::string& entry, double value);
  void EraseSection(const std::string& section);
  void EraseEntry(const std::string& section, const std::string& entry);

 private:
  friend class TIniEditor;
  std::vector<std::function<bool(TIniDocument&)>> FEdits;
};

// A file's values read in one go, for callers that look up many keys: each reader answers
// as TIniEditor's reader of the same name would have at the moment the file was read.
class TIniSnapshot {
 public:
  TIniSnapshot();  // no file: every reader gives its default
  ~TIniSnapshot();
  TIniSnapshot(TIniSnapshot&&) noexcept;
  TIniSnapshot& operator=(TIniSnapshot&&) noexcept;

  std::string ReadStr(const std::string& section, const std::string& entry, const std::string& defaultValue) const;
  int32_t ReadInt(const std::string& section, const std::string& entry, int32_t defaultValue) const;
  bool ReadBool(const std::string& section, const std::string& entry, bool defaultValue) const;
  double ReadReal(const std::string& section, const std::string& entry, double defaultValue) const;
  std::string ReadChar(const std::string& section, const std::string& entry, const std::string& defaultValue) const;

 private:
  friend class TIniEditor;
  explicit TIniSnapshot(std::unique_ptr<TIniDocument> document);
  std::unique_ptr<TIniDocument> FDocument;
};

class TIniEditor {
 public:
  // Values read back are cut to this many characters.
  static constexpr std::size_t kMaxValueLength = 255;

  TIniEditor();
  // An editor of the file at exactly this path.
  static TIniEditor AtPath(const std::string& path);

  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& name);
  TFileLocation FileLocation() const { return FFileLocation; }
  void SetFileLocation(TFileLocation location);
  // Base folder derived from the location, with a trailing separator, or empty.
  const std::string& FilePath() const { return FFilePath; }

  // The file every keyed operation works on (base folder, leading "\" rule, ".INI" rule).
  std::string ResolvedPath() const;

  // The file as it is now, read once; the keyed readers below each read it afresh.
  TIniSnapshot Snapshot() const;

  std::string ReadStr(const std::string& section, const std::string& entry, const std::string& defaultValue) const;
  void WriteStr(const std::string& section, const std::string& entry, const std::string& value);
  int32_t ReadInt(const std::string& section, const std::string& entry, int32_t defaultValue) const;
  void WriteInt(const std::string& section, const std::string& entry, int32_t value);
  bool ReadBool(const std::string& section, const std::string& entry, bool defaultValue) const;
  void WriteBool(const std::string& section, const std::string& entry, bool value);
  double ReadReal(const std::string& section, const std::string& entry, double defaultValue) const;
  void WriteReal(const std::string& section, const std::string& entry, double value);
  // One character, as a UTF-8 string of one code point.
  std::string ReadChar(const std::string& section, const std::string& entry, const std::string& defaultValue) const;
  void WriteChar(const std::string& section, const std::string& entry, const std::string& value);

  // List readers: they use the file name exactly as stored (no base folder, no ".INI").
  void ReadSection(const std::string& section, TStringList& entries) const;
  void ReadAllSections(TStringList& sections) const;
  void LoadSection(const std::string& section, TStringList& entries) const;  // "Entry=Value"
  void ReadValues(const std::string& section, TStringList& values) const;

  void EraseSection(const std::string& section);
  void InitSection(const std::string& section);
  // Applies every write of the batch to the file at once; false when the file could not
  // be read or written.
  bool Apply(const TIniBatch& batch);
  void EraseEntry(const std::string& section, const std::string& entry);
  void InitEntry(const std::string& section, const std::string& entry);

 private:
  std::string FFileName;
  std::string FFilePath;
  TFileLocation FFileLocation = TFileLocation::ApplicationPath;
};

// The path resolution on its own, for a name and a base folder ("" = none).
std::string ResolveIniPath(const std::string& fileName, const std::string& basePath);

}  // namespace zarvo
