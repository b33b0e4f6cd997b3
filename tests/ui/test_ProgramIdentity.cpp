// The program's names on the desktop: its icon on every window, and the desktop entry that names it.
#include <QtTest>

#include <QFile>
#include <QMap>
#include <QPainter>
#include <QTemporaryDir>
#include <optional>

#include "DeferredIcon.h"
#include "ErrorBox.h"
#include "FirstPaint.h"
#include "ProgramIdentity.h"
#include "ProgramWindows.h"
#include "Unit1.h"
#include "storage/SettingsIni.h"
#include "support/ModalDriver.h"

namespace sudoku {

class ProgramIdentityTest : public QObject {
  Q_OBJECT

 private:
  // The keys of the installed desktop entry's main group.
  static QMap<QString, QString> DesktopEntry() {
    const QString path = QFINDTESTDATA(QStringLiteral("../../dist/%1.desktop").arg(kDesktopEntryId));
    QFile file(path);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    for (const QByteArray& line : file.readAll().split('\n')) {
      const int equals = line.indexOf('=');
      if (equals > 0)
        keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return keys;
  }

 private slots:
  void initTestCase() {
    ApplyProgramNames();
    ApplyProgramIcon();
  }

  void theApplicationCarriesTheEntryAndTheIcon() {
    QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(kDesktopEntryId));
    QCOMPARE(QCoreApplication::applicationName(), QString::fromLatin1(kProgramName));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    QVERIFY(!QGuiApplication::windowIcon().pixmap(48, 48).isNull());
  }

  void theMainWindowShowsTheIcon() {
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    IniFile store = OpenSettingsIni();
    TForm1 form(store);
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
  }

  // The icon's pictures go to the window system only once the main window is on screen: none before the
  // event loop runs on after its first paint, every window's then.
  void theProgramGivesItsIconOnceTheMainWindowIsPainted() {
    QGuiApplication::setWindowIcon(QIcon());
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    IniFile store = OpenSettingsIni();
    ProgramWindows windows(store, 5u);
    windows.Show();
    QVERIFY(QGuiApplication::windowIcon().isNull());
    QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
    QCOMPARE(windows.Form().windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    QCOMPARE(windows.Settings().windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    QVERIFY(!windows.Form().windowIcon().pixmap(48, 48).isNull());
  }

  // An error box shown before the main window's first paint (a damaged settings file at start) carries the
  // icon all the same; the icon given stays the application's.
  void anErrorBoxBeforeTheFirstPaintCarriesTheIcon() {
    QGuiApplication::setWindowIcon(QIcon());
    qint64 boxIcon = 0;
    testing::OnNextModal([&boxIcon](QWidget* box) {
      boxIcon = box->windowIcon().cacheKey();
      box->close();
    });
    ShowErrorBox(nullptr, QStringLiteral("damaged"));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    QCOMPARE(boxIcon, QGuiApplication::windowIcon().cacheKey());
    const qint64 given = QGuiApplication::windowIcon().cacheKey();
    ApplyProgramIcon();
    QCOMPARE(QGuiApplication::windowIcon().cacheKey(), given);
  }

  // Work put off until a window is painted runs once, after that paint; never for a window gone first.
  void workWaitsForTheFirstPaintAndRunsOnce() {
    QWidget window;
    int runs = 0;
    AfterFirstPaint(window, [&runs] { ++runs; });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
    window.show();
    QTRY_COMPARE(runs, 1);
    window.repaint();
    window.update();
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);

    auto* gone = new QWidget;
    AfterFirstPaint(*gone, [&runs] { ++runs; });
    gone->show();
    delete gone;
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
  }

  // The built-in icon reads its files only when a picture is asked for; what it gives, at every size, mode
  // and pixel ratio, and painted, is what the files added to an icon at once give.
  void theDeferredIconGivesThePicturesOfItsFiles() {
    QList<IconFile> files;
    QIcon direct;
    for (int side : {16, 32, 256}) {
      const QString path = QStringLiteral(":/icons/sudoku-%1.png").arg(side);
      files.append({path, QSize(side, side)});
      direct.addFile(path, QSize(side, side));
    }
    const QIcon deferred = DeferredIcon(files);
    QVERIFY(!deferred.isNull());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
      QCOMPARE(deferred.availableSizes(mode), direct.availableSizes(mode));
      for (const int side : {8, 16, 20, 32, 100, 256, 400}) {
        const QSize size(side, side);
        QCOMPARE(deferred.actualSize(size, mode), direct.actualSize(size, mode));
        for (const qreal ratio : {1.0, 2.0}) {
          const QPixmap got = deferred.pixmap(size, ratio, mode);
          const QPixmap want = direct.pixmap(size, ratio, mode);
          QCOMPARE(got.devicePixelRatio(), want.devicePixelRatio());
          QCOMPARE(got.toImage(), want.toImage());
        }
      }
    }
    const auto painted = [](const QIcon& icon) {
      QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      icon.paint(&painter, QRect(4, 6, 40, 50));
      return image;
    };
    QCOMPARE(painted(deferred), painted(direct));
  }

  // The window system takes each picture of the window icon once, when a window is made: the icon gives
  // every picture of its own sizes and keeps none of them (each is the caller's alone).
  void theProgramIconKeepsNoPictureItGives() {
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QCOMPARE(sizes.size(), 8);
    for (const QSize& size : sizes) {
      const QPixmap picture = icon.pixmap(size);
      QCOMPARE(picture.size(), size);
      QVERIFY2(picture.isDetached(), qPrintable(QString::number(size.width())));
    }
  }

  // The launcher runs the command, and the window's class (the application's name) ties the window to it.
  void theDesktopEntryNamesTheCommandAndTheWindowClass() {
    const QMap<QString, QString> entry = DesktopEntry();
    QVERIFY(!entry.isEmpty());
    QCOMPARE(entry.value("Exec"), QString::fromLatin1(kProgramName));
    QCOMPARE(entry.value("StartupWMClass"), QString::fromLatin1(kProgramName));
    QCOMPARE(entry.value("Icon"), QString::fromLatin1(kDesktopEntryId));
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::ProgramIdentityTest)
#include "test_ProgramIdentity.moc"
