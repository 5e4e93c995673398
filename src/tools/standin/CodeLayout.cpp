/*
 * Lays out a compiled model for the controller. TLayouter places static and EEPROM variables and
 * routine frames, then builds a flat list of listing pieces: the vector table, start-up, each
 * module's statement part, kept routines, library routines and flash constants. It gives each
 * piece a byte address, then encodes the instructions into words and writes the listing text. The
 * steps must run in that order: code lines read variable addresses set by PlaceData, and encoding
 * reads routine and label addresses set by AssignAddresses, since calls and jumps may point
 * forward. LayOut writes addresses and sizes back into the model's declarations.
 */
#include "CodeLayout.h"

#include <algorithm>

#include "HexText.h"
#include "ProjectChecks.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"

namespace zarvo::standin {

namespace {

enum class TOp { Nop, Ret, Reti, Call, Jmp, Rjmp, Lds, Sts, Ldd, Std, Ldi, Out };

// One instruction before encoding. Words gives its length in 16-bit words: two for CALL, JMP, LDS
// and STS, one for the rest. target holds a declaration index, -2 for Init, -3 for Main, or -1
// when no address is needed.
struct TInstr {
  TOp op = TOp::Nop;
  int reg = 24;
  int64_t k = 0;       // address, constant or displacement
  int target = -1;     // Call, Jmp, Rjmp to a routine: its declaration
  std::string symbol;  // how the operand is written
  static TInstr Plain(TOp op) {
    TInstr in;
    in.op = op;
    return in;
  }
  int Words() const { return op == TOp::Call || op == TOp::Jmp || op == TOp::Lds || op == TOp::Sts ? 2 : 1; }
};

// A piece of the listing: a label, a comment naming a source line, or an instruction.
struct TPiece {
  // Only Instr and Data pieces take flash space; the other kinds get the address of whatever
  // follows them.
  enum class Kind { Label, Source, Instr, Blank, Data } kind;
  std::string text;
  TInstr instr;
  TLineMark mark;
  std::vector<uint8_t> data;
  int64_t address = 0;
};

class TLayouter {
 public:
  TLayouter(TCompilation& c, bool optimise) : FComp(c), FOptimise(optimise) {}

  TCodeLayout Run() {
    // The checks fill the sizes; a layout without them works them out itself.
    if (FComp.typeSizes.size() != FComp.model.types.size()) FComp.typeSizes = TypeSizes(FComp.model);
    FLayout.unoptimisedSize.assign(FComp.model.decls.size(), 0);
    PlaceData();
    const int vectorWords = FComp.device && FComp.device->flash > 8192 ? 2 : 1;
    BuildPieces(vectorWords);
    AssignAddresses();
    Encode();
    return std::move(FLayout);
  }

 private:
  TDecl& Decl(int i) { return FComp.model.decls[static_cast<std::size_t>(i)]; }
  int64_t SizeOf(int type) const { return type < 0 ? 0 : FComp.typeSizes[static_cast<std::size_t>(type)]; }

  // Without optimising every routine is kept. With it, a library routine (no module) is kept when
  // it is used, and a module routine when it is reachable.
  bool Kept(int routine) {
    const TDecl& d = Decl(routine);
    if (!FOptimise) return true;
    return d.module < 0 ? d.used : d.reachable;
  }

  // RAM for the static variables and the processes' locals; frames for the other locals.
  void PlaceData() {
    // RAM variables are packed one after another from the device's RAM start (0x100 without a
    // device), each taking at least one byte so zero-sized types still get distinct addresses;
    // EEPROM variables are packed the same way from 0.
    int64_t ram = FComp.device ? FComp.device->ramStart : 0x100;
    for (int index : RamVariables(FComp.model)) {
      TDecl& d = Decl(index);
      d.address = ram;
      ram += std::max<int64_t>(1, SizeOf(d.type));
    }
    FLayout.ramUsedEnd = ram;
    int64_t eeprom = 0;
    for (int index : EEpromVariables(FComp.model)) {
      TDecl& d = Decl(index);
      d.address = eeprom;
      eeprom += std::max<int64_t>(1, SizeOf(d.type));
    }
    FLayout.eepromUsedEnd = eeprom;
    for (const TModule& m : FComp.model.modules) {
      for (const std::vector<int>* part : {&m.interfaceDecls, &m.implDecls}) {
        for (int index : *part) {
          TDecl& d = Decl(index);
          if (!IsRoutine(d.kind)) continue;
          // Frame offsets start at 2. A by-reference parameter takes two bytes and the others
          // their type's size, at least one. Example: a byte then a word parameter sit at 2 and 3,
          // and the frame size is 3.
          int64_t frame = 2;
          for (const std::vector<int>* list : {&d.params, &d.locals}) {
            for (int local : *list) {
              TDecl& l = Decl(local);
              if (l.kind != TDeclKind::Var && l.kind != TDeclKind::Param && l.kind != TDeclKind::VarParam) continue;
              if (d.kind == TDeclKind::Process && l.kind == TDeclKind::Var) continue;  // in RAM
              l.address = frame;
              frame += l.kind == TDeclKind::VarParam ? 2 : std::max<int64_t>(1, SizeOf(l.type));
            }
          }
          // Routines that get code have this replaced by their code size in AssignAddresses;
          // removed ones get 0.
          d.size = frame - 2;  // the frame, until the code replaces it
        }
      }
    }
  }

