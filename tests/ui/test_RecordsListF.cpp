// The records window: the list rebuilt at each showing, its layout on resize, and a bad stored time.
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include "AppFonts.h"
#include "OuterSizer.h"
#include "RecordsListU.h"
#include "game/RecordsTable.h"
#include "support/ModalDriver.h"
#include "util/functions.h"

namespace sudoku {

class RecordsListFTest : public QObject {
  Q_OBJECT

  // Shows the window modally, reads the list while it is open, then closes it with its button.
  static QStringList ListShown(TRecordsListF& window) {
    QStringList lines;
    testing::OnNextModal([&](QWidget*) {
      lines = window.RecordsBox()->toPlainText().split('\n');
      QTest::mouseClick(window.CloseB, Qt::LeftButton);
      if (window.isVisible()) window.done(QDialog::Rejected);  // reported below instead of hanging
    });
    const int result = window.exec();
    if (result != QDialog::Accepted) lines << "<not closed by CloseB>";
    return lines;
  }

  static IniFile StoreIn(const QTemporaryDir& folder) {
    return IniFile(folder.filePath("settings.ini").toStdString());
  }

 private slots:
  void emptyTableListsTenDefaultLines() {
    QTemporaryDir folder;
    const IniFile store = StoreIn(folder);
    TRecordsListF window(store);
    const QStringList lines = ListShown(window);
    QCOMPARE(lines.size(), 10);
    for (int place = 1; place <= 10; ++place) {
      QCOMPARE(lines.at(place - 1), QString("%1. --------------------  0:00:00").arg(place, 2));
    }
  }

  void recordStandsInItsLineAtTheNextShowing() {
    QTemporaryDir folder;
    IniFile store = StoreIn(folder);
    TRecordsListF window(store);
    ListShown(window);
    WritePlace(store, PlaceForDifficulty(10), "Player", 312);
    const QStringList lines = ListShown(window);
    QCOMPARE(lines.first(), QString(" 1. Player                0:05:12"));
    QCOMPARE(lines.at(1), QString(" 2. --------------------  0:00:00"));
  }

  void typedTextIsGoneAtTheNextShowing() {
    QTemporaryDir folder;
    const IniFile store = StoreIn(folder);
    TRecordsListF window(store);
    const QStringList before = ListShown(window);
    testing::OnNextModal([&](QWidget*) {
      QTest::keyClicks(window.RecordsBox(), "typed by the player");
      window.close();
    });
    window.exec();
    QVERIFY(!window.RecordsBox()->isReadOnly());
    QVERIFY(window.RecordsBox()->toPlainText().contains("typed by the player"));
    QCOMPARE(ListShown(window), before);
  }

  void cyrillicNameLinesUpWithLatin() {
    QTemporaryDir folder;
    IniFile store = StoreIn(folder);
    WritePlace(store, 1, "Player", 312);
    WritePlace(store, 2, "Игрок", 312);
    TRecordsListF window(store);
    const QStringList lines = ListShown(window);
    QCOMPARE(lines.at(0).size(), lines.at(1).size());  // characters, not UTF-8 bytes
    QCOMPARE(lines.at(1), QString::fromUtf8(" 2. Игрок                 0:05:12"));
  }

  void badTimeShowsTheLinesSoFarAndReportsIt() {
    QTemporaryDir folder;
    IniFile store = StoreIn(folder);
    store.WriteString("rec", "4", XorText("Bob#12x", PlaceByte(4)));
    TRecordsListF window(store);
    QStringList reported;
    window.SetErrorReporter([&](const QString& message) { reported << message; });
    const QStringList lines = ListShown(window);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(2), QString(" 3. --------------------  0:00:00"));
    QCOMPARE(reported, QStringList{"'12x' is not a valid integer value"});
  }

  void badTimeOpensAnErrorBoxOverTheWindow() {
    QTemporaryDir folder;
    IniFile store = StoreIn(folder);
    store.WriteString("rec", "1", XorText("#abc", PlaceByte(1)));
    TRecordsListF window(store);
    QString boxText;
    testing::OnNextModal(
        [&](QWidget* box) {
          if (auto* message = qobject_cast<QMessageBox*>(box)) boxText = message->text();
          box->close();
          window.reject();
        },
        &window);
    // Should the box never come, the window still closes and the comparison below reports it.
    QTimer::singleShot(5000, &window, &QDialog::reject);
    window.exec();
    QCOMPARE(boxText, QString("'abc' is not a valid integer value"));
    QCOMPARE(window.RecordsBox()->toPlainText(), QString());
  }

