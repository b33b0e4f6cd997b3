// The classic font names the windows use are asked for by the installed families that stand in for them.
#include <QtTest>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "AppFonts.h"
#include "FontConfigWarmUp.h"

namespace sudoku {
namespace {

// A line of Latin and Cyrillic text and digits drawn in `font`.
QImage Drawn(const QFont& font) {
  QImage image(320, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(2, 30, QString::fromUtf8("8888 Sudoku Таблица 1.2 WAg"));
  return image;
}

}  // namespace

class AppFontsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  // The program reads the font configuration on a second thread at start; however the start ends, the
  // thread is waited for, and the fonts found afterwards are the ones found without it.
  void fontConfigWarmUpEndsWithOrWithoutAWait() {
    const QStringList families = QFontDatabase::families();
    {
      FontConfigWarmUp waited;
      waited.Wait();
      waited.Wait();
    }
    { FontConfigWarmUp notWaited; }
    QCOMPARE(QFontDatabase::families(), families);
  }

  void classicNamesTakeTheFaceTheirSubstitutionGives_data() {
    QTest::addColumn<QString>("classic");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("pixels");
    for (const char* classic : {"MS Sans Serif", "Tahoma", "Times New Roman", "Courier", "Courier New"}) {
      QTest::addRow("%s 11", classic) << QString(classic) << false << 11;
      QTest::addRow("%s 19 bold", classic) << QString(classic) << true << 19;
    }
  }

  // Asking for the stand-in directly gives the very face, and so the very pixels, that asking for the
  // classic name gives through the substitution.
  void classicNamesTakeTheFaceTheirSubstitutionGives() {
    QFETCH(QString, classic);
    QFETCH(bool, bold);
    QFETCH(int, pixels);
    const QString family = InstalledFamily(classic);
    // Qt keeps substitutions in lower case.
    const QString expected = QFontDatabase::families().contains(classic, Qt::CaseInsensitive)
                                 ? classic
                                 : QFont::substitute(classic);
    QVERIFY2(family.compare(expected, Qt::CaseInsensitive) == 0, qPrintable(family + " against " + expected));
    QFont byName(classic);
    QFont byStandIn(family);
    for (QFont* font : {&byName, &byStandIn}) {
      font->setPixelSize(pixels);
      font->setBold(bold);
    }
    QCOMPARE(QFontInfo(byStandIn).family(), QFontInfo(byName).family());
    QCOMPARE(QFontInfo(byStandIn).styleName(), QFontInfo(byName).styleName());
    QCOMPARE(Drawn(byStandIn), Drawn(byName));
  }

  void otherNamesAndTheWindowFontsKeepTheirShape() {
    QCOMPARE(InstalledFamily("DejaVu Sans"), QString("DejaVu Sans"));
    QCOMPARE(InstalledFamily("ms sans serif"), InstalledFamily("MS Sans Serif"));
    const QFont dialog = DialogFont();
    QCOMPARE(dialog.family(), InstalledFamily("MS Sans Serif"));
    QCOMPARE(dialog.pixelSize(), 11);
    QVERIFY(!dialog.bold());
    QVERIFY(PixelFont("Courier", 16, true).bold());
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::AppFontsTest)
#include "test_AppFonts.moc"