  void Piece(TPiece::Kind kind, std::string text = {}) { FPieces.push_back({kind, std::move(text), {}, {}, {}, 0}); }
  void Instr(TInstr instr) { FPieces.push_back({TPiece::Kind::Instr, {}, std::move(instr), {}, {}, 0}); }

  std::string SourceText(const TSourcePos& pos) const {
    const TSourceFile& f = FComp.sources.File(pos.file);
    // Source lines are 1-based. The text is trimmed, control characters become spaces, and it is
    // cut at 70 characters so the comment stays on one listing line.
    const std::string_view line = Trim(f.lines[static_cast<std::size_t>(pos.line) - 1]);
    std::string out;
    for (std::size_t i = 0; i < line.size() && out.size() < 70; ++i) {
      const auto ch = static_cast<unsigned char>(line[i]);
      out += ch < 0x20 || ch == 0x7F ? ' ' : static_cast<char>(ch);
    }
    return out;
  }

  // The instructions of one source line, from the names it mentions.
  void CodeLine(const TCodeLine& line, int module, int routine) {
    // The Source piece goes in first; if the line produces nothing it is popped again at the end.
    TPiece source{TPiece::Kind::Source, {}, {}, {line.pos, module, routine, 0, 0}, {}, 0};
    source.text = "; " + FileNameOf(FComp.sources.File(line.pos.file).path) + " " + std::to_string(line.pos.line) +
                  ": " + SourceText(line.pos);
    const std::size_t before = FPieces.size();
    FPieces.push_back(std::move(source));
    std::optional<TInstr> store;
    std::vector<TInstr> calls;
    int emitted = 0;
    // At most four instructions are emitted per line, and a store taken for an assignment does not
    // count towards them. References that do not resolve, or that name none of the handled kinds,
    // are passed over.
    for (std::size_t i = 0; i < line.refs.size() && emitted < 4; ++i) {
      const auto target = FComp.Resolve(line.refs[i], module, routine);
      if (!target) continue;
      const int index = target->decl;
      const TDecl& d = Decl(index);
      TInstr instr;
      // An enumeration member becomes an LDI of the low byte of its value.
      if (target->member >= 0) {
        instr = {TOp::Ldi, 24,
                 FComp.model.types[static_cast<std::size_t>(d.type)]
                         .members[static_cast<std::size_t>(target->member)]
                         .value &
                     0xFF,
                 -1, line.refs[i]};
      } else if (IsRoutine(d.kind)) {
        // A call goes to the routine's definition when the declaration has a separate one, and is
        // dropped when that body was left out by the optimiser.
        const int body = d.definition >= 0 ? d.definition : index;
        if (!Kept(body)) continue;
        instr = {TOp::Call, 0, 0, body, d.name};
      } else if (d.kind == TDeclKind::Var && d.owner < 0) {
        instr = {TOp::Lds, 24, d.address, -1, d.name};
      } else if (d.kind == TDeclKind::Var || d.kind == TDeclKind::Param || d.kind == TDeclKind::VarParam) {
        // The displacement is capped at 63, the largest the 6-bit field of LDD/STD holds, so a
        // local at offset 70 is written as Y+63.
        instr = {TOp::Ldd, 24, std::min<int64_t>(d.address, 63), -1,
                 "Y+" + std::to_string(std::min<int64_t>(d.address, 63))};
      } else if (d.kind == TDeclKind::Const && d.value.kind != TConstValue::Kind::None && !d.romConst) {
        instr = {TOp::Ldi, 24, d.value.i & 0xFF, -1, d.name};
      } else {
        continue;
      }
      // For an assignment, the first variable load becomes the line's store and is emitted last,
      // after the other loads and the calls.
      if (line.assigns && emitted == 0 && !store && (instr.op == TOp::Lds || instr.op == TOp::Ldd)) {
        store = instr;
        store->op = instr.op == TOp::Lds ? TOp::Sts : TOp::Std;
        continue;
      }
      // Arguments are loaded before the calls that take them.
      if (instr.op == TOp::Call)
        calls.push_back(instr);
      else
        Instr(instr);
      ++emitted;
    }
    for (const TInstr& call : calls) Instr(call);
    if (store) Instr(*store);
    // A line that jumps gets an RJMP back to its routine's start, or to Main for a statement part.
    if (line.jumps) Instr({TOp::Rjmp, 0, 0, routine >= 0 ? routine : -3, routine >= 0 ? Decl(routine).name : "Main"});
    // An assignment that produced no instruction still gets an LDI R24, $00, so its source line
    // keeps an address of its own.
    if (FPieces.size() == before + 1 && !line.assigns)
      FPieces.pop_back();  // nothing made: no code line
    else if (FPieces.size() == before + 1)
      Instr({TOp::Ldi, 24, 0, -1, "$00"});
  }

