/*
 * Checks the reserved-word table and its lookup: ReservedWords lists each word with its
 * TReservedType, and ReservedTypeOf finds a word's type in any letter case, giving rtNothing for
 * anything not in the table. IsReservedWord must agree with that lookup in every case.
 */
#include "core/editor/ReservedWords.h"

#include <gtest/gtest.h>

#include <string>

#include "core/common/Text.h"

namespace zarvo {
namespace {

// Pins three enumerator values, so inserting or reordering a type fails to compile instead of
// shifting the numbers unnoticed.
static_assert(rtEndPipe == 25 && rtLineFeed == 29 && rtWord64 == 73, "74 types in fixed order");

TEST(ReservedWordsTest, TableHoldsEveryWordOnceInLowerCase) {
  // The count is exact, so an added word fails here too until the number is updated.
  EXPECT_EQ(ReservedWords().size(), 191u);  // a lost word would style as a plain name
  for (const TReservedWord& entry : ReservedWords()) {
    SCOPED_TRACE(std::string(entry.word));
    // Every entry must be stored in lower case; the check expects "|" to be the only entry that
    // upper-casing leaves unchanged.
    EXPECT_EQ(UpperCaseAscii(entry.word) == entry.word, entry.word == "|");
    // Found again in upper case, with its own type: no probe chain loses a word.
    EXPECT_EQ(ReservedTypeOf(UpperCaseAscii(entry.word)), entry.type);
  }
}

struct TWordCase {
  const char* word;
  TReservedType type;
};

TEST(ReservedWordsTest, WordsHaveTheirTypesInAnyLetterCase) {
  // Several spellings share one type, such as "endasm" and "end_asm" or "end" and "End_If"; the
  // near misses at the end show that matching is of the whole word, with nothing trimmed, as
  // "endasm " shows.
  const TWordCase cases[] = {
      {"array", rtReserved},
      {"BitSet", rtReserved},
      {"word64", rtReserved},
      {"shra", rtOper},
      {"final", rtDirective},
      {"IF", rtIf},
      {"do", rtDo},
      {"With", rtWhile},
      {"on", rtOn},
      {"structconst", rtConst},
      {"define_fuses", rtVar},
      {"define", rtType},
      {"property", rtProperty},
      {"userdevice", rtProcedure},
      {"asm", rtAsm},
      {"EndAsm", rtEndASM},
      {"end_asm", rtEndASM},
      {"try", rtTry},
      {"finally", rtExcept},
      {"end", rtEnd},
      {"End_If", rtEnd},
      {"endif", rtEndIf},
      {"end_case", rtEndCase},
      {"endwith", rtEndWith},
      {"end_while", rtEndWhile},
      {"endfor", rtEndFor},
      {"end_try", rtEndtry},
      {"endloop", rtEndLoop},
      {"|", rtEndPipe},
      {"BEGIN", rtBegin},
      {"begin", rtBegin},
      {"Begin", rtBegin},
      {"case", rtCase},
      {"of", rtOf},
      {"then", rtThen},
      {"object", rtClass},
      {"program", rtProgram},
      {"loop", rtRepeat},
      {"until", rtUntil},
      {"record", rtRecord},
      {"protected", rtVisibility},
      {"else", rtElse},
      {"elsif", rtElsIf},
      {"interface", rtInterface},
      {"implementation", rtImplementation},
      {"forward", rtForward},
      {"default", rtDefault},
      {"initialization", rtInitialization},
      {"finalization", rtfinalization},
      {"requires", rtUses},
      {"label", rtLabel},
      {"unit", rtUnit},
      {"SEMAPHORE", rtFuncDirective},
      {"start_processes", rtFuncDirective},
      {"writeln", rtFuncDirective},
      // Not reserved: near misses, too long, empty, other scripts.
      {"beginx", rtNothing},
      {"begi", rtNothing},
      {"start_processes1", rtNothing},
      {"", rtNothing},
      {"||", rtNothing},
      {"endasm ", rtNothing},
      {"\xC3\xA4nd", rtNothing},
      {"elseif", rtNothing},
      {"exit", rtNothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(ReservedTypeOf(c.word), c.type);
    EXPECT_EQ(IsReservedWord(c.word), c.type != rtNothing);
  }
}

}  // namespace
}  // namespace zarvo
