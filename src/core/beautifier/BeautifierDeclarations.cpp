// Declaration sections (const, var, property) and type sections: their alignment columns,
// brackets and records.
#include "core/beautifier/CodeFormatterFormatter.h"

namespace zarvo {

namespace {
constexpr int kHighestAlignColumn = 80;  // an "=" further right is not aligned

bool EndsSection(TReservedType type) {
  switch (type) {
    case rtBegin: case rtImplementation: case rtInitialization: case rtfinalization: case rtUses:
    case rtConst: case rtVar: case rtProperty: case rtType: case rtAsm:
      return true;
    default:
      return false;
  }
}

// The column a first "=" or ":" fixes for the ones below it: where its text stood in the
// source, less the blank it is written with.
int FixedColumn(const TPascalToken& token, bool limited) {
  const int column = token.posX - ((token.space & spBefore) ? 1 : 0);
  return limited && column > kHighestAlignColumn ? 2 : column;
}
}  // namespace

bool TCodeFormatterFormatter::DeclarationToken() {
  const bool inRecord = stack_.Top().type == TBlockType::Record;
  const bool types = sectionKind_ == TBlockType::Types;
  const TReservedType type = Cur().reservedType;
  if (declDepth_ == 0) {
    // A procedure word after ":" or "=" names a procedural type; otherwise it, like the
    // words of the next part, ends the section (and a record left open in it).
    const bool procedureType =
        type == rtProcedure && prevSig_ != kNone &&
        (tokens_[prevSig_].Is(rtColon) || tokens_[prevSig_].Is(rtEquals));
    if (EndsSection(type) || (type == rtProcedure && !procedureType)) {
      stack_.Pop();
      return false;
    }
  }
  switch (type) {
    case rtProcedure:
      funcDecl_ = true;
      break;
    case rtEquals:
      if (!inRecord) DeclarationEquals(types);
      break;
    case rtColon:
      if (!funcDecl_) DeclarationColon(types, inRecord);
      break;
    case rtLeftBr: case rtLeftHook:
      OpenDeclarationBracket(types, type == rtLeftBr);
      break;
    case rtRightBr: case rtRightHook:
      CloseDeclarationBracket(types, type == rtRightBr);
      break;
    case rtRecord:
      DeclarationRecord(types);
      break;
    case rtEnd:
      if (inRecord) {
        Outdent();
        stack_.Pop();
      }
      break;
    case rtSemiColon:
      if (declDepth_ > 0) break;
      funcDecl_ = false;
      if (inRecord) break;
      stack_.FNIndent = sectionIndent_;
      if (const TIndex next = tokens_.NextNonComment(cur_); next == kNone || !tokens_[next].Is(rtForward))
        BreakAfter(cur_);
      break;
    default:
      break;
  }
  return true;
}

void TCodeFormatterFormatter::DeclarationEquals(bool types) {
  const TPascalToken& token = Cur();
  if (declDepth_ > 0) {
    // Enumerated values with their own numbers line up their "=".
    if (!types) return;
    if (innerEqCol_ == 0) innerEqCol_ = FixedColumn(token, true);
    PadLineTo(innerEqCol_);
    return;
  }
  if (!types) Join(cur_);
  if (eqCol_ == 0) eqCol_ = FixedColumn(token, true);
  PadLineTo(eqCol_);
  // Continuation lines start just past the "=" and its blanks.
  const int width = OutputWidth(cur_);
  stack_.FNIndent = types ? eqCol_ + width : lineWidth_ + width;
}

void TCodeFormatterFormatter::DeclarationColon(bool types, bool inRecord) {
  const TPascalToken& token = Cur();
  if (types) {
    if (!inRecord || declDepth_ > 0) return;
    int& column = stack_.Top().aux;
    if (column == 0) column = FixedColumn(token, false);
    PadLineTo(column);
    return;
  }
  Join(cur_);
  if (colonCol_ == 0) colonCol_ = FixedColumn(token, false);
  PadLineTo(colonCol_);
  if (declDepth_ == 0 && !inRecord) return;
  // Inside brackets and records the ":" also line up among themselves.
  int& inner = declDepth_ > 0 ? innerColonCol_ : stack_.Top().aux;
  if (inner == 0) inner = FixedColumn(token, false);
  PadOnly(inner);
}

void TCodeFormatterFormatter::OpenDeclarationBracket(bool types, bool parenthesis) {
  if (declDepth_++ == 0) innerEqCol_ = innerColonCol_ = 0;
  if (!parenthesis) return;
  Join(cur_);
  if (types && declDepth_ == 1) {  // an enumeration's names continue just past its "("
    typeParenSaved_ = stack_.FNIndent;
    stack_.FNIndent = lineWidth_ + OutputWidth(cur_);
  } else {
    stack_.FNIndent += 1;
  }
}

void TCodeFormatterFormatter::CloseDeclarationBracket(bool types, bool parenthesis) {
  if (declDepth_ == 0) return;
  --declDepth_;
  if (!parenthesis) return;
  if (types && declDepth_ == 0)
    stack_.FNIndent = typeParenSaved_;
  else
    stack_.FNIndent -= 1;
}

// A record's fields go two columns past the end of the line holding "record".
void TCodeFormatterFormatter::DeclarationRecord(bool types) {
  const TIndex next = tokens_.NextNonComment(cur_);
  if (next != kNone && tokens_[next].Is(rtSemiColon)) {
    if (types) Cur().space = TSpaceSet(Cur().space & ~spAfter);
    return;
  }
  BreakAfter(cur_);
  const int fields = TrimmedEnd(cur_) + 2;
  stack_.Push(TBlockType::Record);
  stack_.FNIndent = fields;
}

}  // namespace zarvo
