// The reserved words live in a constant array; a hash table over it, built by the
// compiler, finds a word with one hash and usually one comparison.
#include "core/editor/ReservedWords.h"

#include <array>
#include <cstdint>

namespace zarvo {
namespace {

// Every word is lower case, because ReservedTypeOf lowers only its input; an entry with an
// upper-case letter could never be found. The order affects only which slot a colliding word gets,
// not any lookup result.
constexpr TReservedWord kReservedWords[] = {
    {"array", rtReserved},
    {"byte", rtReserved},
    {"bit", rtReserved},
    {"boolean", rtReserved},
    {"card8", rtReserved},
    {"card32", rtReserved},
    {"card16", rtReserved},
    {"char", rtReserved},
    {"exitloop", rtReserved},
    {"false", rtReserved},
    {"file", rtReserved},
    {"fix64", rtReserved},
    {"float", rtReserved},
    {"goto", rtReserved},
    {"inherited", rtReserved},
    {"int32", rtReserved},
    {"int64", rtReserved},
    {"int16", rtReserved},
    {"integer", rtReserved},
    {"longword", rtReserved},
    {"longint", rtReserved},
    {"longint64", rtReserved},
    {"nop", rtReserved},
    {"nil", rtReserved},
    {"onsystick", rtReserved},
    {"out", rtReserved},
    {"packed", rtReserved},
    {"pointer", rtReserved},
    {"pidcontrol", rtReserved},
    {"raise", rtReserved},
    {"reference", rtReserved},
    {"return", rtReserved},
    {"set", rtReserved},
    {"bitset", rtReserved},
    {"string", rtReserved},
    {"table", rtReserved},
    {"true", rtReserved},
    {"word", rtReserved},
    {"word64", rtReserved},
    {"and", rtOper},
    {"div", rtOper},
    {"downto", rtOper},
    {"in", rtOper},
    {"mod", rtOper},
    {"not", rtOper},
    {"or", rtOper},
    {"shl", rtOper},
    {"shr", rtOper},
    {"shra", rtOper},
    {"to", rtOper},
    {"xor", rtOper},
    {"final", rtDirective},
    {"if", rtIf},
    {"do", rtDo},
    {"for", rtWhile},
    {"while", rtWhile},
    {"with", rtWhile},
    {"on", rtOn},
    {"const", rtConst},
    {"structconst", rtConst},
    {"define_fuses", rtVar},
    {"definefrom", rtVar},
    {"define_usr", rtVar},
    {"resourcestring", rtVar},
    {"var", rtVar},
    {"alias", rtType},
    {"define", rtType},
    {"type", rtType},
    {"property", rtProperty},
    {"function", rtProcedure},
    {"interrupt", rtProcedure},
    {"operator", rtProcedure},
    {"procedure", rtProcedure},
    {"process", rtProcedure},
    {"task", rtProcedure},
    {"userdevice", rtProcedure},
    {"asm", rtAsm},
    {"endasm", rtEndASM},
    {"end_asm", rtEndASM},
    {"try", rtTry},
    {"except", rtExcept},
    {"finally", rtExcept},
    {"end", rtEnd},
    {"end_if", rtEnd},
    {"endif", rtEndIf},
    {"endcase", rtEndCase},
    {"end_case", rtEndCase},
    {"endwith", rtEndWith},
    {"end_with", rtEndWith},
    {"endwhile", rtEndWhile},
    {"end_while", rtEndWhile},
    {"endfor", rtEndFor},
    {"end_for", rtEndFor},
    {"endtry", rtEndtry},
    {"end_try", rtEndtry},
    {"endloop", rtEndLoop},
    {"end_loop", rtEndLoop},
    {"|", rtEndPipe},
    {"begin", rtBegin},
    {"case", rtCase},
    {"of", rtOf},
    {"then", rtThen},
    {"object", rtClass},
    {"program", rtProgram},
    {"loop", rtRepeat},
    {"repeat", rtRepeat},
    {"until", rtUntil},
    {"record", rtRecord},
    {"protected", rtVisibility},
    {"public", rtVisibility},
    {"else", rtElse},
    {"elsif", rtElsIf},
    {"interface", rtInterface},
    {"implementation", rtImplementation},
    {"forward", rtForward},
    {"default", rtDefault},
    {"initialization", rtInitialization},
    {"finalization", rtfinalization},
    {"exports", rtUses},
    {"from", rtUses},
    {"import", rtUses},
    {"requires", rtUses},
    {"uses", rtUses},
    {"label", rtLabel},
    {"unit", rtUnit},
    {"abs", rtFuncDirective},
    {"align", rtFuncDirective},
    {"assembler", rtFuncDirective},
    {"dec", rtFuncDirective},
    {"debug_break", rtFuncDirective},
    {"export", rtFuncDirective},
    {"excl", rtFuncDirective},
    {"hi", rtFuncDirective},
    {"lo", rtFuncDirective},
    {"implements", rtFuncDirective},
    {"inc", rtFuncDirective},
    {"incl", rtFuncDirective},
    {"library", rtFuncDirective},
    {"muldivint", rtFuncDirective},
    {"odd", rtFuncDirective},
    {"ord", rtFuncDirective},
    {"overload", rtFuncDirective},
    {"pipe", rtFuncDirective},
    {"pipeflush", rtFuncDirective},
    {"piperecv", rtFuncDirective},
    {"read", rtFuncDirective},
    {"readln", rtFuncDirective},
    {"readonly", rtFuncDirective},
    {"register", rtFuncDirective},
    {"reintroduce", rtFuncDirective},
    {"resident", rtFuncDirective},
    {"resume", rtFuncDirective},
    {"start_processes", rtFuncDirective},
    {"systimer", rtFuncDirective},
    {"systimer8", rtFuncDirective},
    {"systimer32", rtFuncDirective},
    {"semaphore", rtFuncDirective},
    {"setsema", rtFuncDirective},
    {"semastat", rtFuncDirective},
    {"sqr", rtFuncDirective},
    {"sqrt", rtFuncDirective},
    {"pow", rtFuncDirective},
    {"exp", rtFuncDirective},
    {"pow10", rtFuncDirective},
    {"degtorad", rtFuncDirective},
    {"radtodeg", rtFuncDirective},
    {"arctan", rtFuncDirective},
    {"sin", rtFuncDirective},
    {"tan", rtFuncDirective},
    {"cos", rtFuncDirective},
    {"tand", rtFuncDirective},
    {"sind", rtFuncDirective},
    {"cosd", rtFuncDirective},
    {"logn", rtFuncDirective},
    {"log10", rtFuncDirective},
    {"trunc", rtFuncDirective},
    {"round", rtFuncDirective},
    {"frac", rtFuncDirective},
    {"pred", rtFuncDirective},
    {"succ", rtFuncDirective},
    {"swap", rtFuncDirective},
    {"swaplong", rtFuncDirective},
    {"suspend", rtFuncDirective},
    {"sizeof", rtFuncDirective},
    {"serout", rtFuncDirective},
    {"serin", rtFuncDirective},
    {"trap", rtFuncDirective},
    {"waitpipe", rtFuncDirective},
    {"within", rtFuncDirective},
    {"write", rtFuncDirective},
    {"writeln", rtFuncDirective},
};

// ReservedTypeOf rejects longer input before copying it into its buffer of this size, and
// BuildSlots rejects a longer entry.
constexpr std::size_t kLongestWord = 15;  // "start_processes"
// The mask kSlotCount - 1 works as a modulus only for a power of two. With fewer than 255 words
// the table stays under half full, so probe runs stay short and an empty slot always ends a
// search.
constexpr std::size_t kSlotCount = 512;   // a power of two, well over twice the word count

// Only A to Z are lowered; other bytes, UTF-8 ones included, pass unchanged.
constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// One byte of the hash: XOR, then a multiply that wraps modulo 2^32. Table and lookup must hash
// the same lower-case bytes; this holds because the entries are lower case and the lookup lowers
// before hashing.
constexpr std::uint32_t HashStep(std::uint32_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(c)) * 16777619u;  // FNV-1a
}
constexpr std::uint32_t kHashStart = 2166136261u;

// Folds HashStep over the bytes from kHashStart. Only BuildSlots calls it, while ReservedTypeOf
// folds inline as it lowers.
constexpr std::uint32_t HashOf(std::string_view word) {
  std::uint32_t hash = kHashStart;
  for (char c : word) hash = HashStep(hash, c);
  return hash;
}

// Slot -> index into kReservedWords plus one; 0 marks an empty slot. Collisions take the
// next free slot. A duplicate or over-long word stops the compilation.
using TSlotTable = std::array<std::uint8_t, kSlotCount>;
// A slot byte holds index plus one up to 255, with 0 kept for empty.
static_assert(std::size(kReservedWords) < 255);

// Being consteval, it runs only during compilation. A throw there is not a constant expression, so
// kSlots fails to compile.
consteval TSlotTable BuildSlots() {
  TSlotTable slots{};
  for (std::size_t i = 0; i < std::size(kReservedWords); ++i) {
    const std::string_view word = kReservedWords[i].word;
    if (word.empty() || word.size() > kLongestWord) throw "reserved word of bad length";
    // The start is the hash's low nine bits; the probe steps by one and wraps from 511 back to 0.
    std::size_t slot = HashOf(word) & (kSlotCount - 1);
    for (; slots[slot] != 0; slot = (slot + 1) & (kSlotCount - 1))
      if (kReservedWords[slots[slot] - 1].word == word) throw "duplicate reserved word";
    // Slots are never cleared, so the runs built here stay intact for the lookup.
    slots[slot] = static_cast<std::uint8_t>(i + 1);
  }
  return slots;
}
constexpr TSlotTable kSlots = BuildSlots();

}  // namespace

