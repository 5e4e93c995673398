#include "ui/shared/ToolIcons.h"

#include <QFile>
#include <QHash>

#include "ui/shared/PaletteColours.h"

namespace zarvo {
namespace {

// The bundled drawings are always taken, never the desktop's icon theme: a theme holds
// other drawings (or none of these names, as on Windows), and making the bundled set the
// application's theme would also change the icons of Qt's own dialogs. The names are the
// freedesktop and Breeze names, so the files are the theme's files as they come.
constexpr const char* kLightSet = ":/icons/breeze/";
// The breeze-dark drawings of the icons whose light drawing would vanish on a dark
// palette; the coloured ones serve both palettes and are only in the light set.
constexpr const char* kDarkSet = ":/icons/breeze-dark/";

const QHash<QString, QString>& IconNames() {
  static const QHash<QString, QString> names = {
      // Files and printing
      {"project", "project-open"},
      {"open", "document-open"},
      {"save", "document-save"},
      {"saveblock", "document-export"},
      {"print", "document-print"},
      {"preview", "document-print-preview"},
      {"pagesetup", "gnumeric-pagesetup-hf-page"},
      {"wizard", "tools-wizard"},
      {"unit", "document-new"},
      {"sccs", "vcs-branch"},
      // Editing and searching
      {"cut", "edit-cut"},
      {"selhorz", "edit-select-text"},
      {"selvert", "select-rectangular"},
      {"find", "edit-find"},
      {"replace", "edit-find-replace"},
      {"undo", "edit-undo"},
      {"redo", "edit-redo"},
      {"format", "format-indent-more"},
      {"lineup", "object-order-raise"},
      {"linedown", "object-order-lower"},
      {"options", "configure"},
      // Navigation and information
      {"jumpback", "go-previous"},
      {"jumpto", "go-next"},
      {"calc", "accessories-calculator"},
      {"info", "documentinfo"},
      {"chartable", "accessories-character-map"},
      {"help", "help-whatsthis"},
      // Building and running
      {"syntax", "checkmark"},
      {"make", "run-build"},
      {"makeopt", "run-build-configure"},
      {"go", "media-playback-start"},
      {"compile", "run-build-file"},
      {"simulator", "system-run"},
      {"debugger", "debug-run"},
      {"assembler", "debug-step-instruction"},
      {"romsim", "preferences-devices-cpu"},
      {"optimise", "speedometer"},
      {"fastopt", "media-seek-forward"},
      // Utilities
      {"graphic", "font"},
      {"special", "view-grid"},
      {"bitmap", "insert-image"},
      {"curve", "labplot-xy-curve"},
      {"hex", "text-x-hex"},
      {"wav", "audio-x-wav"},
      {"modbus", "network-wired"},
      {"flash", "download"},
      {"terminal", "utilities-terminal"},
      {"stack", "network-connect"},
  };
  return names;
}

}  // namespace

QIcon ToolIcon(const QString& key) {
  const QString name = IconNames().value(key);
  if (name.isEmpty()) return {};
  const QString file = name + QStringLiteral(".svg");
  const QString dark = QLatin1String(kDarkSet) + file;
  return QIcon(IsDarkPalette() && QFile::exists(dark) ? dark : QLatin1String(kLightSet) + file);
}

QIcon ApplicationIcon() { return QIcon(QStringLiteral(":/zarvo32.svg")); }

QString IconSetLicence() {
  QString text;
  for (const char* name : {"COPYRIGHT", "LGPL-3"}) {
    QFile file(QLatin1String(kLightSet) + QLatin1String(name));
    if (file.open(QIODevice::ReadOnly)) text += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
  }
  return text;
}

}  // namespace zarvo
