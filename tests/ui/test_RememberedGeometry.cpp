// Remembered window geometry that a hand edit made unusable still gives a window on the screen.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Unit1.h"
#include "storage/SettingsIni.h"

namespace sudoku {

class RememberedGeometryTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

  static QByteArray WriteSettings(const QString& global) {
    const QByteArray text = ("[settings]\nsavesize=1\nsavepos=1\n[global]\n" + global).toUtf8();
    QFile file("settings.ini");
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write settings.ini");
    file.write(text);
    return text;
  }

  static QByteArray ReadSettings() {
    QFile file("settings.ini");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    QDir::setCurrent(folder_.path());
  }

  // The offscreen screen is 1024 x 768; a window is at least 200 x 150 and lies wholly on the screen.
  void mainWindowShowsWhateverTheFileSays_data() {
    QTest::addColumn<QString>("global");
    QTest::addColumn<QRect>("frame");
    QTest::newRow("usable") << "form_width=600\nform_height=500\nform_left=50\nform_top=40\n"
                            << QRect(50, 40, 600, 500);
    QTest::newRow("negative width") << "form_width=-5\nform_height=450\nform_left=100\nform_top=70\n"
                                    << QRect(100, 70, 200, 450);
    QTest::newRow("zero size") << "form_width=0\nform_height=0\nform_left=100\nform_top=70\n"
                               << QRect(100, 70, 200, 150);
    QTest::newRow("huge size") << "form_width=100000\nform_height=100000\nform_left=100\nform_top=70\n"
                               << QRect(0, 0, 1024, 768);
    QTest::newRow("far off the screen")
        << "form_width=450\nform_height=450\nform_left=100000\nform_top=-9999\n"
        << QRect(574, 0, 450, 450);
  }

  void mainWindowShowsWhateverTheFileSays() {
    QFETCH(QString, global);
    QFETCH(QRect, frame);
    const QByteArray written = WriteSettings(global);
    IniFile store = OpenSettingsIni();
    TForm1 form(store);
    QCOMPARE(form.frameGeometry(), frame);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.frameGeometry(), frame);
    // The board follows the window it was given, not the remembered numbers.
    QVERIFY(form.Cells()[80]->geometry().bottom() < form.Panel->height());
    QCOMPARE(ReadSettings(), written);
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::RememberedGeometryTest)
#include "test_RememberedGeometry.moc"
