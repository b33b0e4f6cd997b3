// Dialogs under a window frame come back where their frames were left, at every showing and at exit.
#include <QtTest>

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QWindow>
#include <optional>

#include "OuterSizer.h"
#include "RecordsListU.h"
#include "SettingsU.h"
#include "Unit1.h"
#include "storage/SettingsIni.h"

namespace sudoku {

class WindowsFramedTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

  // Shown, framed, moved by its frame to `place`, hidden; then handed back as an X11 window manager does
  // with a hidden window: its client area where its frame was.
  static void LeaveAndHandBack(QWidget& window, QPoint place) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.frameGeometry().size() != window.size());
    window.move(place);
    QTRY_COMPARE(window.frameGeometry().topLeft(), place);
    window.hide();
    window.setGeometry(QRect(place, window.size()));
  }

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    QDir::setCurrent(folder_.path());
  }

  void aDialogComesBackWhereItsFrameWasLeft() {
    IniFile store = OpenSettingsIni();
    TForm1 form(store);
    TSettingsF settings(*form.Skins, form.BoardSettings(), &form);
    TRecordsListF records(store, &form);
    for (QWidget* dialog : {static_cast<QWidget*>(&settings), static_cast<QWidget*>(&records)}) {
      const QPoint place(200, 150);
      LeaveAndHandBack(*dialog, place);
      // What the program stores at exit, and where the next showing puts the frame.
      QCOMPARE(OuterSizer::Of(dialog)->Place(), place);
      dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      QTRY_COMPARE(dialog->frameGeometry().topLeft(), place);
      dialog->hide();
    }
  }
};

}  // namespace sudoku

// The offscreen platform draws no frame unless asked; this program asks for one.
int main(int argc, char** argv) {
  QTemporaryFile config;
  if (!config.open()) return 2;
  config.write(R"({"windowFrameMargins": true, "screens": [{"name": "S", "x": 0, "y": 0, "width": 1024,
    "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  config.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());
  QApplication app(argc, argv);
  sudoku::WindowsFramedTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_WindowsFramed.moc"
