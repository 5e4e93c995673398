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

// The bytes of records a load may allocate: a fixed allowance plus some per byte of the
// file, so that no large file, however hostile, costs more than ten bytes of memory per
// byte with its text and tables. A real file needs about three per byte, a file of
// nothing but declarations about six. Record types made of record types are copied
// member by member into every variable and field of them: the allowance lets a small
// program nest them deeply, and a hostile file soon reaches the limit.
constexpr std::size_t kBaseBytes = std::size_t{8} << 20;
constexpr std::size_t kBytesPerFileByte = 7;

class TArenaLimit {
 public:
  TArenaLimit(TSymbolArena& arena, std::size_t fileSize) : FArena(arena) {
    arena.SetLimit(kBaseBytes + kBytesPerFileByte * fileSize);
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
    FUnitFileLines = TSymbolFileLines(TextOf(std::move(bytes)));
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
