// The toolbar commands' pictures: each one a drawing of its own that renders at the sizes
// toolbars and menus ask for, dark on a light palette and light on a dark one.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <memory>

#include "ui/shared/ToolIcons.h"
#include "ui/workspace/Commands.h"

using namespace zarvo;

namespace {

// The toolbar rows' commands, in the order of CommandId.
constexpr int kFirstButton = int(CommandId::ProjBtn);
// Both bounds are inclusive, and the tests visit every CommandId between them, so each id in that
// span must have an action.
constexpr int kLastButton = int(CommandId::StackCheckBtn);

struct TInk {
  double coverage = 0;   // share of the picture that is drawn, by opacity
  double lightness = 0;  // mean lightness (0..255) of what is drawn
};

// The picture is converted to ARGB32 first so that every pixel reads back the same way. Coverage
// sums opacity over the area: on a 22 px picture, 48 fully opaque pixels give 48/484 ≈ 0.10.
// Lightness is weighted by opacity, so faint edge pixels count less.
TInk InkOf(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  double alpha = 0, light = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      alpha += c.alphaF();
      light += c.alphaF() * c.lightness();
    }
  TInk ink;
  ink.coverage = alpha / (image.width() * image.height());
  // A fully transparent picture reports lightness 0 instead of dividing by zero.
  ink.lightness = alpha > 0 ? light / alpha : 0;
  return ink;
}

// Only the Window and WindowText roles are set; every other role keeps its default.
QPalette PaletteOf(QColor window, QColor text) {
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  return palette;
}

}  // namespace

class CommandsTest : public QObject {
  Q_OBJECT

  QWidget FWindow;
  // The commands are built in initTestCase, after the white and black palette is applied, so their
  // pictures take that palette.
  std::unique_ptr<TCommands> FCommands;

 private slots:
  void initTestCase() {
    // The palette has to be set before the commands are built, because the palette test shows that
    // the pictures take the palette in force when TCommands is constructed.
    QApplication::setPalette(PaletteOf(Qt::white, Qt::black));
    FCommands = std::make_unique<TCommands>(&FWindow);
  }

  void buttonPicturesDrawAtEachSize_data() {
    QTest::addColumn<int>("id");
    for (int id = kFirstButton; id <= kLastButton; ++id)
      QTest::newRow(qPrintable((*FCommands)[CommandId(id)]->objectName())) << id;
  }
  void buttonPicturesDrawAtEachSize() {
    QFETCH(int, id);
    const QIcon icon = (*FCommands)[CommandId(id)]->icon();
    QVERIFY(!icon.isNull());
    // With a 0.04 threshold, a 16 px picture needs more than 10.24 opaque pixels' worth of ink, a
    // 32 px one more than 40.96.
    for (int size : {16, 22, 32}) {
      const QPixmap pixmap = icon.pixmap(size);
      QCOMPARE(pixmap.size(), QSize(size, size));
      const TInk ink = InkOf(pixmap.toImage());
      QVERIFY2(ink.coverage > 0.04, qPrintable(QStringLiteral("%1 px: nearly empty").arg(size)));
    }
    // Disabled buttons show a greyed drawing, not a blank.
    QVERIFY(InkOf(icon.pixmap(22, QIcon::Disabled).toImage()).coverage > 0.02);
  }

  // QImage equality compares pixel by pixel, so this catches exact duplicates at 22 px only. The
  // first earlier match's index picks the clashing name from the parallel list.
  void noTwoButtonsLookAlike() {
    QList<QImage> seen;
    QStringList names;
    for (int id = kFirstButton; id <= kLastButton; ++id) {
      QAction* action = (*FCommands)[CommandId(id)];
      const QImage image = action->icon().pixmap(22).toImage();
      const qsizetype same = seen.indexOf(image);
      QVERIFY2(same < 0, qPrintable(action->objectName() + QStringLiteral(" looks like ") + names.value(same)));
      seen << image;
      names << action->objectName();
    }
  }

  // The plain drawings follow the palette; the coloured ones stay as they are.
  void picturesStandOutAgainstThePalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << PaletteOf(QColor(0xef, 0xf0, 0xf1), QColor(0x23, 0x26, 0x29)) << false;
    QTest::newRow("dark") << PaletteOf(QColor(0x2a, 0x2e, 0x32), QColor(0xfc, 0xfc, 0xfc)) << true;
  }
  void picturesStandOutAgainstThePalette() {
    QFETCH(QPalette, palette);
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    const TCommands commands(&FWindow);
    // The old palette comes back once the commands exist, so later tests are unaffected while
    // these icons keep the palette they were built with.
    QApplication::setPalette(before);
    // These three stand for the plain drawings. Against text colours of 0xfc (dark) and 0x23
    // (light), the ink must pass 180 or stay under 80.
    for (CommandId id : {CommandId::SaveBtn, CommandId::FindBtn, CommandId::GoBtn}) {
      const TInk ink = InkOf(commands[id]->icon().pixmap(22).toImage());
      if (dark)
        QVERIFY2(ink.lightness > 180, qPrintable(commands[id]->objectName()));
      else
        QVERIFY2(ink.lightness < 80, qPrintable(commands[id]->objectName()));
    }
    // The calculator picture is only checked for heavy coverage, since its colours do not follow
    // the palette.
    QVERIFY(InkOf(commands[CommandId::CalcBtn]->icon().pixmap(22).toImage()).coverage > 0.3);
  }

  void programIconAndIconLicenceAreBundled() {
    QCOMPARE(ApplicationIcon().pixmap(48).size(), QSize(48, 48));
    QVERIFY(InkOf(ApplicationIcon().pixmap(48).toImage()).coverage > 0.3);
    const QString licence = IconSetLicence();
    QVERIFY(licence.contains(QStringLiteral("breeze-icons")));
    QVERIFY(licence.contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
  }
};

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
