// Remembered window geometry that a hand edit made unusable still gives a window on the screen.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "RecordsListU.h"
#include "SetValueU.h"
#include "Unit1.h"
#include "WindowPlaces.h"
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

  // The offscreen screen is 1024 x 768; a size of 0 or less, or too small to play in, counts as none and
  // the window keeps its designed 450 x 450; the window lies wholly on the screen.
  void mainWindowShowsWhateverTheFileSays_data() {
    QTest::addColumn<QString>("global");
    QTest::addColumn<QRect>("frame");
    QTest::newRow("usable") << "form_width=600\nform_height=500\nform_left=50\nform_top=40\n"
                            << QRect(50, 40, 600, 500);
    QTest::newRow("negative width") << "form_width=-5\nform_height=450\nform_left=100\nform_top=70\n"
                                    << QRect(100, 70, 450, 450);
    QTest::newRow("zero size") << "form_width=0\nform_height=0\nform_left=100\nform_top=70\n"
                               << QRect(100, 70, 450, 450);
    QTest::newRow("too small to play") << "form_width=300\nform_height=146\nform_left=100\nform_top=70\n"
                                       << QRect(100, 70, 450, 450);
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

  // Every control and the whole board show at the smallest size, and a window larger than the screen's
  // room cannot be made at all.
  void mainWindowStaysBetweenPlayableAndTheScreen() {
    WriteSettings("");
    IniFile store = OpenSettingsIni();
    TForm1 form(store);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize playable = form.PlayableMinimum();
    QVERIFY(playable.width() <= 450 && playable.height() <= 450);
    form.resize(30000, 30000);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_VERIFY(form.frameGeometry().width() <= screen.width());
    QVERIFY(form.frameGeometry().height() <= screen.height());
    form.resize(1, 1);
    QTRY_COMPARE(form.frameGeometry().size(), playable);
    const QRect time = form.TimeL->geometry();
    for (QWidget* control :
         {static_cast<QWidget*>(form.TreningErrL), static_cast<QWidget*>(form.TreningChb),
          static_cast<QWidget*>(form.DifficultL), static_cast<QWidget*>(form.DifficultValueL),
          static_cast<QWidget*>(form.DifficultTB)}) {
      QVERIFY2(control->x() > time.right(), qPrintable(control->objectName()));
      QVERIFY2(control->geometry().right() < form.centralWidget()->width(),
               qPrintable(control->objectName()));
    }
    const QRect lastCell = form.Cells()[80]->geometry();
    QVERIFY(lastCell.width() >= 20 && lastCell.height() >= 20);
    QVERIFY(lastCell.right() < form.Panel->width() && lastCell.bottom() < form.Panel->height());
  }

  // The chooser and the records window keep their designed sizes for a remembered size too small to use.
  void smallWindowsKeepTheirDesignedSizes_data() {
    QTest::addColumn<QString>("global");
    QTest::addColumn<QSize>("chooser");
    QTest::addColumn<QSize>("records");
    QTest::newRow("negative") << "setform_width=-5\nsetform_height=-5\nrecform_width=-5\nrecform_height=-5\n"
                              << QSize(128, 138) << QSize(379, 302);
    QTest::newRow("zero") << "setform_width=0\nsetform_height=0\nrecform_width=0\nrecform_height=0\n"
                          << QSize(128, 138) << QSize(379, 302);
    QTest::newRow("too small")
        << "setform_width=100\nsetform_height=60\nrecform_width=200\nrecform_height=90\n"
        << QSize(128, 138) << QSize(379, 302);
    QTest::newRow("larger")
        << "setform_width=150\nsetform_height=160\nrecform_width=500\nrecform_height=400\n"
        << QSize(150, 160) << QSize(500, 400);
  }

  void smallWindowsKeepTheirDesignedSizes() {
    QFETCH(QString, global);
    QFETCH(QSize, chooser);
    QFETCH(QSize, records);
    WriteSettings(global);
    IniFile store = OpenSettingsIni();
    TForm1 form(store);
    TSetValueF chooserWindow(&form);
    TRecordsListF recordsWindow(store, &form);
    RestoreWindowSizes(store, {&form, &chooserWindow, nullptr, &recordsWindow});
    QCOMPARE(chooserWindow.frameGeometry().size(), chooser);
    QCOMPARE(recordsWindow.frameGeometry().size(), records);
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::RememberedGeometryTest)
#include "test_RememberedGeometry.moc"
