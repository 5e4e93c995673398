#include "StandinRun.h"

#include <filesystem>

#include "Assembler.h"
#include "CodeLayout.h"
#include "Compilation.h"
#include "OutputFiles.h"
#include "ProjectChecks.h"
#include "ProjectInput.h"
#include "Scanner.h"
#include "core/common/AtomicFile.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/projects/DateTimes.h"
#include "core/projects/ProjectRegistry.h"
#include "core/settings/IniEditor.h"
#include "core/toolchain/CompilerMessages.h"
#include "core/toolchain/ToolCommand.h"

namespace zarvo::standin {

namespace {

namespace fs = std::filesystem;

struct TArguments {
  std::string file;  // the project file, or the listing to assemble
  bool assemble = false;
  bool optimise = false;
  bool syntaxOnly = false;
};

// Switches may come before or after the file. A switch that matches none of the known ones is
// skipped rather than rejected, so the usage message appears only when no file is named at all.
TArguments ParseArguments(const std::vector<std::string>& arguments) {
  TArguments a;
  for (const std::string& argument : arguments) {
    if (argument.starts_with("-")) {
      // The IDE appends " -S" and " -R" after lower-casing the rest; letter case counts for nothing.
      if (EqualsNoCase(argument, "-S"))
        a.syntaxOnly = true;
      else if (EqualsNoCase(argument, "--assemble"))
        a.assemble = true;
      else if (EqualsNoCase(argument, "--optimise") || EqualsNoCase(argument, "--optimise-fast"))
        a.optimise = true;
      continue;  // --make, --compile, -R and anything unknown
    }
    // The first argument not starting with "-" names the file and any later one is dropped, so
    // "a.ppro b.ppro" builds a.ppro.
    if (a.file.empty()) a.file = argument;
  }
  return a;
}

// These defaults stay in force when the control file is absent. The pattern also stays when the
// file gives a blank one; its macros are expanded by ErrorFileName.
struct TControl {
  std::string errorFilePattern = "%Mp\\%Mb.err";
  TErrorDelimiters delimiters;
};

// The error file and its line grammar, read as the IDE reads them, so both agree on where
// the messages are and how their lines look.
TControl ReadControlFile(const std::string& homePath) {
  TControl control;
  const std::string file = ControlFileName(homePath);
  // A missing control file is no fault: the defaults are returned as they are.
  if (!FileExists(file)) return control;
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(file);
  const TControlValues values = ReadControl(ini, homePath);
  // A pattern of only spaces counts as none and keeps the default, while the delimiters are taken
  // as read either way.
  if (!Trim(values.FErrorFile).empty()) control.errorFilePattern = values.FErrorFile;
  control.delimiters = values.errorDelimiters;
  return control;
}

// The pattern's macros are filled from the project file, folder and main file, and the result is
// made a native path. Assemble passes an empty project file and the listing's folder, with the
// listing renamed to ".pas" as the main file.
std::string ErrorFileName(const TControl& control, const std::string& projectFile, const std::string& folder,
                          const std::string& mainFile) {
  return NativePath(ExtendFName(control.errorFilePattern, TMacroValues{projectFile, folder, mainFile, ""}));
}

// Folders are tried in order and the first case-insensitive match wins; the result is empty when
// no folder holds the name.
std::optional<std::string> FindIn(const std::vector<std::string>& folders, const std::string& name) {
  for (const std::string& folder : folders)
    if (auto found = FindFileNoCase(folder, name)) return found;
  return std::nullopt;
}

// Both lambdas capture the project by reference, so the finder must not outlive the TProjectInput
// it was made from. Compile uses it only during ScanProject, while the project is still alive.
TFileFinder FinderFor(const TProjectInput& project) {
  TFileFinder finder;
  // A unit is looked for first among the project's listed units, matched by entry name or by the
  // base name of the path. A listed unit whose file is missing falls through to name + ".pas" in
  // the project folder, then in the search folders.
  finder.unit = [&project](std::string_view name) -> std::optional<std::string> {
    for (const auto& [entry, path] : project.units)
      if (EqualsNoCase(entry, name) || EqualsNoCase(BaseName(path), name))
        if (auto found = FindFileNoCase(FolderOf(path), FileNameOf(path))) return found;
    std::vector<std::string> folders{project.folder};
    folders.insert(folders.end(), project.searchFolders.begin(), project.searchFolders.end());
    return FindIn(folders, std::string(name) + ".pas");
  };
  // An absolute name is looked up only where it points. Otherwise the including file's folder
  // comes first, then the project folder, then any listed include with the same file name, and
  // last the search folders.
  finder.include = [&project](std::string_view name, const std::string& fromFile) -> std::optional<std::string> {
    const std::string wanted = NativePath(std::string(name));
    if (IsAbsolutePath(wanted)) return FindFileNoCase(FolderOf(wanted), FileNameOf(wanted));
    std::vector<std::string> folders{FolderOf(fromFile), project.folder};
    if (auto found = FindIn(folders, wanted)) return found;
    for (const auto& [entry, path] : project.includes)
      if (EqualsNoCase(FileNameOf(path), FileNameOf(wanted)))
        if (auto found = FindFileNoCase(FolderOf(path), FileNameOf(path))) return found;
    return FindIn(project.searchFolders, wanted);
  };
  return finder;
}

// The names of the interrupt handlers, in the project file's "Interrupts" section, and the
// time of this build: the project file is rewritten once.
void WriteProjectEntries(const TCompilation& c, const TProjectInput& project) {
  TIniBatch batch;
  batch.EraseSection("Interrupts");
  std::vector<std::string> names;
  for (const TDecl& d : c.model.decls)
    if (d.kind == TDeclKind::Interrupt && d.hasBody) names.push_back(d.name);
  batch.WriteInt("Interrupts", "count", static_cast<int32_t>(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i) batch.WriteStr("Interrupts", std::to_string(i + 1), names[i]);
  batch.WriteReal("MainParams", "LastCompile", Now());
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(project.projectFile);
  ini.Apply(batch);
}

// Holds references to the arguments, project and control, which must outlive it; RunStandin makes
// it a temporary and calls Run at once. FComp gathers the model and messages through Compile, the
// layout and every writer.
class TBuild {
 public:
  TBuild(const TArguments& args, const TProjectInput& project, const TControl& control, const std::string& homePath,
         std::ostream& err)
      : FArgs(args), FProject(project), FControl(control), FHome(homePath), FErr(err) {
    // The name is fixed at construction, so Finish writes this file and Run derives the hints file
    // name from the same value.
    FErrorFile = ErrorFileName(control, project.projectFile, project.folder, project.mainFile);
  }

  // Syntax-only runs and runs with errors stop after compiling, so no build file is touched.
  // Otherwise each file goes through Write, which records a failure as an error and carries on.
  // One unwritable file therefore does not stop the others, and Finish then returns kFaults.
  int Run() {
    Compile();
    if (FArgs.syntaxOnly || FComp.messages.HasErrors()) return Finish();
    const TCodeLayout layout = LayOut(FComp, FArgs.optimise);
    const TOutputContext out{FComp, layout, FProject};
    const std::string& main = FProject.mainFile;
    Write(ChangeFileExt(main, ".u"), SymbolFileText(out));
    Write(ChangeFileExt(main, ".enu"), EnumerationFileText(out));
    Write(ChangeFileExt(main, ".rept"), ReportFileText(out));
    Write(ChangeFileExt(FProject.projectFile, ".sym"), SymbolListText(out));
    Write(ChangeFileExt(FProject.projectFile, ".pdpro"), ProjectInfoText(out));
    Write(ChangeFileExt(main, ".asm"), ListingText(out));
    if (FArgs.optimise) Write(ChangeFileExt(main, ".opt"), OptimiserReportText(out));
    WriteProjectEntries(FComp, FProject);
    // Hints go to a separate file named from the error file. Failing to write it counts as an
    // error, like any other output.
    if (!WriteMessageFile(UnusedFileName(FErrorFile), FComp.messages.Hints(), FControl.delimiters))
      Cannot(UnusedFileName(FErrorFile));
    return Finish();
  }

 private:
  // Each early return below records an error first, so Run stops before the layout. The system
  // library and device must be known before AddSystemDeclarations, and those declarations go into
  // the model before ScanProject reads the sources.
  void Compile() {
    const std::string mainPath = FProject.mainFile;
    if (mainPath.empty()) {
      FComp.messages.ErrorAt(FProject.projectFile, 1, 1, "the project names no main file");
      return;
    }
    const std::string systemPath = FHome + kSystemFileName;
    const std::optional<std::string> systemText = ReadWholeFile(systemPath);
    // The main file is checked before the system library, so when both are missing only the main
    // file is reported.
    const auto mainFile = FComp.sources.Load(mainPath);
    if (!mainFile) {
      FComp.messages.ErrorAt(mainPath, 1, 1, "main file " + Quoted(FileNameOf(mainPath)) + " not found");
      return;
    }
    if (!systemText) {
      FComp.messages.ErrorAt(mainPath, 1, 1, "system library " + Quoted(systemPath) + " not found");
      return;
    }
    // Unreadable library lines are reported against the library file but do not stop the compile
    // here. Run still stops before the layout, because they count as errors.
    FComp.systemFile = FComp.sources.Add(systemPath, *systemText);
    FLibrary = ParseSystemLibrary(*systemText);
    for (const auto& [line, text] : FLibrary.faults)
      FComp.messages.ErrorAt(systemPath, line, 1, "unreadable line " + Quoted(text));
    // With no controller named, the first device in the library is used. With no device listed, or
    // with a name the library lacks, the pointer is null and the compile stops.
    FComp.device = FProject.cpuName.empty() ? (FLibrary.devices.empty() ? nullptr : &FLibrary.devices.front())
                                            : FLibrary.Device(FProject.cpuName);
    if (!FComp.device) {
      FComp.messages.ErrorAt(mainPath, 1, 1, "unknown controller " + Quoted(FProject.cpuName));
      return;
    }
    AddSystemDeclarations(FComp, FLibrary, *FComp.device);
    FComp.conditionals = FProject.conditionals;
    const TFileFinder finder = FinderFor(FProject);
    ScanProject(FComp, finder, *mainFile);
    // When the scan produced no program, the checks are skipped, and what the scan reported
    // decides the outcome.
    if (FComp.model.program < 0) return;
    CheckProject(FComp);
  }

  void Write(const std::string& path, const std::string& text) {
    if (!WriteFileAtomically(path, text)) Cannot(path);
  }

  // Reported twice: at once on the error stream, and as an error against the main file, so that it
  // also reaches the error file and sets the exit status.
  void Cannot(const std::string& path) {
    FErr << "zarvo-standin: cannot write " << path << "\n";
    FComp.messages.ErrorAt(FProject.mainFile, 1, 1, "cannot write " + Quoted(path));
  }

  // When the error file itself cannot be written, kFaults is returned without echoing the
  // messages. Only errors are echoed, never hints.
  int Finish() {
    if (!WriteMessageFile(FErrorFile, FComp.messages.Errors(), FControl.delimiters)) {
      FErr << "zarvo-standin: cannot write the error file " << FErrorFile << "\n";
      return kFaults;
    }
    for (const TMessage& m : FComp.messages.Errors()) FErr << MessageLine(m, FControl.delimiters) << "\n";
    return FComp.messages.HasErrors() ? kFaults : kDone;
  }

  const TArguments& FArgs;
  const TProjectInput& FProject;
  const TControl& FControl;
  // Carries a trailing separator, so Compile appends kSystemFileName to it directly.
  std::string FHome;
  std::ostream& FErr;
  std::string FErrorFile;
  // Must stay unchanged after Compile, because FComp.device points into its devices vector.
  TSystemLibrary FLibrary;
  TCompilation FComp;
};

// The listing path is made absolute and normalised, so the error file and the ".hex" land beside
// it whatever the working directory. The kMaxMessages cap applies only to listing faults; the "no
// code" message is added regardless.
int Assemble(const TArguments& args, const TControl& control, std::ostream& err) {
  const std::string listing = fs::absolute(NativePath(args.file)).lexically_normal().string();
  const std::string errorFile = ErrorFileName(control, "", FolderOf(listing), ChangeFileExt(listing, ".pas"));
  std::vector<TMessage> messages;
  const std::optional<std::string> text = ReadWholeFile(listing);
  if (!text) {
    messages.push_back({listing, 1, 1, "Error: assembler file " + Quoted(FileNameOf(listing)) + " not found"});
  } else {
    const TAssembly assembly = AssembleListing(*text);
    // An empty image is an error even when no line faulted, so no empty ".hex" is written.
    if (assembly.words.empty()) messages.push_back({listing, 1, 1, "Error: the listing holds no code"});
    for (const auto& [line, problem] : assembly.faults)
      if (messages.size() < static_cast<std::size_t>(kMaxMessages))
        messages.push_back({listing, line, 1, "Error: " + problem});
    // A faulty listing leaves the last good image in place rather than a part of one.
    const std::string hexFile = ChangeFileExt(listing, ".hex");
    if (messages.empty() && !WriteFileAtomically(hexFile, IntelHexText(assembly)))
      messages.push_back({listing, 1, 1, "Error: cannot write " + Quoted(FileNameOf(hexFile))});
  }
  // Written even when there are no messages, so the error file always reflects this run.
  if (!WriteMessageFile(errorFile, messages, control.delimiters)) {
    err << "zarvo-standin: cannot write the error file " << errorFile << "\n";
    return kFaults;
  }
  for (const TMessage& m : messages) err << MessageLine(m, control.delimiters) << "\n";
  return messages.empty() ? kDone : kFaults;
}

}  // namespace

// Wrong usage and a missing project return kUsage without any error file being written. The
// control file is read before the mode is chosen, since both modes need its pattern and
// delimiters.
int RunStandin(const std::vector<std::string>& arguments, const std::string& homePath, std::ostream& err) {
  const TArguments args = ParseArguments(arguments);
  if (args.file.empty()) {
    err << "usage: zarvo-standin PROJECT.ppro [--make|--compile] [--optimise|--optimise-fast] [-S] [-R]\n"
           "       zarvo-standin FILE.asm --assemble\n";
    return kUsage;
  }
  const TControl control = ReadControlFile(WithTrailingSeparator(homePath));
  if (args.assemble) return Assemble(args, control, err);
  const std::optional<TProjectInput> project = ReadProject(NativePath(args.file), WithTrailingSeparator(homePath));
  if (!project) {
    err << "zarvo-standin: project file " << args.file << " not found\n";
    return kUsage;
  }
  return TBuild(args, *project, control, WithTrailingSeparator(homePath), err).Run();
}

}  // namespace zarvo::standin