  void RoutineCode(int index) {
    TDecl& d = Decl(index);
    // The start is the index of the Blank piece; since blanks and labels take no space, that piece
    // has the label's address.
    FRoutineStart.emplace_back(index, FPieces.size());
    Piece(TPiece::Kind::Blank);
    Piece(TPiece::Kind::Label, d.name + ":");
    if (d.module < 0) {
      // A library routine: a small body of its own.
      Instr({TOp::Ldi, 24, 0, -1, "$00"});
      Instr(TInstr::Plain(TOp::Nop));
    } else {
      for (const TCodeLine& line : d.code) CodeLine(line, d.module, index);
    }
    Instr(TInstr::Plain(d.kind == TDeclKind::Interrupt ? TOp::Reti : TOp::Ret));
    FLayout.routines.push_back(index);
  }

  void BuildPieces(int vectorWords) {
    const std::string cpu = FComp.device ? FComp.device->name : "AVR";
    const TModule* program =
        FComp.model.program >= 0 ? &FComp.model.modules[static_cast<std::size_t>(FComp.model.program)] : nullptr;
    Piece(TPiece::Kind::Blank,
          "; zarvo-standin listing of " + (program ? program->name : std::string("?")) + " for " + cpu);
    Piece(TPiece::Kind::Blank, "; made by the stand-in toolchain: real instructions, not a translation of the program");
    Piece(TPiece::Kind::Blank, "        .DEVICE " + cpu);
    Piece(TPiece::Kind::Blank, "        .CSEG");
    Piece(TPiece::Kind::Blank, "        .ORG $0000");
    // The vector table: the reset, then each interrupt's handler or a return.
    const std::vector<std::string> vectors = FComp.device ? FComp.device->vectors : std::vector<std::string>{"RESET"};
    // Slot 0 always jumps to Init. Every other slot jumps to an interrupt with a body whose name
    // matches the vector's name, ignoring case (the last such declaration wins), or else holds a
    // RETI.
    for (std::size_t v = 0; v < vectors.size(); ++v) {
      int handler = -1;
      for (std::size_t i = 0; i < FComp.model.decls.size() && v > 0; ++i) {
        const TDecl& d = FComp.model.decls[i];
        if (d.kind == TDeclKind::Interrupt && d.hasBody && EqualsNoCase(d.name, vectors[v]))
          handler = static_cast<int>(i);
      }
      // Devices with more than 8192 bytes of flash use two-word JMPs, chosen in Run, and a free
      // slot then gets a NOP after its RETI so every slot has the same size.
      const TOp jump = vectorWords == 2 ? TOp::Jmp : TOp::Rjmp;
      if (v == 0)
        Instr({jump, 0, 0, -2, "Init"});
      else if (handler >= 0)
        Instr({jump, 0, 0, handler, Decl(handler).name});
      else {
        Instr(TInstr::Plain(TOp::Reti));
        if (vectorWords == 2) Instr(TInstr::Plain(TOp::Nop));
      }
    }
    FVectorEnd = FPieces.size();
    Piece(TPiece::Kind::Blank);
    Piece(TPiece::Kind::Label, "Init:");
    FInit = FPieces.size();
    // Init loads the stack pointer through R16 with the last RAM address (0x4FF without a device),
    // the high byte into SPH and the low byte into SPL.
    const int64_t ramEnd = FComp.device ? FComp.device->ramEnd : 0x4FF;
    Instr({TOp::Ldi, 16, (ramEnd >> 8) & 0xFF, -1, Hex((ramEnd >> 8) & 0xFF, 2)});
    Instr({TOp::Out, 16, 0x3E, -1, "SPH"});
    Instr({TOp::Ldi, 16, ramEnd & 0xFF, -1, Hex(ramEnd & 0xFF, 2)});
    Instr({TOp::Out, 16, 0x3D, -1, "SPL"});
    Piece(TPiece::Kind::Blank);
    Piece(TPiece::Kind::Label, "Main:");
    FMain = FPieces.size();
    // Every module's statement part follows in module order, closed by an RJMP back to Main so the
    // program loops.
    for (std::size_t m = 0; m < FComp.model.modules.size(); ++m) {
      const TModule& module = FComp.model.modules[m];
      for (const TCodeLine& line : module.mainCode) CodeLine(line, static_cast<int>(m), -1);
    }
    Instr({TOp::Rjmp, 0, 0, -3, "Main"});
    // The routines, module by module, then the library.
    for (const TModule& module : FComp.model.modules) {
      for (int index : module.implDecls) {
        const TDecl& d = Decl(index);
        if (!IsRoutine(d.kind) || !d.hasBody) continue;
        if (Kept(index))
          RoutineCode(index);
        else
          FLayout.removed.push_back(index);
      }
    }
    for (int index : FComp.model.systemDecls) {
      if (!IsRoutine(Decl(index).kind)) continue;
      if (Kept(index))
        RoutineCode(index);
      else
        FLayout.removed.push_back(index);
    }
    FCodeEnd = FPieces.size();
    // Constants kept in flash.
    for (std::size_t i = 0; i < FComp.model.decls.size(); ++i) {
      const TDecl& d = FComp.model.decls[i];
      // Only module constants kept in flash get data; library constants do not.
      if (d.kind != TDeclKind::Const || !d.romConst || d.module < 0) continue;
      std::vector<uint8_t> bytes;
      // A string gets its bytes and a closing zero; any other constant gets zero bytes for its
      // type's size, at least one.
      if (d.value.kind == TConstValue::Kind::Str) {
        bytes.assign(d.value.s.begin(), d.value.s.end());
        bytes.push_back(0);
      } else {
        bytes.assign(static_cast<std::size_t>(std::max<int64_t>(1, SizeOf(d.type))), 0);
      }
      // Padding to an even count keeps the next piece on a word boundary and lets Encode read
      // every byte pair without running past the end.
      if (bytes.size() % 2) bytes.push_back(0);
      FConsts.push_back(static_cast<int>(i));
      FPieces.push_back({TPiece::Kind::Data, UpperCaseAscii(d.name) + ":", {}, {}, std::move(bytes), 0});
    }
  }

