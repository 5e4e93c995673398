// The block structure: header, sections, procedures, statement, case and assembler blocks.
#include "core/beautifier/CodeFormatterFormatter.h"

#include <string>

namespace zarvo {

namespace {
bool EndsAsmLine(TReservedType type) {
  switch (type) {
    case rtSemiColon:
    case rtIf:
    case rtWhile:
    case rtAsm:
    case rtRepeat:
    case rtProcedure:
    case rtEnd:
    case rtBegin: return true;
    default: return false;
  }
}
}  // namespace

// Hands the current token to the innermost block; a block that ends before the token
// hands it on to the block around it.
void TCodeFormatterFormatter::Dispatch() {
  for (;;) {
    bool done = true;
    if (FStack.Empty()) {
      done = HeaderToken();
    } else {
      switch (FStack.Top().type) {
        case TBlockType::Program: done = SectionToken(TContext::Program); break;
        case TBlockType::Unit: done = SectionToken(TContext::Unit); break;
        case TBlockType::Initialization: done = InitializationToken(); break;
        case TBlockType::Declarations:
        case TBlockType::Types:
        case TBlockType::Record: done = DeclarationToken(); break;
        case TBlockType::Uses: done = UsesToken(); break;
        case TBlockType::Procedure: done = ProcedureToken(); break;
        case TBlockType::Begin: done = BeginToken(); break;
        case TBlockType::Case: done = CaseToken(); break;
        case TBlockType::Asm: done = AsmToken(); break;
        case TBlockType::AsmLine: done = AsmLineToken(); break;
      }
    }
    if (done) return;
  }
}

// Before a header: names, numbers, strings and comments pass; "program" or "unit" opens
// the text; anything else asks whether the text is an include file.
bool TCodeFormatterFormatter::HeaderToken() {
  const TPascalToken& token = Cur();
  if (token.IsLineFeed() || token.IsComment() || token.Is(rtNothing)) return true;
  if (token.Is(rtProgram) || token.Is(rtUnit)) {
    FHeaderFound = true;
    FStack.Push(token.Is(rtProgram) ? TBlockType::Program : TBlockType::Unit);
    return true;
  }
  if (!OnAskInclude || !OnAskInclude()) return true;
  FHeaderFound = true;
  FInclude = true;
  FStack.Push(TBlockType::Unit);
  return false;
}

bool TCodeFormatterFormatter::SectionToken(TContext context) {
  const int base = context == TContext::Initialization ? 2 : 0;
  const TPascalToken& token = Cur();
  switch (token.reservedType) {
    case rtConst:
    case rtVar:
    case rtProperty:
    case rtType: OpenSection(context, base); return true;
    case rtProcedure: OpenProcedure(context, base); return true;
    case rtUses:
      PlaceKeyword(base);
      FStack.Push(TBlockType::Uses);
      UsesWord();
      return true;
    case rtBegin:
      if (context == TContext::Program || context == TContext::Unit) OpenMainBlock(context);
      return true;
    case rtInterface:
    case rtImplementation:
      if (context != TContext::Unit) return true;
      PlaceLineAt(0);
      BreakAfter(FCur);
      FInterface = token.Is(rtInterface);
      FImplementation = !FInterface;
      FStack.FNIndent = FInterface ? 2 : 0;
      return true;
    case rtInitialization:
      PlaceLineAt(0);
      BreakAfter(FCur);
      if (context == TContext::Initialization) FStack.Pop();
      OpenInitialization();
      return true;
    case rtfinalization:
      PlaceLineAt(0);
      if (context != TContext::Initialization) OpenInitialization();
      return true;
    default: break;
  }
  // An include file's statements form its initialization part.
  if (context == TContext::Unit && FInclude && !token.IsLineFeed() && !token.IsComment() &&
      token.wordType != wtCompDirective) {
    OpenInitialization();
    PlaceLineAt(FStack.FNIndent);
    return false;
  }
  return true;
}

// Places a section keyword's line and returns its column: inside a procedure the keyword
// stands two columns left of the procedure's content, elsewhere at the section's base.
int TCodeFormatterFormatter::PlaceKeyword(int base) {
  if (FStack.FProcLevel > 0)
    Outdent();
  else
    PlaceLineAt(base);
  return LineIndent();
}

void TCodeFormatterFormatter::OpenSection(TContext context, int base) {
  const int column = PlaceKeyword(base);
  const bool types = Cur().Is(rtType);
  FEqCol = FColonCol = kNoColumn;
  FSectionKind = types ? TBlockType::Types : TBlockType::Declarations;
  FStack.Push(FSectionKind);
  FSectionIndent = FStack.FNIndent = column + 2;
  FDeclDepth = 0;
  FFuncDecl = false;
  const bool keepsLine = context == TContext::Program || (context == TContext::Unit && !FImplementation);
  if (types || !keepsLine) BreakAfter(FCur);
}

void TCodeFormatterFormatter::OpenProcedure(TContext context, int base) {
  // In the implementation part a blank line sets a procedure off from the code above it.
  if (FImplementation && !FLineHasText && FLastKind == TLineKind::Code && !IsForwardDeclaration(FCur)) {
    Emit("");
    FLastKind = TLineKind::Blank;
  }
  if (context != TContext::Procedure) PlaceLineAt(base);
  const int column = LineIndent();
  TSegmentEntry& entry = FStack.Push(TBlockType::Procedure);
  entry.countsLevel = !FInterface;
  if (entry.countsLevel) ++FStack.FProcLevel;
  FHeadingDepth = 0;
  FStack.FNIndent = column + 2;
}

// Whether the heading ends in "; forward". The search stops at words that cannot belong
// to a heading, so a broken heading is not searched to the end of the text.
bool TCodeFormatterFormatter::IsForwardDeclaration(TIndex at) const {
  int depth = 0;
  for (at = FTokens.Next(at); at != kNone; at = FTokens.Next(at)) {
    switch (FTokens[at].reservedType) {
      case rtLeftBr:
      case rtLeftHook: ++depth; break;
      case rtRightBr:
      case rtRightHook:
        if (depth > 0) --depth;
        break;
      case rtSemiColon:
        if (depth == 0) {
          const TIndex next = NextSignificant(at);
          return next != kNone && FTokens[next].Is(rtForward);
        }
        break;
      case rtConst:
      case rtVar:  // parameter kinds inside the brackets
        if (depth == 0) return false;
        break;
      case rtProcedure:
      case rtBegin:
      case rtType:
      case rtProperty:
      case rtEnd:
      case rtAsm:
      case rtInterface:
      case rtImplementation:
      case rtInitialization:
      case rtfinalization:
      case rtUses:
      case rtProgram:
      case rtUnit: return false;
      default: break;
    }
  }
  return false;
}

// The main program's block or a unit's implementation-level "begin".
void TCodeFormatterFormatter::OpenMainBlock(TContext context) {
  RestoreStatement();
  FEqCol = FColonCol = kNoColumn;
  PlaceLineAt(FSettings.IndentBegin && context == TContext::Unit ? 2 : 0);
  FStack.Push(TBlockType::Begin);
  FStack.FNIndent = FSettings.IndentBegin ? 4 : 2;
  if (FSettings.IndentBegin) BreakAfter(FCur);
}

void TCodeFormatterFormatter::OpenInitialization() {
  RestoreStatement();
  FStack.Push(TBlockType::Initialization);
  FStack.FNIndent = FSettings.IndentBegin ? 4 : 2;
}

bool TCodeFormatterFormatter::InitializationToken() {
  switch (Cur().reservedType) {
    case rtConst:
    case rtVar:
    case rtProperty:
    case rtType:
    case rtProcedure:
    case rtUses:
    case rtInitialization:
    case rtfinalization:
    case rtInterface:
    case rtImplementation: return SectionToken(TContext::Initialization);
    case rtEnd: return true;
    default: StatementToken(); return true;
  }
}

bool TCodeFormatterFormatter::ProcedureToken() {
  TSegmentEntry& procedure = FStack.Top();
  const TReservedType type = Cur().reservedType;
  if (procedure.aux == 0) {  // the heading
    switch (type) {
      case rtLeftBr:
        if (FHeadingDepth++ == 0) {
          FHeadingParenSaved = FStack.FNIndent;
          FStack.FNIndent = FLineWidth + OutputWidth(FCur);
        }
        return true;
      case rtLeftHook: ++FHeadingDepth; return true;
      case rtRightBr:
      case rtRightHook:
        if (FHeadingDepth > 0 && --FHeadingDepth == 0 && type == rtRightBr) FStack.FNIndent = FHeadingParenSaved;
        return true;
      case rtSemiColon:
        if (FHeadingDepth > 0) return true;
        procedure.aux = 1;
        if (FInterface) FStack.Pop();  // a declaration only
        return true;
      case rtBegin:
      case rtAsm:
      case rtConst:
      case rtVar:
      case rtProperty:
      case rtType:
        if (FHeadingDepth > 0) return true;
        procedure.aux = 1;  // a heading without its ";"
        break;
      case rtForward:
      case rtInterface:
      case rtImplementation:
      case rtInitialization:
      case rtfinalization: break;
      default: return true;
    }
  }
  switch (type) {
    case rtForward: FStack.Pop(); return true;
    case rtBegin: OpenBody(); return true;
    case rtAsm: OpenAsm(true); return true;
    case rtInterface:
    case rtImplementation:
    case rtInitialization:
    case rtfinalization: FStack.Pop(); return false;
    default: return SectionToken(TContext::Procedure);
  }
}

void TCodeFormatterFormatter::OpenBody() {
  RestoreStatement();
  BreakAfter(FCur);
  FEqCol = FColonCol = kNoColumn;
  FStack.Push(TBlockType::Begin).isBody = true;
  if (FSettings.IndentBegin)
    FStack.FNIndent += 2;
  else
    Outdent();
}

bool TCodeFormatterFormatter::BeginToken() {
  switch (Cur().reservedType) {
    case rtEnd:
      RestoreStatement();
      Outdent();
      CloseBlock();
      return true;
    case rtInitialization:
    case rtfinalization: CloseBlock(); return false;
    default: StatementToken(); return true;
  }
}

// Ends the innermost block, and the procedure whose body it was.
void TCodeFormatterFormatter::CloseBlock() {
  const bool body = FStack.Top().isBody;
  FStack.Pop();
  if (body) FStack.Pop();
}

void TCodeFormatterFormatter::StatementToken() {
  int& indent = FStack.FNIndent;
  switch (Cur().reservedType) {
    case rtIf:
    case rtWhile:
      RestoreStatement();
      indent += 2;
      break;
    case rtThen:
    case rtDo:
      RestoreStatement();
      BreakAfter(FCur);
      break;
    case rtTry:
    case rtRepeat:
      RestoreStatement();
      indent += 2;
      BreakAfter(FCur);
      break;
    case rtElse:
    case rtElsIf:
    case rtExcept:
      RestoreStatement();
      Outdent();
      break;
    case rtEndIf:
    case rtEndCase:
    case rtEndWith:
    case rtEndWhile:
    case rtEndFor:
    case rtEndtry:
    case rtEndLoop:
    case rtUntil:
      RestoreStatement();
      Outdent();
      indent -= 2;
      break;
    case rtCase: OpenCase(); break;
    case rtAssignOper:
      // The assignment's continuation lines start just past ":=".
      if (FAssignSaved < 0) {
        FAssignSaved = indent;
        indent = FLineWidth + OutputWidth(FCur);
      }
      break;
    case rtLeftBr:
      // A call's continuation lines start just past its "(".
      if (FStatementDepth++ == 0 && FParenSaved < 0) {
        const TIndex before = FTokens.Prev(FCur);
        if (before != kNone && !FTokens[before].IsLineFeed() && !(FTokens[before].space & spAfter)) {
          FParenSaved = indent;
          indent = FLineWidth + OutputWidth(FCur);
          Join(FCur);
        }
      }
      break;
    case rtLeftHook: ++FStatementDepth; break;
    case rtRightBr:
    case rtRightHook:
      if (FStatementDepth > 0 && --FStatementDepth == 0 && FParenSaved >= 0) {
        indent = FParenSaved;
        FParenSaved = -1;
      }
      break;
    case rtSemiColon:
      RestoreStatement();
      BreakAfter(FCur);
      break;
    case rtAsm: OpenAsm(false); break;
    case rtBegin: OpenNestedBlock(); break;
    default: break;
  }
}

// A ";" or a controlling word ends the continuation lines of an assignment or a call.
void TCodeFormatterFormatter::RestoreStatement() {
  if (FParenSaved >= 0) FStack.FNIndent = FParenSaved;
  if (FAssignSaved >= 0) FStack.FNIndent = FAssignSaved;
  FParenSaved = FAssignSaved = -1;
  FStatementDepth = 0;
}

// A "begin" among statements. After "then", "do" or "else" it takes the place of the
// controlled statement, like a procedure's body; otherwise its content goes two deeper.
void TCodeFormatterFormatter::OpenNestedBlock() {
  RestoreStatement();
  const bool controlled =
      FPrevSig != kNone && (FTokens[FPrevSig].Is(rtThen) || FTokens[FPrevSig].Is(rtDo) || FTokens[FPrevSig].Is(rtElse));
  FStack.Push(TBlockType::Begin);
  if (!controlled || FSettings.IndentBegin)
    FStack.FNIndent += 2;
  else
    Outdent();
  if (FSettings.IndentBegin) BreakAfter(FCur);
}

void TCodeFormatterFormatter::OpenCase() {
  RestoreStatement();
  const auto width = FCaseWidth.extract(FCur);
  FStack.Push(TBlockType::Case).aux = width ? width.mapped() : 0;
  FStack.FNIndent += 2;
}

bool TCodeFormatterFormatter::CaseToken() {
  const TSegmentEntry& block = FStack.Top();
  const int labelColumn = block.savedIndent + 2;
  switch (Cur().reservedType) {
    case rtColon:
      if (FStatementDepth > 0 || !IsLabelColon(FCur)) break;
      RestoreStatement();
      PadLineTo(labelColumn + block.aux);
      BreakAfter(FCur);
      FStack.FNIndent = labelColumn + block.aux + OutputWidth(FCur);
      return true;
    case rtEndPipe:
      RestoreStatement();
      Outdent();
      FStack.FNIndent = labelColumn;
      return true;
    case rtEndCase:
      RestoreStatement();
      PlaceLineAt(block.savedIndent);
      FStack.Pop();
      return true;
    case rtEnd: return true;
    default: break;
  }
  StatementToken();
  return true;
}

void TCodeFormatterFormatter::OpenAsm(bool body) {
  const TIndex next = FTokens.Next(FCur);
  if (!body && next != kNone && FTokens[next].Is(rtColon)) {
    FStack.Push(TBlockType::AsmLine);
    return;
  }
  if (body && !FSettings.IndentBegin) Outdent();
  const int column = FLineHasText ? FStack.FNIndent : LineIndent();
  TSegmentEntry& block = FStack.Push(TBlockType::Asm);
  block.isBody = body;
  block.aux = column;
  FStack.FNIndent = column + 2;
}

bool TCodeFormatterFormatter::AsmToken() {
  const TPascalToken& token = Cur();
  switch (token.reservedType) {
    case rtEndASM:
      PlaceLineAt(FStack.Top().aux);
      CloseBlock();
      return true;
    case rtProcedure:
    case rtEnd:
    case rtBegin: CloseBlock(); return false;
    default: break;
  }
  const TIndex before = FTokens.Prev(FCur);
  if (token.wordType == wtAsm && before != kNone && FTokens[before].IsLineFeed()) FormatAsmLine();
  return true;
}

// An instruction of up to six characters is padded to eleven, so operands line up.
void TCodeFormatterFormatter::FormatAsmLine() {
  constexpr std::size_t kMnemonicWidth = 11, kLongestMnemonic = 6;
  const std::string_view text = Cur().expression;
  const std::size_t end = text.find_first_of(" \t");
  if (end == std::string::npos || end > kLongestMnemonic) return;
  const char first = text[0];
  if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') || first == '.' || first == '_'))
    return;  // a comment or a label sign, not an instruction
  const std::string_view mnemonic(text.data(), end);
  constexpr auto npos = std::string_view::npos;
  if (mnemonic.find_first_of("{'") != npos || mnemonic.find("(*") != npos || mnemonic.find("//") != npos)
    return;  // the blank behind it is inside a comment or a string
  const std::size_t operands = text.find_first_not_of(" \t", end);
  Cur().SetText(std::string(text.substr(0, end)) + std::string(kMnemonicWidth - end, ' ') +
                std::string(text.substr(operands)));
}

bool TCodeFormatterFormatter::AsmLineToken() {
  const TPascalToken& token = Cur();
  if (token.IsLineFeed()) {
    FStack.Pop();
    return true;
  }
  if (token.Is(rtColon)) {
    Join(FCur);
    return true;
  }
  if (!EndsAsmLine(token.reservedType)) return true;
  FStack.Pop();
  return false;
}

bool TCodeFormatterFormatter::UsesToken() {
  switch (Cur().reservedType) {
    case rtUses: UsesWord(); return true;
    case rtSemiColon: FStack.Pop(); return true;
    case rtVar:
    case rtType:
    case rtInterface:
    case rtImplementation: FStack.Pop(); return false;
    default: return true;
  }
}

// The names after "uses" go on on its line. A conditional directive that comes first keeps
// the line break before it, or the lack of one, as it was.
void TCodeFormatterFormatter::UsesWord() {
  FStack.FNIndent = TrimmedEnd(FCur) + 1;
  const TIndex first = NextSignificant(FCur);
  if (first == kNone || !FTokens[first].Is(rtCompIf)) Join(FCur);
}

}  // namespace zarvo
