/*
 * Edits the source language, five description and mask pairs, and two kinds of comment delimiters.
 * The free helpers convert the single "|"-joined FileMasks string to and from ten fields, and
 * convert a delimiter character to and from the three-digit code shown beside it. SetValues fills
 * every widget, and the getters read them back after OK. Inside the dialog, a double-click on a
 * language copies it into the read-only field, and typing into a character field or a code field
 * rewrites its partner.
 */
#include "ui/sysadmin/MaskDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "ui/shared/MessageDlg.h"

namespace zarvo {
namespace {

// These limits become maxLength on the description and mask fields; kMaxCode caps a typed code.
constexpr int kDescLength = 32;
constexpr int kMaskLength = 50;
constexpr int kMaxCode = 255;

// A width of 0 leaves the field at its natural width in the layout.
QLineEdit* Field(QWidget* parent, const QString& name, int maxLength, int width) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setMaxLength(maxLength);
  if (width > 0) field->setFixedWidth(width);
  return field;
}

}  // namespace

TMaskFields SplitFileMasks(const QString& masks) {
  TMaskFields fields;
  QString rest = masks;
  for (int k = 0; k < kMaskFieldCount - 1; ++k) {
    // When no "|" is left, bar is -1 and left(-1) returns the whole rest. For example, "C|*.c|H"
    // gives "C", "*.c" and "H", and every later field is empty.
    const qsizetype bar = rest.indexOf(QLatin1Char('|'));
    fields[k] = rest.left(bar).trimmed();
    rest = bar < 0 ? QString() : rest.mid(bar + 1);
  }
  // The last field is not trimmed and keeps any further bars, so with eleven parts "…|x|y" the
  // last field is "x|y".
  fields[kMaskFieldCount - 1] = rest;
  return fields;
}

QString JoinFileMasks(const TMaskFields& fields) {
  QString text;
  // Joining stops at the first empty field. Desc1 "C", Mask1 empty and Desc2 "H" give just "C".
  for (int k = 0; k < kMaskFieldCount && !fields[k].isEmpty(); ++k) {
    if (k > 0) text += QLatin1Char('|');
    text += fields[k];
  }
  return text;
}

QString DelimiterCode(const QString& delimiter) {
  // Only the first character counts. ";" is 59 and shows as "059", and an empty delimiter shows as
  // "000".
  const int code = delimiter.isEmpty() ? 0 : delimiter.at(0).unicode();
  return QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
}

QString DelimiterOfCode(const QString& code) {
  bool ok = false;
  // Empty or non-numeric text fails toInt, so ok is false and the result is empty. "300" is capped
  // to 255.
  const int value = std::min(code.toInt(&ok), kMaxCode);
  // Code 0 is no character at all: an empty field.
  return ok && value > 0 ? QString(QChar(value)) : QString();
}

