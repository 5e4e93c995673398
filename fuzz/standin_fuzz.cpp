// The stand-in toolchain on arbitrary sources, one whole build per input, in memory.
//
// Input: one flag byte, then up to three source texts separated by NUL bytes: the main
// program and two more files. A unit or include name the sources ask for is given the
// next of those files the first time it is asked for (the second text, then the third,
// then the main file itself, so files can include and use each other in circles); later
// names are not found. Flag bits: 0 optimise, 1-2 the controller (the first device, or
// the second or third of the system library).
//
// Besides crashes, hangs and runaway memory it aborts when the build's files do not read
// back as the IDE reads them: an error line that does not parse as an error at its own
// line and column, a hint that does not parse as a hint, a symbol file of a good build
// that the IDE's reader complains about, or a listing the assembler step refuses. The
// main text is also given to the assembler step as a listing of its own.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assembler.h"
#include "CodeLayout.h"
#include "Compilation.h"
#include "Messages.h"
#include "OutputFiles.h"
#include "ProjectChecks.h"
#include "ProjectInput.h"
#include "Scanner.h"
#include "SystemLibrary.h"
#include "core/common/AtomicFile.h"
#include "core/symbols/SymbolFileReader.h"
#include "core/symbols/SymbolTables.h"
#include "core/toolchain/CompilerMessages.h"
#include "support/SymbolLoad.h"

namespace {

using namespace zarvo;
using namespace zarvo::standin;

void Check(bool condition) {
  if (!condition) std::abort();
}

const std::string& SystemText() {
  static const std::string text = [] {
    const auto bytes = ReadWholeFile(std::string(ZARVO_INSTALL_DIR) + "/" + kSystemFileName);
    Check(bytes.has_value());
    return *bytes;
  }();
  return text;
}

const TSystemLibrary& Library() {
  static const TSystemLibrary library = ParseSystemLibrary(SystemText());
  return library;
}

// The error and hint lines as the IDE's message list reads them.
void CheckMessageLines(const std::vector<TMessage>& messages, TMessageKind kind) {
  const TErrorDelimiters delimiters;
  for (const TMessage& m : messages) {
    const auto read = HandleErrorLine(MessageLine(m, delimiters), delimiters, TMessageFilters{true, true, true});
    Check(read.has_value());
    Check(read->kind == kind);
    Check(read->fName == m.file);
    Check(read->Line == m.line - 1 && read->Column == m.column - 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const uint8_t flags = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::array<std::string, 3> texts;
  std::size_t part = 0;
  for (char ch : input) {
    if (ch == '\0' && part + 1 < texts.size())
      ++part;
    else
      texts[part] += ch;
  }
  const std::array<std::string, 3> paths = {"/fuzz/Main.pas", "/fuzz/Second.pas", "/fuzz/Third.pas"};

  TProjectInput project;
  project.projectFile = "/fuzz/Fuzz.ppro";
  project.folder = "/fuzz/";
  project.mainFile = paths[0];
  const std::vector<TDevice>& devices = Library().devices;
  project.cpuName = devices[std::min<std::size_t>((flags >> 1) & 3, devices.size() - 1)].name;
  const bool optimise = (flags & 1) != 0;

  TCompilation c;
  c.systemFile = c.sources.Add(std::string("/fuzz/") + kSystemFileName, SystemText());
  c.device = Library().Device(project.cpuName);
  Check(c.device != nullptr);
  AddSystemDeclarations(c, Library(), *c.device);
  const int mainFile = c.sources.Add(paths[0], texts[0]);

  // Names handed out to the other texts, in lower case; a file is added when first named,
  // so a build that never names it does not list it.
  std::vector<std::string> named;
  auto resolve = [&](std::string_view name) -> std::optional<std::string> {
    const std::string key = NameKey(name);
    std::size_t at = 0;
    while (at < named.size() && named[at] != key) ++at;
    if (at == named.size()) {
      if (named.size() == texts.size()) return std::nullopt;
      named.push_back(key);
    }
    const std::size_t file = (at + 1) % texts.size();
    if (file != 0) {
      bool loaded = false;
      for (int i = 0; i < c.sources.Count(); ++i) loaded = loaded || c.sources.File(i).path == paths[file];
      if (!loaded) c.sources.Add(paths[file], texts[file]);
    }
    return paths[file];
  };
  TFileFinder finder;
  finder.unit = [&](std::string_view name) { return resolve(name); };
  finder.include = [&](std::string_view name, const std::string&) { return resolve(name); };

  // The assembler step reads listings a user may have edited: the main text as one.
  IntelHexText(AssembleListing(texts[0]));

  ScanProject(c, finder, mainFile);
  if (c.model.program >= 0) CheckProject(c);
  CheckMessageLines(c.messages.Errors(), TMessageKind::Error);
  if (c.messages.HasErrors()) return 0;

  const TCodeLayout layout = LayOut(c, optimise);
  const TOutputContext out{c, layout, project};
  const std::string symbols = SymbolFileText(out);
  EnumerationFileText(out);
  ReportFileText(out);
  SymbolListText(out);
  ProjectInfoText(out);
  const std::string listing = ListingText(out);
  if (optimise) OptimiserReportText(out);
  CheckMessageLines(c.messages.Hints(), TMessageKind::Hint);

  const TAssembly assembly = AssembleListing(listing);
  Check(assembly.faults.empty());
  IntelHexText(assembly);

  static TSymbolFileReader reader;
  static TSlotSymbols slot;
  FreeSymbolTables(slot);
  testing::TSymbolHost host;
  host.mainFile = "/fuzz/Main.pas";
  host.projName = "Fuzz";
  host.msgBeep = false;
  bool complained = false;
  host.onMessage = [&](const testing::TShownMessage&) { complained = true; };
  reader.ReadSymbolBytes(slot, host, symbols);
  Check(!complained);
  return 0;
}
