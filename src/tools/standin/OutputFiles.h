#pragma once
// The files a build leaves beside the main source for the IDE: the symbol file ".u", the
// enumeration file ".enu", the report ".rept", the optimiser report ".opt", the symbol
// list ".sym" (beside the project file), the project information ".pdpro" and the
// assembler listing ".asm". Each text is made here; the caller writes it.
#include <string>

#include "CodeLayout.h"
#include "Compilation.h"
#include "ProjectInput.h"

namespace zarvo::standin {

struct TOutputContext {
  const TCompilation& c;
  const TCodeLayout& layout;
  const TProjectInput& project;
};

// File names inside the project folder are written relative to it.
std::string SymbolFileName(const TProjectInput& project, const std::string& path);

std::string SymbolFileText(const TOutputContext& out);
std::string EnumerationFileText(const TOutputContext& out);
std::string ReportFileText(const TOutputContext& out);
std::string OptimiserReportText(const TOutputContext& out);
std::string SymbolListText(const TOutputContext& out);
std::string ProjectInfoText(const TOutputContext& out);
std::string ListingText(const TOutputContext& out);

}  // namespace zarvo::standin
