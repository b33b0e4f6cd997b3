// The records window under a window frame: at its designed outer size the list keeps its designed height.
#include <QtTest>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "RecordsListU.h"

namespace sudoku {

class RecordsListFramedTest : public QObject {
  Q_OBJECT

 private slots:
  // The frame comes after the first showing and shrinks the client area; the controls must not shrink
  // with it, or the list loses its tenth line.
  void frameTakesNoRoomFromTheList() {
    QTemporaryDir folder;
    const IniFile store(folder.filePath("settings.ini").toStdString());
    TRecordsListF window(store);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.frameGeometry().size() != window.size());
    QTRY_COMPARE(window.frameGeometry().size(), QSize(379, 302));
    QCOMPARE(window.RecordsBox()->geometry(), QRect(8, 32, 353, 204));
    QCOMPARE(window.CloseB->geometry(), QRect(152, 246, 75, 25));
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
  sudoku::RecordsListFramedTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_RecordsListFramed.moc"
