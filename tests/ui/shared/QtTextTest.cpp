// Strings between the core and Qt: any bytes a file held come back as the same bytes.
#include <QTest>

#include "ui/shared/QtText.h"

using namespace zarvo;

class QtTextTest : public QObject {
  Q_OBJECT

 private slots:
  void bytesComeBackAsTheyWere_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QByteArray("A|Blinky");
    QTest::newRow("utf-8") << QByteArray("A|caf\xC3\xA9 \xF0\x9F\x98\x80");
    QTest::newRow("latin-1 byte") << QByteArray("A|caf\xE9");
    QTest::newRow("stray bytes") << QByteArray("\x80\xFF x \xC3");
    QTest::newRow("cut sequence") << QByteArray("end \xE2\x82");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xB2\x80");
    QTest::newRow("overlong") << QByteArray("\xC0\xAF");
  }
  void bytesComeBackAsTheyWere() {
    QFETCH(QByteArray, bytes);
    const std::string text = bytes.toStdString();
    QCOMPARE(QByteArray::fromStdString(S(Q(text))), bytes);
  }

  void validTextIsPlainText() {
    QCOMPARE(Q("caf\xC3\xA9"), QStringLiteral("café"));
    QCOMPARE(S(QStringLiteral("café")), std::string("caf\xC3\xA9"));
    // A stray byte is not a character: it shows as one mark, not as a letter.
    QCOMPARE(Q("caf\xE9").size(), 4);
    QVERIFY(Q("caf\xE9") != QStringLiteral("café"));
  }
};

QTEST_APPLESS_MAIN(QtTextTest)
#include "QtTextTest.moc"
