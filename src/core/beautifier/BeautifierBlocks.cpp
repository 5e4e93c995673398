// The block structure: header, sections, procedures, statement, case and assembler blocks.
#include "core/beautifier/CodeFormatterFormatter.h"

#include <string>

namespace zarvo {

namespace {
bool EndsAsmLine(TReservedType type) {
  switch (type) {
    case rtSemiColon: case rtIf: case rtWhile: case rtAsm: case rtRepeat: case rtProcedure:
    case rtEnd: case rtBegin:
      return true;
    default:
      return false;
  }
}
}  // namespace

// Hands the current token to the innermost block; a block that ends before the token
// hands it on to the block around it.
void TCodeFormatterFormatter::Dispatch() {
  for (;;) {
    bool done = true;
    if (stack_.Empty()) {
      done = HeaderToken();
    } else {
      switch (stack_.Top().type) {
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
    headerFound_ = true;
    stack_.Push(token.Is(rtProgram) ? TBlockType::Program : TBlockType::Unit);
    return true;
  }
  if (!OnAskInclude || !OnAskInclude()) return true;
  headerFound_ = true;
  include_ = true;
  stack_.Push(TBlockType::Unit);
  return false;
}

bool TCodeFormatterFormatter::SectionToken(TContext context) {
  const int base = context == TContext::Initialization ? 2 : 0;
  const TPascalToken& token = Cur();
  switch (token.reservedType) {
    case rtConst: case rtVar: case rtProperty: case rtType:
      OpenSection(context, base);
      return true;
    case rtProcedure:
      OpenProcedure(context, base);
      return true;
    case rtUses:
      PlaceKeyword(base);
      stack_.Push(TBlockType::Uses);
      UsesWord();
      return true;
    case rtBegin:
      if (context == TContext::Program || context == TContext::Unit) OpenMainBlock(context);
      return true;
    case rtInterface: case rtImplementation:
      if (context != TContext::Unit) return true;
      PlaceLineAt(0);
      BreakAfter(cur_);
      interface_ = token.Is(rtInterface);
      implementation_ = !interface_;
      stack_.FNIndent = interface_ ? 2 : 0;
      return true;
    case rtInitialization:
      PlaceLineAt(0);
      BreakAfter(cur_);
      if (context == TContext::Initialization) stack_.Pop();
      OpenInitialization();
      return true;
    case rtfinalization:
      PlaceLineAt(0);
      if (context != TContext::Initialization) OpenInitialization();
      return true;
    default:
      break;
  }
  // An include file's statements form its initialization part.
  if (context == TContext::Unit && include_ && !token.IsLineFeed() && !token.IsComment() &&
      token.wordType != wtCompDirective) {
    OpenInitialization();
    PlaceLineAt(stack_.FNIndent);
    return false;
  }
  return true;
}

// Places a section keyword's line and returns its column: inside a procedure the keyword
// stands two columns left of the procedure's content, elsewhere at the section's base.
int TCodeFormatterFormatter::PlaceKeyword(int base) {
  if (stack_.FProcLevel > 0)
    Outdent();
  else
    PlaceLineAt(base);
  return LineIndent();
}

void TCodeFormatterFormatter::OpenSection(TContext context, int base) {
  const int column = PlaceKeyword(base);
  const bool types = Cur().Is(rtType);
  eqCol_ = colonCol_ = 0;
  sectionKind_ = types ? TBlockType::Types : TBlockType::Declarations;
  stack_.Push(sectionKind_);
  sectionIndent_ = stack_.FNIndent = column + 2;
  declDepth_ = 0;
  funcDecl_ = false;
  const bool keepsLine = context == TContext::Program ||
                         (context == TContext::Unit && !implementation_);
  if (types || !keepsLine) BreakAfter(cur_);
}

void TCodeFormatterFormatter::OpenProcedure(TContext context, int base) {
  // In the implementation part a blank line sets a procedure off from the code above it.
  if (implementation_ && !lineHasText_ && lastKind_ == TLineKind::Code &&
      !IsForwardDeclaration(cur_)) {
    result_.emplace_back();
    lastKind_ = TLineKind::Blank;
  }
  if (context != TContext::Procedure) PlaceLineAt(base);
  const int column = LineIndent();
  TSegmentEntry& entry = stack_.Push(TBlockType::Procedure);
  entry.countsLevel = !interface_;
  if (entry.countsLevel) ++stack_.FProcLevel;
  headingDepth_ = 0;
  stack_.FNIndent = column + 2;
}

// Whether the heading ends in "; forward". The search stops at words that cannot belong
// to a heading, so a broken heading is not searched to the end of the text.
bool TCodeFormatterFormatter::IsForwardDeclaration(TIndex at) const {
  int depth = 0;
  for (at = tokens_.Next(at); at != kNone; at = tokens_.Next(at)) {
    switch (tokens_[at].reservedType) {
      case rtLeftBr: case rtLeftHook:
        ++depth;
        break;
      case rtRightBr: case rtRightHook:
        if (depth > 0) --depth;
        break;
      case rtSemiColon:
        if (depth == 0) {
          const TIndex next = NextSignificant(at);
          return next != kNone && tokens_[next].Is(rtForward);
        }
        break;
      case rtConst: case rtVar:  // parameter kinds inside the brackets
        if (depth == 0) return false;
        break;
      case rtProcedure: case rtBegin: case rtType: case rtProperty: case rtEnd: case rtAsm:
      case rtInterface: case rtImplementation: case rtInitialization: case rtfinalization:
      case rtUses: case rtProgram: case rtUnit:
        return false;
      default:
        break;
    }
  }
  return false;
}

// The main program's block or a unit's implementation-level "begin".
void TCodeFormatterFormatter::OpenMainBlock(TContext context) {
  RestoreStatement();
  eqCol_ = colonCol_ = 0;
  PlaceLineAt(settings_.IndentBegin && context == TContext::Unit ? 2 : 0);
  stack_.Push(TBlockType::Begin);
  stack_.FNIndent = settings_.IndentBegin ? 4 : 2;
  if (settings_.IndentBegin) BreakAfter(cur_);
}

void TCodeFormatterFormatter::OpenInitialization() {
  RestoreStatement();
  stack_.Push(TBlockType::Initialization);
  stack_.FNIndent = settings_.IndentBegin ? 4 : 2;
}

bool TCodeFormatterFormatter::InitializationToken() {
  switch (Cur().reservedType) {
    case rtConst: case rtVar: case rtProperty: case rtType: case rtProcedure: case rtUses:
    case rtInitialization: case rtfinalization: case rtInterface: case rtImplementation:
      return SectionToken(TContext::Initialization);
    case rtEnd:
      return true;
    default:
      StatementToken();
      return true;
  }
}

bool TCodeFormatterFormatter::ProcedureToken() {
  TSegmentEntry& procedure = stack_.Top();
  const TReservedType type = Cur().reservedType;
  if (procedure.aux == 0) {  // the heading
    switch (type) {
      case rtLeftBr:
        if (headingDepth_++ == 0) {
          headingParenSaved_ = stack_.FNIndent;
          stack_.FNIndent = lineWidth_ + OutputWidth(cur_);
        }
        return true;
      case rtLeftHook:
        ++headingDepth_;
        return true;
      case rtRightBr: case rtRightHook:
        if (headingDepth_ > 0 && --headingDepth_ == 0 && type == rtRightBr)
          stack_.FNIndent = headingParenSaved_;
        return true;
      case rtSemiColon:
        if (headingDepth_ > 0) return true;
        procedure.aux = 1;
        if (interface_) stack_.Pop();  // a declaration only
        return true;
      case rtBegin: case rtAsm: case rtConst: case rtVar: case rtProperty: case rtType:
        if (headingDepth_ > 0) return true;
        procedure.aux = 1;  // a heading without its ";"
        break;
      case rtForward: case rtInterface: case rtImplementation: case rtInitialization:
      case rtfinalization:
        break;
      default:
        return true;
    }
  }
  switch (type) {
    case rtForward:
      stack_.Pop();
      return true;
    case rtBegin:
      OpenBody();
      return true;
    case rtAsm:
      OpenAsm(true);
      return true;
    case rtInterface: case rtImplementation: case rtInitialization: case rtfinalization:
      stack_.Pop();
      return false;
    default:
      return SectionToken(TContext::Procedure);
  }
}

void TCodeFormatterFormatter::OpenBody() {
  RestoreStatement();
  BreakAfter(cur_);
  eqCol_ = colonCol_ = 0;
  stack_.Push(TBlockType::Begin).isBody = true;
  if (settings_.IndentBegin)
    stack_.FNIndent += 2;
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
    case rtInitialization: case rtfinalization:
      CloseBlock();
      return false;
    default:
      StatementToken();
      return true;
  }
}

// Ends the innermost block, and the procedure whose body it was.
void TCodeFormatterFormatter::CloseBlock() {
  const bool body = stack_.Top().isBody;
  stack_.Pop();
  if (body) stack_.Pop();
}

void TCodeFormatterFormatter::StatementToken() {
  int& indent = stack_.FNIndent;
  switch (Cur().reservedType) {
    case rtIf: case rtWhile:
      RestoreStatement();
      indent += 2;
      break;
    case rtThen: case rtDo:
      RestoreStatement();
      BreakAfter(cur_);
      break;
    case rtTry: case rtRepeat:
      RestoreStatement();
      indent += 2;
      BreakAfter(cur_);
      break;
    case rtElse: case rtElsIf: case rtExcept:
      RestoreStatement();
      Outdent();
      break;
    case rtEndIf: case rtEndCase: case rtEndWith: case rtEndWhile: case rtEndFor: case rtEndtry:
    case rtEndLoop: case rtUntil:
      RestoreStatement();
      Outdent();
      indent -= 2;
      break;
    case rtCase:
      OpenCase();
      break;
    case rtAssignOper:
      // The assignment's continuation lines start just past ":=".
      if (assignSaved_ < 0) {
        assignSaved_ = indent;
        indent = lineWidth_ + OutputWidth(cur_);
      }
      break;
    case rtLeftBr:
      // A call's continuation lines start just past its "(".
      if (statementDepth_++ == 0 && parenSaved_ < 0) {
        const TIndex before = tokens_.Prev(cur_);
        if (before != kNone && !tokens_[before].IsLineFeed() &&
            !(tokens_[before].space & spAfter)) {
          parenSaved_ = indent;
          indent = lineWidth_ + OutputWidth(cur_);
          Join(cur_);
        }
      }
      break;
    case rtLeftHook:
      ++statementDepth_;
      break;
    case rtRightBr: case rtRightHook:
      if (statementDepth_ > 0 && --statementDepth_ == 0 && parenSaved_ >= 0) {
        indent = parenSaved_;
        parenSaved_ = -1;
      }
      break;
    case rtSemiColon:
      RestoreStatement();
      BreakAfter(cur_);
      break;
    case rtAsm:
      OpenAsm(false);
      break;
    case rtBegin:
      OpenNestedBlock();
      break;
    default:
      break;
  }
}

// A ";" or a controlling word ends the continuation lines of an assignment or a call.
void TCodeFormatterFormatter::RestoreStatement() {
  if (parenSaved_ >= 0) stack_.FNIndent = parenSaved_;
  if (assignSaved_ >= 0) stack_.FNIndent = assignSaved_;
  parenSaved_ = assignSaved_ = -1;
  statementDepth_ = 0;
}

// A "begin" among statements. After "then", "do" or "else" it takes the place of the
// controlled statement, like a procedure's body; otherwise its content goes two deeper.
void TCodeFormatterFormatter::OpenNestedBlock() {
  RestoreStatement();
  const bool controlled = prevSig_ != kNone && (tokens_[prevSig_].Is(rtThen) ||
                                                tokens_[prevSig_].Is(rtDo) ||
                                                tokens_[prevSig_].Is(rtElse));
  stack_.Push(TBlockType::Begin);
  if (!controlled || settings_.IndentBegin)
    stack_.FNIndent += 2;
  else
    Outdent();
  if (settings_.IndentBegin) BreakAfter(cur_);
}

void TCodeFormatterFormatter::OpenCase() {
  RestoreStatement();
  const auto width = caseWidth_.find(cur_);
  stack_.Push(TBlockType::Case).aux = width == caseWidth_.end() ? 0 : width->second;
  stack_.FNIndent += 2;
}

bool TCodeFormatterFormatter::CaseToken() {
  const TSegmentEntry& block = stack_.Top();
  const int labelColumn = block.savedIndent + 2;
  switch (Cur().reservedType) {
    case rtColon:
      if (statementDepth_ > 0 || !IsLabelColon(cur_)) break;
      RestoreStatement();
      PadLineTo(labelColumn + block.aux);
      BreakAfter(cur_);
      stack_.FNIndent = labelColumn + block.aux + OutputWidth(cur_);
      return true;
    case rtEndPipe:
      RestoreStatement();
      Outdent();
      stack_.FNIndent = labelColumn;
      return true;
    case rtEndCase:
      RestoreStatement();
      PlaceLineAt(block.savedIndent);
      stack_.Pop();
      return true;
    case rtEnd:
      return true;
    default:
      break;
  }
  StatementToken();
  return true;
}

void TCodeFormatterFormatter::OpenAsm(bool body) {
  const TIndex next = tokens_.Next(cur_);
  if (!body && next != kNone && tokens_[next].Is(rtColon)) {
    stack_.Push(TBlockType::AsmLine);
    return;
  }
  if (body && !settings_.IndentBegin) Outdent();
  const int column = lineHasText_ ? stack_.FNIndent : LineIndent();
  TSegmentEntry& block = stack_.Push(TBlockType::Asm);
  block.isBody = body;
  block.aux = column;
  stack_.FNIndent = column + 2;
}

bool TCodeFormatterFormatter::AsmToken() {
  const TPascalToken& token = Cur();
  switch (token.reservedType) {
    case rtEndASM:
      PlaceLineAt(stack_.Top().aux);
      CloseBlock();
      return true;
    case rtProcedure: case rtEnd: case rtBegin:
      CloseBlock();
      return false;
    default:
      break;
  }
  const TIndex before = tokens_.Prev(cur_);
  if (token.wordType == wtAsm && before != kNone && tokens_[before].IsLineFeed()) FormatAsmLine();
  return true;
}

// An instruction of up to six characters is padded to eleven, so operands line up.
void TCodeFormatterFormatter::FormatAsmLine() {
  constexpr std::size_t kMnemonicWidth = 11, kLongestMnemonic = 6;
  std::string& text = Cur().expression;
  const std::size_t end = text.find_first_of(" \t");
  if (end == std::string::npos || end > kLongestMnemonic) return;
  const char first = text[0];
  if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') || first == '.' ||
        first == '_'))
    return;  // a comment or a label sign, not an instruction
  const std::size_t operands = text.find_first_not_of(" \t", end);
  text = text.substr(0, end) + std::string(kMnemonicWidth - end, ' ') + text.substr(operands);
}

bool TCodeFormatterFormatter::AsmLineToken() {
  const TPascalToken& token = Cur();
  if (token.IsLineFeed()) {
    stack_.Pop();
    return true;
  }
  if (token.Is(rtColon)) {
    Join(cur_);
    return true;
  }
  if (!EndsAsmLine(token.reservedType)) return true;
  stack_.Pop();
  return false;
}

bool TCodeFormatterFormatter::UsesToken() {
  switch (Cur().reservedType) {
    case rtUses:
      UsesWord();
      return true;
    case rtSemiColon:
      stack_.Pop();
      return true;
    case rtVar: case rtType: case rtInterface: case rtImplementation:
      stack_.Pop();
      return false;
    default:
      return true;
  }
}

// The names after "uses" go on on its line, unless a conditional directive comes first.
void TCodeFormatterFormatter::UsesWord() {
  stack_.FNIndent = TrimmedEnd(cur_) + 1;
  const TIndex first = tokens_.NextNonComment(cur_);
  const TIndex second = first == kNone ? kNone : tokens_.NextNonComment(first);
  if (second != kNone && tokens_[second].Is(rtCompIf))
    BreakAfter(cur_);
  else
    Join(cur_);
}

}  // namespace zarvo
