// Stored colours on the screen: plain values are blue-green-red, and a Windows system
// colour follows the application's palette, so a page or a list drawn in "window" or
// "button face" changes with the desktop's theme.
#include <QApplication>
#include <QPalette>
#include <QTest>

#include "ui/shared/Colours.h"

using namespace zarvo;

class ColoursTest : public QObject {
  Q_OBJECT

 private slots:
  void storedColoursComeFromTheirValueOrThePalette() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Button, QColor(4, 5, 6));
    palette.setColor(QPalette::Text, QColor(7, 8, 9));
    QApplication::setPalette(palette);
    const struct {
      uint32_t stored;
      QColor shown;
    } cases[] = {
        {0x0000FF, QColor(255, 0, 0)}, {0xF0CAA6, QColor(166, 202, 240)},
        {0x80000005, QColor(1, 2, 3)},  // window background
        {0x8000000F, QColor(4, 5, 6)},  // button face
        {0x80000008, QColor(7, 8, 9)},  // window text
        {0x80000019, QColor(7, 8, 9)},  // undefined: drawn as text, never invisible
    };
    for (const auto& c : cases) QCOMPARE(FromColorRef(c.stored), c.shown);
    QCOMPARE(ToColorRef(QColor(166, 202, 240)), 0xF0CAA6u);
  }
};

QTEST_MAIN(ColoursTest)
#include "ColoursTest.moc"
