// The program's names on the desktop: its icon on every window, and the desktop entry that names it.
#include <QtTest>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <optional>

#include "ProgramIdentity.h"
#include "Unit1.h"
#include "storage/SettingsIni.h"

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
  void initTestCase() { ApplyProgramIdentity(*qApp); }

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