// The entries in table order, not sorted.
std::span<const TReservedWord> ReservedWords() { return kReservedWords; }

TReservedType ReservedTypeOf(std::string_view word) {
  // Empty and over-long words are never reserved; this check also keeps the copy within the 15
  // bytes of lower.
  if (word.empty() || word.size() > kLongestWord) return rtNothing;
  char lower[kLongestWord];
  std::uint32_t hash = kHashStart;
  // Lowering and hashing happen in one pass: "Begin" becomes "begin" and hashes as its entry did.
  for (std::size_t i = 0; i < word.size(); ++i) {
    lower[i] = LowerAscii(word[i]);
    hash = HashStep(hash, lower[i]);
  }
  // The key views the stack buffer, so it is used only within this call.
  const std::string_view key(lower, word.size());
  // Probes the same run BuildSlots filled; reaching an empty slot means the word is absent. The
  // loop always ends because the table always keeps empty slots.
  for (std::size_t slot = hash & (kSlotCount - 1); kSlots[slot] != 0; slot = (slot + 1) & (kSlotCount - 1)) {
    const TReservedWord& entry = kReservedWords[kSlots[slot] - 1];
    if (entry.word == key) return entry.type;
  }
  return rtNothing;
}

// True for every type other than rtNothing, operators and directives included.
bool IsReservedWord(std::string_view word) { return ReservedTypeOf(word) != rtNothing; }

}  // namespace zarvo