  void AssignAddresses() {
    int64_t address = 0;
    std::size_t routine = 0;
    for (std::size_t i = 0; i < FPieces.size(); ++i) {
      TPiece& p = FPieces[i];
      // The boundaries are checked before this piece's size is added, so each records the address
      // where that piece starts.
      if (i == FVectorEnd) FLayout.vectorTableSize = address;
      if (i == FCodeEnd) {
        FLayout.codeSize = address;
        FLayout.romConstStart = address;
      }
      // FRoutineStart is in piece order, so a single cursor sets each routine's address when its
      // start piece is reached.
      while (routine < FRoutineStart.size() && FRoutineStart[routine].second == i) {
        Decl(FRoutineStart[routine].first).address = address;
        ++routine;
      }
      p.address = address;
      if (p.kind == TPiece::Kind::Instr) address += 2 * p.instr.Words();
      if (p.kind == TPiece::Kind::Data) {
        address += static_cast<int64_t>(p.data.size());
      }
    }
    // With no flash constants FCodeEnd equals the piece count and the loop never reached it, so
    // the code size comes from the final address.
    if (FCodeEnd == FPieces.size()) {
      FLayout.codeSize = address;
      FLayout.romConstStart = address;
    }
    FLayout.romConstSize = address - FLayout.romConstStart;
    // Data pieces appear in the same order as FConsts, so a running index pairs each one with its
    // declaration.
    std::size_t c = 0;
    for (TPiece& p : FPieces) {
      if (p.kind == TPiece::Kind::Data) Decl(FConsts[c++]).address = p.address;
    }
    // Routine sizes: from each start to the next routine or the end of the code.
    for (std::size_t r = 0; r < FLayout.routines.size(); ++r) {
      const int64_t next = r + 1 < FLayout.routines.size() ? Decl(FLayout.routines[r + 1]).address : FLayout.codeSize;
      TDecl& d = Decl(FLayout.routines[r]);
      d.size = next - d.address;
      FLayout.unoptimisedSize[static_cast<std::size_t>(FLayout.routines[r])] = d.size;
    }
    for (int index : FLayout.removed) {
      // What the routine would have taken: two words a code line and the return.
      int64_t size = Decl(index).module < 0 ? 6 : 2;  // a library routine's body is three words
      // Each code line counts as one word plus one per reference, so a line naming three names
      // adds 8 bytes.
      for (const TCodeLine& line : Decl(index).code) size += 2 * static_cast<int64_t>(1 + line.refs.size());
      FLayout.unoptimisedSize[static_cast<std::size_t>(index)] = size;
      Decl(index).address = 0;
      Decl(index).size = 0;
    }
  }