TMaskDlg::TMaskDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("MaskDlg"));
  setWindowTitle(QStringLiteral("Define Syntax and File Masks"));

  auto* syntax = new QGroupBox(QStringLiteral("Syntax"), this);
  LangPick = new QListWidget(syntax);
  LangPick->setObjectName(QStringLiteral("LangPick"));
  LangField = Field(syntax, QStringLiteral("LangField"), 32767, 0);
  LangField->setReadOnly(true);
  auto* syntaxLayout = new QVBoxLayout(syntax);
  syntaxLayout->addWidget(LangPick, 1);
  syntaxLayout->addWidget(LangField);
  // Besides SetValues, a double-click is the only way the read-only language field changes.
  connect(LangPick, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { LangField->setText(item->text()); });

  auto* masks = new QGroupBox(QStringLiteral("File Masks"), this);
  auto* maskGrid = new QGridLayout(masks);
  maskGrid->addWidget(new QLabel(QStringLiteral("Description"), masks), 0, 1);
  maskGrid->addWidget(new QLabel(QStringLiteral("Mask"), masks), 0, 2);
  // Five grid rows below the header row. Even indices hold descriptions and odd indices hold
  // masks, matching the FileMasks order.
  for (int pair = 0; pair < kMaskFieldCount / 2; ++pair) {
    const int desc = 2 * pair;
    MaskFields[desc] = Field(masks, QStringLiteral("Desc%1").arg(pair + 1), kDescLength, 0);
    MaskFields[desc + 1] = Field(masks, QStringLiteral("Mask%1").arg(pair + 1), kMaskLength, 0);
    maskGrid->addWidget(new QLabel(QString::number(pair + 1), masks), pair + 1, 0);
    maskGrid->addWidget(MaskFields[desc], pair + 1, 1);
    maskGrid->addWidget(MaskFields[desc + 1], pair + 1, 2);
  }

  // Each delimiter: the character and its code, each typed one shows the other.
  auto* comments = new QGroupBox(QStringLiteral("Comment Delimiters"), this);
  auto* commentGrid = new QGridLayout(comments);
  commentGrid->addWidget(new QLabel(QStringLiteral("left"), comments), 0, 1, 1, 2);
  commentGrid->addWidget(new QLabel(QStringLiteral("right"), comments), 0, 3, 1, 2);
  // This allows at most one character with code 1 to 255, so a character field can never need more
  // than three code digits. Both expressions are static and shared by all four pairs.
  static const QRegularExpression latin1(QStringLiteral("[\\x{01}-\\x{FF}]?"));
  static const QRegularExpression digits(QStringLiteral("\\d{0,3}"));
  // The index order here is also the order of DelimChars, DelimCodes and the TCommentDelimiters
  // fields in SetValues and CommentDelimiters. i/2 picks the grid row, and i%2 picks the left
  // columns 1–2 or the right columns 3–4.
  const char* names[4] = {"TComDel1L", "TComDel1R", "TComDel2L", "TComDel2R"};
  for (int i = 0; i < 4; ++i) {
    const int kind = i / 2;
    const bool right = i % 2 == 1;
    if (!right) commentGrid->addWidget(new QLabel(QStringLiteral("Comment %1").arg(kind + 1), comments), kind + 1, 0);
    QLineEdit* character = Field(comments, QLatin1String(names[i]), 1, 30);
    QLineEdit* code = Field(comments, QLatin1String(names[i]) + QStringLiteral("Code"), 3, 40);
    character->setValidator(new QRegularExpressionValidator(latin1, character));
    code->setValidator(new QRegularExpressionValidator(digits, code));
    if (right) code->setToolTip(DisplayText(QStringLiteral("ord(char)\r250 -> 1 char\r255 -> eol")));
    commentGrid->addWidget(character, kind + 1, right ? 3 : 1);
    commentGrid->addWidget(code, kind + 1, right ? 4 : 2);
    // textEdited fires only on user typing, not on setText, so the two partner updates cannot
    // trigger each other in a loop.
    connect(character, &QLineEdit::textEdited, code,
            [code](const QString& text) { code->setText(DelimiterCode(text)); });
    connect(code, &QLineEdit::textEdited, character,
            [character](const QString& text) { character->setText(DelimiterOfCode(text)); });
    DelimChars[i] = character;
    DelimCodes[i] = code;
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* right = new QVBoxLayout;
  right->addWidget(masks);
  right->addWidget(comments);
  auto* top = new QHBoxLayout;
  top->addWidget(syntax);
  top->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
}

// The code fields are not stored anywhere; they are rebuilt from the characters each time the
// dialog is filled.
void TMaskDlg::SetValues(const QStringList& languages, const QString& language, const QString& masks,
                         const TCommentDelimiters& comments) {
  LangPick->clear();
  LangPick->addItems(languages);
  LangField->setText(language);
  const TMaskFields fields = SplitFileMasks(masks);
  for (int k = 0; k < kMaskFieldCount; ++k) MaskFields[k]->setText(fields[k]);
  const std::string* values[4] = {&comments.TComDel1L, &comments.TComDel1R, &comments.TComDel2L, &comments.TComDel2R};
  for (int i = 0; i < 4; ++i) {
    DelimChars[i]->setText(QString::fromStdString(*values[i]));
    DelimCodes[i]->setText(DelimiterCode(DelimChars[i]->text()));
  }
}

QString TMaskDlg::Language() const { return LangField->text(); }

// Field texts are joined untrimmed, so any spaces typed around a mask stay in the string.
QString TMaskDlg::MaskString() const {
  TMaskFields fields;
  for (int k = 0; k < kMaskFieldCount; ++k) fields[k] = MaskFields[k]->text();
  return JoinFileMasks(fields);
}

// Only the character fields are read. A typed code reaches the result through the character it
// wrote into its partner field.
TCommentDelimiters TMaskDlg::CommentDelimiters() const {
  TCommentDelimiters d;
  d.TComDel1L = DelimChars[0]->text().toStdString();
  d.TComDel1R = DelimChars[1]->text().toStdString();
  d.TComDel2L = DelimChars[2]->text().toStdString();
  d.TComDel2R = DelimChars[3]->text().toStdString();
  return d;
}

}  // namespace zarvo
