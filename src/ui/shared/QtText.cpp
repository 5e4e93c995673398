#include "ui/shared/QtText.h"

#include <algorithm>

#include "core/common/Text.h"

namespace zarvo {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // a stray byte b >= 0x80 travels as kEscapeBase + b

bool IsEscapedByte(QChar c) { return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF; }

}  // namespace

QString Q(const std::string& text) {
  // Most texts are plain ASCII: those need no decoding one character at a time.
  if (std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; }))
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (std::size_t pos = 0; pos < text.size();) {
    const TCodePoint point = DecodeUtf8At(text, pos);
    // A surrogate written out in UTF-8 is no character; its bytes travel one by one.
    const bool surrogate = point.value >= 0xD800 && point.value <= 0xDFFF;
    if (!point.valid || point.length == 0 || surrogate) {
      out += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(text[pos])));
      ++pos;
      continue;
    }
    if (point.value >= 0x10000)
      out += QString::fromUcs4(&point.value, 1);
    else
      out += QChar(static_cast<char16_t>(point.value));
    pos += point.length;
  }
  return out;
}

std::string S(const QString& text) {
  if (std::none_of(text.begin(), text.end(), IsEscapedByte)) return text.toStdString();
  std::string out;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsEscapedByte(text[i])) continue;
    out += QStringView(text).mid(start, i - start).toUtf8().toStdString();
    if (i < text.size()) out += static_cast<char>(text[i].unicode() - kEscapeBase);
    start = i + 1;
  }
  return out;
}

}  // namespace zarvo
