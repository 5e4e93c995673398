/*
 * Reads the const, var and type sections into TDecl records and adds each one to the scan context
 * with its section and owning routine. Each loop stops at the first token that is not an
 * identifier, or at the word eeprom, and leaves that token for the caller to dispatch. A constant
 * whose declared type is an array or record has its tokens consumed but not evaluated, and is
 * marked as kept in flash. Every other constant is evaluated at once, and a string result is also
 * marked as kept in flash.
 */
#include "DeclarationParser.h"

namespace zarvo::standin {

// Each section runs up to the next section word; "eeprom" is one without being reserved.

void TDeclarationParser::ConstSection(TTokenStream& ts, TSection section, int routine) {
  while (ts.Kind() == tkIdentifier && !ts.IsWord("eeprom")) {
    TDecl d;
    d.kind = TDeclKind::Const;
    d.name = ts.Text();
    d.pos = ts.Pos();
    d.module = FScan.ModuleIndex();
    d.owner = routine;
    ts.Next();
    if (ts.IsSym(':')) {
      ts.Next();
      d.type = FTypes.ParseType(ts, 0, routine);
    }
    // Without "=" the rest of the statement is skipped and no declaration is added for the name.
    if (!ts.IsSym('=')) {
      FScan.Expected(ts, "\"=\"");
      FScan.SkipStatement(ts);
      continue;
    }
    ts.Next();
    const bool structured =
        d.type >= 0 && (FComp.model.types[static_cast<std::size_t>(d.type)].kind == TTypeKind::Array ||
                        FComp.model.types[static_cast<std::size_t>(d.type)].kind == TTypeKind::Record);
    // Taken before the tokens are consumed. An evaluation error that carries no file of its own is
    // then reported where the value began, or at the end of the file when nothing is left.
    const TSourcePos valuePos = ts.AtEnd() ? ts.EndPos() : ts.Pos();
    const std::vector<TExprToken> tokens = FScan.ExpressionTokens(ts, ";", routine);
    if (structured) {
      d.romConst = true;  // a table: its values stay in flash
    } else {
      const TExprResult r = FScan.Evaluate(tokens, routine);
      if (!r.error.empty()) FComp.messages.Error(r.errorPos.file >= 0 ? r.errorPos : valuePos, r.error);
      d.value = r.value;
      d.romConst = d.value.kind == TConstValue::Kind::Str;
    }
    FScan.Expect(ts, ';');
    FScan.AddDecl(FScan.NewDecl(std::move(d)), section, routine);
  }
}

void TDeclarationParser::VarSection(TTokenStream& ts, TSection section, int routine, bool eeprom) {
  while (ts.Kind() == tkIdentifier && !ts.IsWord("eeprom")) {
    const auto names = FScan.NameList(ts);
    if (names.empty()) {
      FScan.SkipStatement(ts);
      continue;
    }
    const int type = FTypes.ParseType(ts, 0, routine);
    FScan.Expect(ts, ';');
    // Each name of a list such as "a, b: byte;" gets its own declaration, and all of them share
    // the one parsed type index.
    for (const auto& [name, pos] : names) {
      TDecl d;
      d.kind = TDeclKind::Var;
      d.name = name;
      d.pos = pos;
      d.type = type;
      d.eeprom = eeprom;
      d.module = FScan.ModuleIndex();
      d.owner = routine;
      FScan.AddDecl(FScan.NewDecl(std::move(d)), section, routine);
    }
  }
}

void TDeclarationParser::TypeSection(TTokenStream& ts, TSection section, int routine) {
  while (ts.Kind() == tkIdentifier && !ts.IsWord("eeprom")) {
    TDecl d;
    d.kind = TDeclKind::Type;
    d.name = ts.Text();
    d.pos = ts.Pos();
    d.module = FScan.ModuleIndex();
    d.owner = routine;
    ts.Next();
    if (!FScan.Expect(ts, '=')) {
      FScan.SkipStatement(ts);
      continue;
    }
    d.type = FTypes.ParseType(ts, 0, routine);
    FScan.Expect(ts, ';');
    FScan.AddDecl(FScan.NewDecl(std::move(d)), section, routine);
  }
}

}  // namespace zarvo::standin
