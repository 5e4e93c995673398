/*
 * Parses each module once, in CompileOrder starting from the main file, and flags the main one.
 */
#include "Scanner.h"

#include "ModuleFiles.h"
#include "ModuleParser.h"

namespace zarvo::standin {

void ScanProject(TCompilation& c, const TFileFinder& finder, int mainFile) {
  TModuleFiles files(c, finder);
  TModuleParser parser(c, files);
  for (int file : files.CompileOrder(mainFile)) parser.ParseModule(file, file == mainFile);
}

}  // namespace zarvo::standin
