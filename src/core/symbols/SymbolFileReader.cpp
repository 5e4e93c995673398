#include "core/symbols/SymbolFileReader.h"

#include <new>

#include "core/common/AtomicFile.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/common/TextCodec.h"
#include "core/settings/IniEditor.h"
#include "core/symbols/CodeSection.h"
#include "core/symbols/DeclarationReader.h"
#include "core/symbols/SymbolFileScan.h"
#include "core/symbols/SymbolTokens.h"

namespace zarvo {

namespace {

// Records a load may allocate: a fixed allowance plus some per byte of the file, so a
// hostile file cannot take more memory than a proportion of its size. Real files need
// well below one per byte; a variable of a large record type costs a few per byte.
constexpr std::size_t kBaseBlocks = 16384;
constexpr std::size_t kBlocksPerByte = 8;

class TArenaLimit {
 public:
  TArenaLimit(TSymbolArena& arena, std::size_t fileSize) : FArena(arena) {
    arena.SetLimit(kBaseBlocks + kBlocksPerByte * fileSize);
  }
  ~TArenaLimit() { FArena.ClearLimit(); }
  TArenaLimit(const TArenaLimit&) = delete;
  TArenaLimit& operator=(const TArenaLimit&) = delete;

 private:
  TSymbolArena& FArena;
};

std::string TextOf(std::string bytes) {
  auto decoded = DecodeText(bytes);
  return decoded ? std::move(decoded->text) : std::move(bytes);
}

}  // namespace

std::string SymbolFileName(const std::string& mainFile) {
  const std::size_t mark = mainFile.find_last_of(".\\/");
  const bool hasExtension = mark != std::string::npos && mainFile[mark] == '.';
  return (hasExtension ? mainFile.substr(0, mark) : mainFile) + ".u";
}

bool TSymbolFileReader::LoadSymbolFiles(TSlotSymbols& slot, TSymbolLoadHost& host) {
  host.ResetSymbolTrees();
  FreeSymbolTables(slot);
  const TIniEditor* project = host.ProjectIni();
  IsXMegaProject = project && UpperCaseAscii(project->ReadStr("MainParams", "CPUname", "")).starts_with("XMEGA");

  auto bytes = ReadWholeFile(NativePath(SymbolFileName(host.MainFile())));
  if (!bytes) return false;
  ReadSymbolBytes(slot, host, std::move(*bytes));
  return true;
}

void TSymbolFileReader::ReadSymbolBytes(TSlotSymbols& slot, TSymbolLoadHost& host, std::string bytes) {
  slot.FileNameArr = {};
  slot.FileNum = 0;
  slot.UnitIndex = 0;
  slot.UserList = {"PROJECT " + host.ProjName(), std::string(34, '-')};
  TSymbolMessages messages(host, host.ProjName());
  TFlashMap flash;
  TArenaLimit limit(slot.Garbage, bytes.size());
  try {
    FUnitFileLines = SplitLines(TextOf(std::move(bytes)));
    FCodeStart = ScanUnitFile(FUnitFileLines, flash, messages);
    TReadContext ctx{slot, host, messages, FUnitFileLines, FCodeStart};
    ReadDeclarations(ctx);
    if (FCodeStart < 1)
      messages.ErrorsFound();
    else
      ReadCodeSection(ctx);
  } catch (const TReadAborted&) {
    // reported where it happened; what was read so far stays
  } catch (const std::bad_alloc&) {
    messages.NotEnoughMemory();
  }
  slot.FlashUsing = flash.FlashUsing;
  slot.FlashSize = flash.RomSize;
  slot.FlashUsed = flash.Total;
  slot.BootApp = flash.BootApp;
  slot.ROMCONST = flash.RomConst;
}

}  // namespace zarvo