  int64_t TargetAddress(const TInstr& in) {
    // Targets -2 and -3 are the Init and Main labels; any other negative target encodes address 0.
    if (in.target == -2) return FPieces[FInit].address;
    if (in.target == -3) return FPieces[FMain].address;
    if (in.target >= 0) return Decl(in.target).address;
    return 0;
  }

  std::vector<uint16_t> Words(const TInstr& in, int64_t address) {
    const auto d = static_cast<uint16_t>(in.reg & 0x1F);
    switch (in.op) {
      case TOp::Nop: return {0x0000};
      case TOp::Ret: return {0x9508};
      case TOp::Reti: return {0x9518};
      case TOp::Call:
      case TOp::Jmp: {
        // CALL and JMP take a word address: the byte address is halved and its bits 16 to 21 are
        // spread over the first word. Example: a target at byte 0x1000 gives k = 0x800, encoded as
        // 940E 0800.
        const int64_t k = TargetAddress(in) / 2;
        const auto hi = static_cast<uint16_t>((k >> 16) & 0x3F);
        const uint16_t base = in.op == TOp::Call ? 0x940E : 0x940C;
        return {static_cast<uint16_t>(base | ((hi >> 1) << 4) | (hi & 1)), static_cast<uint16_t>(k & 0xFFFF)};
      }
      case TOp::Rjmp: {
        // The RJMP offset counts words from the instruction after this one and keeps 12 bits.
        // Example: at 0x10 jumping to 0x20, k = (0x20 - 0x10 - 2) / 2 = 7, giving C007; a backward
        // jump's negative k keeps its low 12 bits.
        const int64_t k = (TargetAddress(in) - address - 2) / 2;
        return {static_cast<uint16_t>(0xC000 | (k & 0x0FFF))};
      }
      case TOp::Lds: return {static_cast<uint16_t>(0x9000 | (d << 4)), static_cast<uint16_t>(in.k & 0xFFFF)};
      case TOp::Sts: return {static_cast<uint16_t>(0x9200 | (d << 4)), static_cast<uint16_t>(in.k & 0xFFFF)};
      case TOp::Ldd:
      case TOp::Std: {
        const auto q = static_cast<uint16_t>(in.k & 0x3F);
        const uint16_t base = in.op == TOp::Ldd ? 0x8008 : 0x8208;
        // The 6-bit displacement q is split over the word: bit 5 goes to bit 13, bits 3 and 4 go
        // to bits 10 and 11, bits 0 to 2 stay low, and the register fills bits 4 to 8.
        return {static_cast<uint16_t>(base | ((q & 0x20) << 8) | ((q & 0x18) << 7) | (d << 4) | (q & 0x07))};
      }
      case TOp::Ldi: {
        const auto k = static_cast<uint16_t>(in.k & 0xFF);
        // LDI reaches only R16 to R31, so the register is stored less 16 in four bits. Example:
        // LDI R24, $3C gives 0xE000 | 0x300 | 0x80 | 0xC = E38C.
        return {static_cast<uint16_t>(0xE000 | ((k & 0xF0) << 4) | ((d - 16) << 4) | (k & 0x0F))};
      }
      case TOp::Out: {
        const auto a = static_cast<uint16_t>(in.k & 0x3F);
        // The 6-bit I/O address puts its bits 4 and 5 at bits 9 and 10 and keeps bits 0 to 3 low.
        // Example: OUT SPL, R16 with 0x3D gives 0xB800 | 0x600 | 0x100 | 0xD = BF0D.
        return {static_cast<uint16_t>(0xB800 | ((a & 0x30) << 5) | (d << 4) | (a & 0x0F))};
      }
    }
    return {0};
  }

