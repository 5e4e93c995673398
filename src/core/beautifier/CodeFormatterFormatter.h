#pragma once
// The beautifier's layout: tokens back to lines, re-indented by a walk over the dialect's
// block structure with a fixed step of two columns.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/beautifier/BeautifierTokens.h"
#include "core/beautifier/CodeFormatterSegment.h"
#include "core/beautifier/CodeFormatterSettings.h"
#include "core/beautifier/FormattedText.h"

namespace zarvo {

inline constexpr std::string_view kNoHeaderMessage = "Expected label Program,Unit not found";

// An alignment column not fixed yet; 0 is the first column, where a line's first token
// fixes it.
inline constexpr int kNoColumn = -1;

class TCodeFormatterFormatter {
 public:
  // The formatted lines are joined by `lineBreak`.
  TCodeFormatterFormatter(TPascalTokenList& tokens, const TCodeFormatterEngineSettings& settings,
                          std::string_view lineBreak = "\n");

  // Asked at each reserved word or symbol met before a program or unit header: format
  // the text as an include file from there? Unset means no.
  std::function<bool()> OnAskInclude;
  // A message for the user.
  std::function<void(std::string_view)> OnMessage;

  // The formatted text; nothing, after reporting it, when the text has no program or unit
  // header. Throws TFormatError past the block stack's depth or the token limit.
  std::optional<TFormattedText> Execute();

  // Room for a result of about this size, so that it is not copied as it grows.
  void Reserve(std::size_t bytes, std::size_t lines);

 private:
  using TIndex = TPascalTokenList::TIndex;
  static constexpr TIndex kNone = TPascalTokenList::kNone;
  enum class TLineKind : std::uint8_t { Blank, Comment, Conditional, Code };
  enum class TContext : std::uint8_t { Program, Unit, Initialization, Procedure };

  // The walk (CodeFormatterFormatter.cpp).
  bool Step();
  TIndex ProgramEnd() const;
  void FinishProgram(TIndex dot);
  void CopyRest(TIndex from);
  void PlaceComment();
  void MeasureCase(TIndex at);
  bool IsLabelColon(TIndex colon) const;
  bool GenericBlock();
  TPascalToken& Cur() { return FTokens[FCur]; }
  TIndex NextSignificant(TIndex at) const;  // not a line start, not a comment
  int OutputWidth(TIndex at) const;
  int TrimmedEnd(TIndex at) const;  // line width once the token is written, its blank after left out

  // Line operations.
  static std::string_view Visible(std::string_view text);
  bool RunsIntoLine(std::string_view line, std::string_view visible) const;
  bool NeedsSeparator(std::string_view line, std::string_view text) const;
  int UnpaddedColumn(std::string_view text) const;
  void Append(const TPascalToken& token);
  void NewLine();
  void WriteLine();
  void Emit(std::string_view line);
  void BreakAfter(TIndex at);
  void Join(TIndex at);
  void Outdent();
  void ClearLine();
  void PlaceLineAt(int column);
  void PadLineTo(int column);
  int AlignColumn(const TPascalToken& token, bool limited) const;
  void PadOnly(int column);
  int LineIndent() const;

  // Block structure (BeautifierBlocks.cpp).
  void Dispatch();
  bool HeaderToken();
  bool SectionToken(TContext context);
  int PlaceKeyword(int base);
  void OpenSection(TContext context, int base);
  void OpenProcedure(TContext context, int base);
  bool IsForwardDeclaration(TIndex at) const;
  void OpenMainBlock(TContext context);
  void OpenInitialization();
  bool InitializationToken();
  bool ProcedureToken();
  void OpenBody();
  bool BeginToken();
  void CloseBlock();
  void StatementToken();
  void RestoreStatement();
  void OpenNestedBlock();
  void OpenCase();
  bool CaseToken();
  void OpenAsm(bool body);
  bool AsmToken();
  bool AsmLineToken();
  void FormatAsmLine();
  bool UsesToken();
  void UsesWord();

  // Declaration and type sections (BeautifierDeclarations.cpp).
  bool DeclarationToken();
  void DeclarationEquals(bool types);
  void DeclarationColon(bool types, bool inRecord);
  void OpenDeclarationBracket(bool types, bool parenthesis);
  void CloseDeclarationBracket(bool types, bool parenthesis);
  void DeclarationRecord(bool types);

  TPascalTokenList& FTokens;
  const TCodeFormatterEngineSettings& FSettings;
  TCodeFormatterSegment FStack;
  TIndex FCur = kNone;
  TIndex FPrevSig = kNone;  // the last token that is neither a line start nor a comment
  // When the walk passed them: the list frees what lies behind FPrevSig.
  std::uint64_t FCurPass = 0, FPrevSigPass = 0;

  TFormattedText FResult;
  std::string_view FLineBreak;
  std::string FLine;
  std::string FLastWritten;  // the last token on FLine, without its blanks
  int FLineWidth = 0;
  bool FHaveLine = false;
  bool FLineHasText = false;
  TLineKind FLineKind = TLineKind::Blank;
  TLineKind FLastKind = TLineKind::Blank;  // of the last line written

  bool FHeaderFound = false;
  bool FInclude = false;
  bool FInterface = false;
  bool FImplementation = false;

  // Declarations: alignment columns (kNoColumn until fixed) and the open section's state.
  int FEqCol = kNoColumn, FColonCol = kNoColumn;
  int FInnerEqCol = kNoColumn, FInnerColonCol = kNoColumn;  // inside brackets
  TBlockType FSectionKind = TBlockType::Declarations;
  int FSectionIndent = 0;
  int FDeclDepth = 0;
  int FTypeParenSaved = 0;
  bool FFuncDecl = false;  // a procedural type, whose parameters are not aligned

  // Procedure headings and statements: indentation to return to (-1 = none).
  int FHeadingDepth = 0;
  int FHeadingParenSaved = 0;
  int FAssignSaved = -1, FParenSaved = -1;
  int FStatementDepth = 0;

  // "case" token: widest label, measured when the walk reaches the block and forgotten
  // once it is open.
  std::unordered_map<TIndex, int> FCaseWidth;
};

}  // namespace zarvo