  // At the designed size every place is in sight, with an empty table and with a name too long for its
  // column; the stand-in for "Courier" has taller lines than the designed font.
  void allTenPlacesShowWithoutScrolling_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty table") << QString();
    QTest::newRow("long name") << QString(60, QChar('W'));
  }

  void allTenPlacesShowWithoutScrolling() {
    QFETCH(QString, name);
    QTemporaryDir folder;
    IniFile store = StoreIn(folder);
    if (!name.isEmpty()) WritePlace(store, 1, name.toStdString(), 312);
    TRecordsListF window(store);
    QRect lastLine;
    bool scrollBar = true;
    testing::OnNextModal([&](QWidget*) {
      QTextCursor cursor(window.RecordsBox()->document()->findBlockByNumber(9));
      cursor.movePosition(QTextCursor::EndOfBlock);
      lastLine = window.RecordsBox()->cursorRect(cursor);
      scrollBar = window.RecordsBox()->horizontalScrollBar()->isVisible() ||
                  window.RecordsBox()->verticalScrollBar()->isVisible();
      window.accept();
    });
    window.exec();
    QCOMPARE(window.RecordsBox()->blockCount(), 10);
    QVERIFY(!scrollBar);
    QVERIFY2(lastLine.top() >= 0 && lastLine.bottom() < window.RecordsBox()->viewport()->height(),
             qPrintable(QString("line 10 at %1..%2 of %3")
                            .arg(lastLine.top())
                            .arg(lastLine.bottom())
                            .arg(window.RecordsBox()->viewport()->height())));
  }

  // A name longer than its column widens the window until its time shows; one wider than the screen
  // leaves the window as wide as the screen and the scroll bar to reach the time.
  void aLongNameDoesNotHideItsTime_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("60 characters") << 60 << false;
    QTest::newRow("wider than the screen") << 200 << true;
  }

  void aLongNameDoesNotHideItsTime() {
    QFETCH(int, length);
    QFETCH(bool, scrolls);
    QTemporaryDir folder;
    IniFile store = StoreIn(folder);
    WritePlace(store, 1, std::string(static_cast<std::size_t>(length), 'W'), 312);
    TRecordsListF window(store);
    QRect timeEnd;
    int viewportWidth = 0;
    QRect outer;
    bool scrollBar = false;
    testing::OnNextModal([&](QWidget*) {
      QTextCursor cursor(window.RecordsBox()->document()->findBlockByNumber(0));
      cursor.movePosition(QTextCursor::EndOfBlock);
      timeEnd = window.RecordsBox()->cursorRect(cursor);
      viewportWidth = window.RecordsBox()->viewport()->width();
      outer = window.frameGeometry();
      scrollBar = window.RecordsBox()->horizontalScrollBar()->isVisible();
      window.accept();
    });
    window.exec();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(outer),
             qPrintable(QString("window %1 wide at %2").arg(outer.width()).arg(outer.x())));
    QCOMPARE(scrollBar, scrolls);
    if (!scrolls)
      QVERIFY2(timeEnd.right() <= viewportWidth,
               qPrintable(QString("time ends at %1 of %2").arg(timeEnd.right()).arg(viewportWidth)));
  }

  void createdWithItsDesignedGeometry() {
    QTemporaryDir folder;
    const IniFile store = StoreIn(folder);
    TRecordsListF window(store);
    QCOMPARE(window.objectName(), QString("RecordsListF"));
    QCOMPARE(window.frameGeometry(), QRect(322, 233, 379, 302));  // centred on the 1024 x 768 screen
    QCOMPARE(window.TitleL->geometry(), QRect(8, 0, 353, 24));
    QCOMPARE(window.RecordsBox()->geometry(), QRect(8, 32, 353, 204));
    QCOMPARE(window.CloseB->geometry(), QRect(152, 246, 75, 25));
    QCOMPARE(window.RecordsBox()->lineWrapMode(), QPlainTextEdit::NoWrap);
  }

  // The monospaced font is set when the list is first shown, and stays for the next showings.
  void theListTakesItsFontAtFirstShow() {
    QTemporaryDir folder;
    const IniFile store = StoreIn(folder);
    TRecordsListF window(store);
    const QFont created = window.RecordsBox()->font();
    window.show();
    QCOMPARE(window.RecordsBox()->font().family(), InstalledFamily("Courier"));
    QVERIFY(window.RecordsBox()->font() != created);
    // 16 pixels as designed, a little less where the installed stand-in for "Courier" has taller lines
    // (Nimbus Mono PS does); allTenPlacesShowWithoutScrolling checks that the ten lines then fit.
    QVERIFY(window.RecordsBox()->font().pixelSize() <= 16 && window.RecordsBox()->font().pixelSize() >= 12);
    const QFont shown = window.RecordsBox()->font();
    window.hide();
    window.resize(window.width(), window.height() + 100);
    window.show();
    QCOMPARE(window.RecordsBox()->font(), shown);
  }

  // The list is made at the window's first show. Made after the window was resized and its texts were
  // changed, it stands, reads and is reached by Tab as one made with the
  // window: first in the Tab order, so focused when the window opens.
  void theListMadeLateIsTheListMadeAtOnce_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("designed size") << QSize(379, 302);
    QTest::newRow("wider") << QSize(600, 302);
    QTest::newRow("taller") << QSize(379, 450);
    QTest::newRow("wider and taller") << QSize(520, 400);
  }

  void theListMadeLateIsTheListMadeAtOnce() {
    QFETCH(QSize, size);
    QTemporaryDir folder;
    const IniFile store = StoreIn(folder);
    const InterfaceStrings texts = EnglishTexts();
    TRecordsListF atOnce(store);
    QPlainTextEdit* early = atOnce.RecordsBox();
    TRecordsListF late(store);
    QVERIFY(!late.RecordsM);
    QVERIFY(!late.findChild<QPlainTextEdit*>("RecordsM"));
    for (TRecordsListF* window : {&atOnce, &late}) {
      window->ApplyTexts(texts);
      OuterSizer::Of(window)->Set(size.width(), size.height());  // as a remembered size is given
      window->show();
      QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QPlainTextEdit* made = late.RecordsM;
    QVERIFY(made);
    QCOMPARE(late.RecordsBox(), made);
    QCOMPARE(made->geometry(), early->geometry());
    QCOMPARE(made->geometry().bottomRight(), QPoint(size.width() - 19, size.height() - 67));
    QCOMPARE(made->toolTip(), early->toolTip());
    QCOMPARE(made->font(), early->font());
    QCOMPARE(made->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(made->document()->documentMargin(), early->document()->documentMargin());
    QCOMPARE(made->toPlainText(), early->toPlainText());
    QVERIFY(QTest::qWaitForWindowActive(&late));
    QTRY_COMPARE(late.focusWidget(), made);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
      late.CloseB->setFocus();
      QTest::keyClick(late.CloseB, key);
      QTRY_COMPARE(late.focusWidget(), made);
    }
    QVERIFY(late.children().indexOf(late.TitleL) < late.children().indexOf(made));
    QVERIFY(late.children().indexOf(made) < late.children().indexOf(late.CloseB));
  }

  void wideningKeepsCloseCentredAndStretchesTitleAndList() {
    QTemporaryDir folder;
    const IniFile store = StoreIn(folder);
    TRecordsListF window(store);
    window.show();
    window.resize(600, 400);
    QCOMPARE(window.CloseB->geometry(), QRect(262, 344, 75, 25));  // trunc(600 / 2 - 37.5) = 262
    QCOMPARE(window.TitleL->geometry(), QRect(8, 0, 574, 24));
    QCOMPARE(window.RecordsBox()->geometry(), QRect(8, 32, 574, 302));
    window.resize(451, 302);
    QCOMPARE(window.CloseB->x(), 188);  // trunc(225.5 - 37.5)
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::RecordsListFTest)
#include "test_RecordsListF.moc"
