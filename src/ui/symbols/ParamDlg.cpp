/*
 * Builds the Declarations dialog, a read-only, unwrapped, monospaced text box, and the lines it
 * shows for a symbol record. DeclarationLines chooses a layout by the record's variable type. Each
 * layout it handles starts with the unit heading and a blank line. UnitOf and TargetTypeName
 * supply the names these lines need.
 */
#include "ui/symbols/ParamDlg.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/shared/QtText.h"

namespace zarvo {

namespace {

QString TypeName(TVarType type) { return Q(std::string(VarTypeName(type))); }

// The unit an identifier comes from: its file name without folder and extension.
QString UnitOf(const tSymbDef& record) {
  const std::string& unit = record.vUnit;
  const std::size_t slash = unit.find_last_of("\\/");
  std::string name = slash == std::string::npos ? unit : unit.substr(slash + 1);
  // Only the last extension is removed. For example, "C:\src\motor.pas" gives "motor", and
  // "lib/a.b.c" gives "a.b".
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return Q(name);
}

// The name of a pointer's target type, when the target is an array, enumeration or record.
QString TargetTypeName(const tSymbDef& pointer) {
  switch (pointer.vSubType) {
    case dtArray:
    case dtRecord:
    case dtEnum:
      // The record definition is tried before the enumeration definition. When neither is set, the
      // empty result leaves the quoted name out.
      if (pointer.vSymbDef) return Q(pointer.vSymbDef->vName);
      if (pointer.vEnumDef) return Q(pointer.vEnumDef->enName);
      return {};
    default: return {};
  }
}

}  // namespace

TParamDlg::TParamDlg(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setObjectName(QStringLiteral("ParamDlg"));
  setWindowTitle(QStringLiteral("Declarations"));
  setModal(true);
  resize(420, 300);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setReadOnly(true);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font(QStringLiteral("Courier New"), 12);
  font.setStyleHint(QFont::TypeWriter);
  Memo->setFont(font);
  layout->addWidget(Memo);
}

bool DeclarationLines(const tSymbDef& record, QStringList& lines) {
  const auto heading = [&] { lines << QStringLiteral("Export from Unit: ") + UnitOf(record) << QString(); };
  switch (record.vVarType) {
    case dtEnum:
      heading();
      lines << QStringLiteral("Enumeration ") + Q(record.vName);
      if (record.vEnumDef)
        for (const std::string& member : record.vEnumDef->enMemb) {
          // An empty member ends the listing, and no later entries are shown.
          if (member.empty()) break;
          lines << QStringLiteral("  ") + Q(member);
        }
      return true;
    case dtProc:
    case dtFunc:
      heading();
      lines << QStringLiteral("  ") + Q(record.vDecl);
      return true;
    case dtArray: {
      heading();
      lines << Q(record.vName);
      QString dimensions;
      for (const std::string& text : ArrDefOf(record).aString) dimensions += Q(text);
      lines << QStringLiteral("   array") + dimensions + QStringLiteral(" of ") + TypeName(record.vSubType);
      return true;
    }
    case dtRecord: {
      heading();
      lines << Q(record.vName);
      // Without a member table the result is false, even though the heading and name are already
      // in lines.
      if (!record.vSubDef) return false;
      const tSubDef& members = *record.vSubDef;
      // Index 0 is skipped. The listing stops at the first null entry, at the end of the table or
      // after index 128, whichever comes first.
      for (std::size_t i = 1; i < members.size() && i <= 128 && members[i]; ++i)
        lines << QStringLiteral("  ") + Q(members[i]->vName) + QStringLiteral(" : ") + TypeName(members[i]->vVarType);
      return true;
    }
    case dtPointer: {
      heading();
      lines << Q(record.vName);
      QString target = QStringLiteral("  Pointer to ") + TypeName(record.vSubType);
      // This gives, for example, a line `Pointer to <type> "Name"` when the target has a name.
      if (const QString name = TargetTypeName(record); !name.isEmpty()) target += QStringLiteral(" \"") + name + '"';
      lines << target;
      return true;
    }
    // Any other type adds no lines and returns false.
    default: return false;
  }
}

}  // namespace zarvo