  static std::string Mnemonic(TOp op) {
    switch (op) {
      case TOp::Nop: return "NOP";
      case TOp::Ret: return "RET";
      case TOp::Reti: return "RETI";
      case TOp::Call: return "CALL";
      case TOp::Jmp: return "JMP";
      case TOp::Rjmp: return "RJMP";
      case TOp::Lds: return "LDS";
      case TOp::Sts: return "STS";
      case TOp::Ldd: return "LDD";
      case TOp::Std: return "STD";
      case TOp::Ldi: return "LDI";
      case TOp::Out: return "OUT";
    }
    return "NOP";
  }

  static std::string Operands(const TInstr& in) {
    const std::string reg = "R" + std::to_string(in.reg);
    switch (in.op) {
      case TOp::Nop:
      case TOp::Ret:
      case TOp::Reti: return {};
      case TOp::Call:
      case TOp::Jmp:
      case TOp::Rjmp: return in.symbol;
      case TOp::Lds: return reg + ", " + in.symbol;
      case TOp::Ldd: return reg + ", " + in.symbol;
      case TOp::Sts:
      case TOp::Std: return in.symbol + ", " + reg;
      // An LDI without a written symbol shows its constant in hex.
      case TOp::Ldi: return reg + ", " + (in.symbol.empty() ? Hex(in.k, 2) : in.symbol);
      case TOp::Out: return in.symbol + ", " + reg;
    }
    return {};
  }

  // At least one space always follows the text, so a long field never runs into the next one.
  static std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width)
      text.append(width - text.size(), ' ');
    else
      text += ' ';
    return text;
  }

  void Encode() {
    for (TPiece& p : FPieces) {
      switch (p.kind) {
        case TPiece::Kind::Blank: FLayout.listing.push_back(p.text); break;
        case TPiece::Kind::Label: FLayout.listing.push_back(p.text); break;
        case TPiece::Kind::Source:
          FLayout.listing.push_back(p.text);
          p.mark.address = p.address;
          // The listing size after the push is the 1-based number of the comment line just added.
          p.mark.asmLine = static_cast<int>(FLayout.listing.size());
          FLayout.marks.push_back(p.mark);
          break;
        case TPiece::Kind::Instr: {
          std::string words;
          // substr(1) drops the first character of Hex's text, leaving the bare digits of each
          // word after the address.
          for (uint16_t w : Words(p.instr, p.address)) words += " " + Hex(w, 4).substr(1);
          FLayout.listing.push_back(Padded("        " + Padded(Mnemonic(p.instr.op), 6) + Operands(p.instr), 48) +
                                    "; " + Hex(p.address, 4) + ":" + words);
          break;
        }
        case TPiece::Kind::Data: {
          FLayout.listing.push_back(p.text);
          // Two bytes a word, the lower one first, as flash holds them.
          for (std::size_t i = 0; i < p.data.size(); i += 16) {
            std::string db, words;
            for (std::size_t j = i; j < p.data.size() && j < i + 16; j += 2) {
              db += (db.empty() ? "" : ", ") + Hex(p.data[j], 2) + ", " + Hex(p.data[j + 1], 2);
              words += " " + Hex(p.data[j] | (p.data[j + 1] << 8), 4).substr(1);
            }
            FLayout.listing.push_back(Padded("        .DB   " + db, 48) + "; " +
                                      Hex(p.address + static_cast<int64_t>(i), 4) + ":" + words);
          }
          break;
        }
      }
    }
  }

  TCompilation& FComp;
  bool FOptimise;
  TCodeLayout FLayout;
  std::vector<TPiece> FPieces;
  std::vector<std::pair<int, std::size_t>> FRoutineStart;
  std::vector<int> FConsts;
  std::size_t FVectorEnd = 0, FInit = 0, FMain = 0, FCodeEnd = 0;
};

}  // namespace

TCodeLayout LayOut(TCompilation& c, bool optimise) { return TLayouter(c, optimise).Run(); }

}  // namespace zarvo::standin
