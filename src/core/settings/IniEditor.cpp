/*
 * Implements TIniEditor, TIniSnapshot and TIniBatch on top of TIniDocument, keeping no document
 * between calls. Keyed reads go through Snapshot, which reads and decodes the resolved file into a
 * fresh document. Each write wraps a TIniDocument edit in EditFile, which rereads the file,
 * applies the edit and writes the whole text back atomically only when the edit reports a change.
 * TIniBatch stores its edits as closures that Apply runs against one document within a single
 * EditFile call. The list readers open FFileName as stored, while the keyed operations go through
 * ResolvedPath.
 */
#include "core/settings/IniEditor.h"

#include <functional>
#include <memory>
#include <utility>

#include "core/common/AtomicFile.h"
#include "core/common/NumberText.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/common/TextCodec.h"
#include "core/settings/IniDocument.h"

namespace zarvo {

namespace {
// The document in the file; nothing when the file is missing, unreadable or not text.
std::unique_ptr<TIniDocument> ReadDocument(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(NativePath(path));
  if (!bytes) return nullptr;
  std::optional<TDecodedText> decoded = DecodeText(*std::move(bytes));
  if (!decoded) return nullptr;
  return std::make_unique<TIniDocument>(std::move(decoded->text));
}

// A value as the readers hand it out: cut to the longest value a caller ever gets back.
std::optional<std::string> CutValue(const TIniDocument& document, const std::string& section,
                                    const std::string& entry) {
  const auto value = document.Value(section, entry);
  if (!value) return std::nullopt;
  // Only values handed out are cut; a write stores the whole value in the file.
  return Utf8Truncate(*value, TIniEditor::kMaxValueLength);
}

// The entries of a section as the list readers see them: names listed from listPath, each
// with its value read the way ReadStr reads it, from keyedPath. The two paths are the same
// file whenever the file name is a full path with an extension, as all callers give it.
std::vector<std::pair<std::string, std::string>> SectionEntries(const std::string& listPath,
                                                                const std::string& keyedPath,
                                                                const std::string& section) {
  const auto listed = ReadDocument(listPath);
  if (!listed) return {};
  // When both paths name one file it is read only once and serves for both names and values; an
  // unreadable keyedPath gives every name an empty value.
  const auto keyed = keyedPath == listPath ? nullptr : ReadDocument(keyedPath);
  const TIniDocument* values = keyedPath == listPath ? listed.get() : keyed.get();
  std::vector<std::pair<std::string, std::string>> entries;
  for (std::string& name : listed->KeyNames(section)) {
    std::string value = values ? CutValue(*values, section, name).value_or("") : "";
    entries.emplace_back(std::move(name), std::move(value));
  }
  return entries;
}

// Applies one edit to the file and writes it back in its own encoding and line ending when
// the edit changed something. A file that is there but cannot be read, or is not text, is
// left alone rather than replaced by what little we know of it. False when the file does
// not hold the edit afterwards.
bool EditFile(const std::string& path, const std::function<bool(TIniDocument&)>& edit) {
  const std::string nativePath = NativePath(path);
  std::optional<std::string> bytes = ReadWholeFile(nativePath);
  // A missing file decodes from empty bytes, so the first write creates it holding only the new
  // lines.
  if (!bytes && FileExists(nativePath)) return false;
  std::optional<TDecodedText> decoded = DecodeText(std::move(bytes).value_or(std::string()));
  if (!decoded) return false;
  TIniDocument document(std::move(decoded->text));
  // With no change there is no write, so the file's bytes stay as they were, and the call still
  // reports success.
  if (!edit(document)) return true;
  const std::string text = document.Text(LineBreak(decoded->format.lineEnding));
  return WriteFileAtomically(nativePath, EncodeText(text, decoded->format.encoding));
}

std::string BaseFolderOf(TFileLocation location) {
  switch (location) {
    case TFileLocation::ApplicationPath: return ProgramFolder();
    case TFileLocation::WindowsPath: return UserConfigFolder();
    case TFileLocation::PathInFileName: break;
  }
  // PathInFileName yields an empty base, which ResolveIniPath treats as no base at all.
  return std::string();
}
}  // namespace

std::string ResolveIniPath(const std::string& fileName, const std::string& basePath) {
  // "X:..." and "/..." are absolute; a leading "\" only drops before the base folder.
  const bool absolute = (fileName.size() >= 2 && fileName[1] == ':') || (!fileName.empty() && fileName[0] == '/');
  std::string path;
  if (basePath.empty() || absolute)
    path = fileName;
  else if (!fileName.empty() && fileName[0] == '\\')
    path = basePath + fileName.substr(1);
  else
    path = basePath + fileName;
  // A path with no dot gets ".INI", so "/etc/x" becomes "/etc/x.INI".
  if (path.find('.') == std::string::npos) path += ".INI";
  return path;
}

// The setter runs on the default ApplicationPath, so FFilePath starts as the program folder rather
// than empty.
TIniEditor::TIniEditor() { SetFileLocation(FFileLocation); }

TIniEditor TIniEditor::AtPath(const std::string& path) {
  TIniEditor ini;
  // An empty base leaves the path as given, apart from the ".INI" rule for a name with no dot.
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(path);
  return ini;
}

// The name is only stored; each call resolves the path again, so a later SetFileLocation still
// takes effect.
void TIniEditor::SetFileName(const std::string& name) { FFileName = name; }

void TIniEditor::SetFileLocation(TFileLocation location) {
  FFileLocation = location;
  // The base folder is looked up here, once for each call to this setter, rather than at each
  // read.
  FFilePath = BaseFolderOf(location);
}

std::string TIniEditor::ResolvedPath() const { return ResolveIniPath(FFileName, FFilePath); }

TIniSnapshot::TIniSnapshot() = default;
TIniSnapshot::TIniSnapshot(std::unique_ptr<TIniDocument> document) : FDocument(std::move(document)) {}
TIniSnapshot::~TIniSnapshot() = default;
TIniSnapshot::TIniSnapshot(TIniSnapshot&&) noexcept = default;
TIniSnapshot& TIniSnapshot::operator=(TIniSnapshot&&) noexcept = default;

std::string TIniSnapshot::ReadStr(const std::string& section, const std::string& entry,
                                  const std::string& defaultValue) const {
  // A snapshot with no document, whether the file was missing, unreadable or never named, answers
  // every read with the default.
  if (section.empty() || entry.empty() || !FDocument) return defaultValue;
  return CutValue(*FDocument, section, entry).value_or(defaultValue);
}

int32_t TIniSnapshot::ReadInt(const std::string& section, const std::string& entry, int32_t defaultValue) const {
  // The default goes in as text, so a missing key parses back to it; text that ParseInt32 rejects
  // also gives the default.
  const std::string text = ReadStr(section, entry, std::to_string(defaultValue));
  return ParseInt32(text).value_or(defaultValue);
}

bool TIniSnapshot::ReadBool(const std::string& section, const std::string& entry, bool defaultValue) const {
  const std::string text = ReadStr(section, entry, defaultValue ? "True" : "False");
  const std::string upper = UpperCaseAscii(text);
  // Case is ignored for "true" and "yes", but "1" must match exactly; any other stored text, such
  // as "on" or "2", reads as false even when defaultValue is true.
  return upper == "TRUE" || upper == "YES" || text == "1";
}

double TIniSnapshot::ReadReal(const std::string& section, const std::string& entry, double defaultValue) const {
  // ReadReal uses the same default-as-text scheme as ReadInt, with FormatReal and ParseReal.
  const std::string text = ReadStr(section, entry, FormatReal(defaultValue));
  return ParseReal(text).value_or(defaultValue);
}

std::string TIniSnapshot::ReadChar(const std::string& section, const std::string& entry,
                                   const std::string& defaultValue) const {
  const std::string text = ReadStr(section, entry, defaultValue);
  // A stored empty value falls back to the default instead of giving an empty character.
  return text.empty() ? defaultValue : Utf8Truncate(text, 1);
}

TIniSnapshot TIniEditor::Snapshot() const {
  // An unnamed editor yields the empty snapshot, so every read returns its default without
  // touching the disk.
  if (FFileName.empty()) return TIniSnapshot();
  return TIniSnapshot(ReadDocument(ResolvedPath()));
}

// Each keyed read is a snapshot of one key, so both ways of reading follow the same rules.
std::string TIniEditor::ReadStr(const std::string& section, const std::string& entry,
                                const std::string& defaultValue) const {
  return Snapshot().ReadStr(section, entry, defaultValue);
}

void TIniEditor::WriteStr(const std::string& section, const std::string& entry, const std::string& value) {
  // A call with an empty section or entry, or on an unnamed editor, does nothing.
  if (section.empty() || entry.empty() || FFileName.empty()) return;
  EditFile(ResolvedPath(), [&](TIniDocument& document) { return document.SetValue(section, entry, value); });
}

int32_t TIniEditor::ReadInt(const std::string& section, const std::string& entry, int32_t defaultValue) const {
  return Snapshot().ReadInt(section, entry, defaultValue);
}

void TIniEditor::WriteInt(const std::string& section, const std::string& entry, int32_t value) {
  // The value is stored as decimal text by std::to_string, which ReadInt parses back.
  WriteStr(section, entry, std::to_string(value));
}

bool TIniEditor::ReadBool(const std::string& section, const std::string& entry, bool defaultValue) const {
  return Snapshot().ReadBool(section, entry, defaultValue);
}

void TIniEditor::WriteBool(const std::string& section, const std::string& entry, bool value) {
  // Writes "True" or "False", both of which ReadBool reads back as the same value.
  WriteStr(section, entry, value ? "True" : "False");
}

double TIniEditor::ReadReal(const std::string& section, const std::string& entry, double defaultValue) const {
  return Snapshot().ReadReal(section, entry, defaultValue);
}

void TIniEditor::WriteReal(const std::string& section, const std::string& entry, double value) {
  WriteStr(section, entry, FormatReal(value));
}

std::string TIniEditor::ReadChar(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue) const {
  return Snapshot().ReadChar(section, entry, defaultValue);
}

void TIniEditor::WriteChar(const std::string& section, const std::string& entry, const std::string& value) {
  // The value is cut to its first character before writing, so ReadChar reads back exactly what
  // was stored.
  WriteStr(section, entry, Utf8Truncate(value, 1));
}

void TIniEditor::ReadSection(const std::string& section, TStringList& entries) const {
  entries.clear();
  if (FFileName.empty()) return;
  // FFileName is opened as stored, without base folder or ".INI"; when it is a full path with an
  // extension, this is the same file the keyed calls use.
  if (const auto document = ReadDocument(FFileName)) entries = document->KeyNames(section);
}

void TIniEditor::ReadAllSections(TStringList& sections) const {
  sections.clear();
  if (FFileName.empty()) return;
  if (const auto document = ReadDocument(FFileName)) sections = document->SectionNames();
}

void TIniEditor::LoadSection(const std::string& section, TStringList& entries) const {
  entries.clear();
  if (FFileName.empty()) return;
  // Names come from FFileName as stored and values from ResolvedPath, each value read and cut as
  // ReadStr would read it.
  for (const auto& [name, value] : SectionEntries(FFileName, ResolvedPath(), section))
    entries.push_back(name + "=" + value);
}

void TIniEditor::ReadValues(const std::string& section, TStringList& values) const {
  values.clear();
  if (FFileName.empty()) return;
  // Values come in key order, one for each distinct key name.
  for (auto& entry : SectionEntries(FFileName, ResolvedPath(), section)) values.push_back(std::move(entry.second));
}

void TIniEditor::EraseSection(const std::string& section) {
  if (section.empty() || FFileName.empty()) return;
  EditFile(ResolvedPath(), [&](TIniDocument& document) { return document.EraseSection(section); });
}

// Clearing a section means erasing it; a later write recreates the section at the end of the file.
void TIniEditor::InitSection(const std::string& section) { EraseSection(section); }

bool TIniEditor::Apply(const TIniBatch& batch) {
  // An unnamed editor or an empty batch reports success without reading the file.
  if (FFileName.empty() || batch.FEdits.empty()) return true;
  return EditFile(ResolvedPath(), [&](TIniDocument& document) {
    bool changed = false;
    // edit(document) comes first so every edit runs; with changed first, || would skip the
    // remaining edits once one had changed something.
    for (const auto& edit : batch.FEdits) changed = edit(document) || changed;
    return changed;
  });
}

void TIniBatch::WriteStr(const std::string& section, const std::string& entry, const std::string& value) {
  if (section.empty() || entry.empty()) return;
  // Empty names are dropped when the edit is collected; the closure captures by value because it
  // runs at Apply, after the caller's strings may be gone.
  FEdits.push_back([=](TIniDocument& document) { return document.SetValue(section, entry, value); });
}

void TIniBatch::WriteInt(const std::string& section, const std::string& entry, int32_t value) {
  WriteStr(section, entry, std::to_string(value));
}

void TIniBatch::WriteBool(const std::string& section, const std::string& entry, bool value) {
  WriteStr(section, entry, value ? "True" : "False");
}

void TIniBatch::WriteReal(const std::string& section, const std::string& entry, double value) {
  WriteStr(section, entry, FormatReal(value));
}

void TIniBatch::EraseSection(const std::string& section) {
  if (section.empty()) return;
  FEdits.push_back([=](TIniDocument& document) { return document.EraseSection(section); });
}

void TIniBatch::EraseEntry(const std::string& section, const std::string& entry) {
  if (section.empty() || entry.empty()) return;
  FEdits.push_back([=](TIniDocument& document) { return document.EraseKey(section, entry); });
}

void TIniEditor::EraseEntry(const std::string& section, const std::string& entry) {
  if (section.empty() || entry.empty() || FFileName.empty()) return;
  // Removes every entry of that key in the first section of that name, as TIniDocument::EraseKey
  // does.
  EditFile(ResolvedPath(), [&](TIniDocument& document) { return document.EraseKey(section, entry); });
}

// Keeps the key with an empty value instead of removing it, unlike EraseEntry.
void TIniEditor::InitEntry(const std::string& section, const std::string& entry) { WriteStr(section, entry, ""); }

}  // namespace zarvo
