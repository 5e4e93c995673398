// Declaration sections (const, var, property) and type sections: their alignment columns,
// brackets and records.
#include "core/beautifier/CodeFormatterFormatter.h"

#include <algorithm>

#include "core/beautifier/BeautifierSpacing.h"

namespace zarvo {

namespace {
constexpr int kHighestAlignColumn = 80;  // an "=" further right is not aligned

bool EndsSection(TReservedType type) {
  switch (type) {
    case rtBegin:
    case rtImplementation:
    case rtInitialization:
    case rtfinalization:
    case rtUses:
    case rtConst:
    case rtVar:
    case rtProperty:
    case rtType:
    case rtAsm: return true;
    default: return false;
  }
}

}  // namespace

bool TCodeFormatterFormatter::DeclarationToken() {
  const bool inRecord = FStack.Top().type == TBlockType::Record;
  const bool types = FSectionKind == TBlockType::Types;
  const TReservedType type = Cur().reservedType;
  if (FDeclDepth == 0) {
    // A procedure word after ":" or "=" names a procedural type; otherwise it, like the
    // words of the next part, ends the section (and a record left open in it).
    const bool procedureType =
        type == rtProcedure && FPrevSig != kNone && (FTokens[FPrevSig].Is(rtColon) || FTokens[FPrevSig].Is(rtEquals));
    if (EndsSection(type) || (type == rtProcedure && !procedureType)) {
      FStack.Pop();
      return false;
    }
  }
  switch (type) {
    case rtProcedure: FFuncDecl = true; break;
    case rtEquals:
      if (!inRecord) DeclarationEquals(types);
      break;
    case rtColon:
      if (!FFuncDecl) DeclarationColon(types, inRecord);
      break;
    case rtLeftBr:
    case rtLeftHook: OpenDeclarationBracket(types, type == rtLeftBr); break;
    case rtRightBr:
    case rtRightHook: CloseDeclarationBracket(types, type == rtRightBr); break;
    case rtRecord: DeclarationRecord(types); break;
    case rtEnd:
      if (inRecord) {
        Outdent();
        FStack.Pop();
      }
      break;
    case rtSemiColon:
      if (FDeclDepth > 0) break;
      FFuncDecl = false;
      if (inRecord) break;
      FStack.FNIndent = FSectionIndent;
      if (const TIndex next = FTokens.NextNonComment(FCur); next == kNone || !FTokens[next].Is(rtForward))
        BreakAfter(FCur);
      break;
    default: break;
  }
  return true;
}

void TCodeFormatterFormatter::DeclarationEquals(bool types) {
  const TPascalToken& token = Cur();
  if (FDeclDepth > 0) {
    // Enumerated values with their own numbers line up their "=".
    if (!types) return;
    if (FInnerEqCol == kNoColumn) FInnerEqCol = AlignColumn(token, true);
    PadLineTo(FInnerEqCol);
    return;
  }
  if (!types) Join(FCur);
  if (FEqCol == kNoColumn) FEqCol = AlignColumn(token, true);
  PadLineTo(FEqCol);
  // Continuation lines start just past the "=" and its blanks.
  const int width = OutputWidth(FCur);
  FStack.FNIndent = types ? FEqCol + width : FLineWidth + width;
}

// The column a first "=" or ":" fixes for the ones below it: where its text stood in the
// source, less the blank it is written with, or where it is written unpadded when that is
// further right (its line indented deeper than it stood). Formatting the output again then
// finds the column where it put it. A limited column beyond 80 is the unpadded one, or 2,
// no alignment, when that is beyond 80 too.
int TCodeFormatterFormatter::AlignColumn(const TPascalToken& token, bool limited) const {
  const int written = UnpaddedColumn(OutputText(token, FSettings));
  const int column = std::max(token.posX - ((token.space & spBefore) ? 1 : 0), written);
  if (!limited || column <= kHighestAlignColumn) return column;
  return written > kHighestAlignColumn ? 2 : written;
}

void TCodeFormatterFormatter::DeclarationColon(bool types, bool inRecord) {
  const TPascalToken& token = Cur();
  if (types) {
    if (!inRecord || FDeclDepth > 0) return;
    int& column = FStack.Top().aux;
    if (column == kNoColumn) column = AlignColumn(token, false);
    PadLineTo(column);
    return;
  }
  Join(FCur);
  if (FColonCol == kNoColumn) FColonCol = AlignColumn(token, false);
  PadLineTo(FColonCol);
  if (FDeclDepth == 0 && !inRecord) return;
  // Inside brackets and records the ":" also line up among themselves.
  int& inner = FDeclDepth > 0 ? FInnerColonCol : FStack.Top().aux;
  if (inner == kNoColumn) inner = AlignColumn(token, false);
  PadOnly(inner);
}

void TCodeFormatterFormatter::OpenDeclarationBracket(bool types, bool parenthesis) {
  if (FDeclDepth++ == 0) FInnerEqCol = FInnerColonCol = kNoColumn;
  if (!parenthesis) return;
  Join(FCur);
  if (types && FDeclDepth == 1) {  // an enumeration's names continue just past its "("
    FTypeParenSaved = FStack.FNIndent;
    FStack.FNIndent = FLineWidth + OutputWidth(FCur);
  } else {
    FStack.FNIndent += 1;
  }
}

void TCodeFormatterFormatter::CloseDeclarationBracket(bool types, bool parenthesis) {
  if (FDeclDepth == 0) return;
  --FDeclDepth;
  if (!parenthesis) return;
  if (types && FDeclDepth == 0)
    FStack.FNIndent = FTypeParenSaved;
  else
    FStack.FNIndent -= 1;
}

// A record's fields go two columns past the end of the line holding "record".
void TCodeFormatterFormatter::DeclarationRecord(bool types) {
  const TIndex next = FTokens.NextNonComment(FCur);
  if (next != kNone && FTokens[next].Is(rtSemiColon)) {
    if (types) Cur().space = TSpaceSet(Cur().space & ~spAfter);
    return;
  }
  BreakAfter(FCur);
  const int fields = TrimmedEnd(FCur) + 2;
  FStack.Push(TBlockType::Record).aux = kNoColumn;
  FStack.FNIndent = fields;
}

}  // namespace zarvo
