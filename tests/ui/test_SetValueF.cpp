// The value chooser: how it closes, what it hands back, and its layout after a resize.
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "AppFonts.h"
#include "SetValueU.h"
#include "support/ModalDriver.h"

namespace sudoku {

using Action = std::function<void(TSetValueF&)>;

// Ends a showing that the action under test failed to end, so that the test reports instead of hanging.
bool CloseIfOpen(TSetValueF& chooser) {
  // Returns false when the action under test already closed the chooser. True means done() had to
  // close it here, which a test can record and report as a failure.
  if (!chooser.isVisible()) return false;
  chooser.done(QDialog::Rejected);
  return true;
}

// Tests that call Execute() register their clicks and keys with OnNextModal first, because
// Execute() does not return until the chooser closes. Layout and toggle tests use show() instead
// and read the widgets directly.
class SetValueFTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row is one way to close the chooser without picking a digit. The lambdas are wrapped in
  // Action because QTest matches a value's type against the column's type, and a bare lambda has a
  // type of its own.
  void closingWithoutDigitGivesZeroAndMarks_data() {
    QTest::addColumn<Action>("close");
    QTest::newRow("Esc on the window") << Action([](TSetValueF& f) { QTest::keyClick(&f, Qt::Key_Escape); });
    QTest::newRow("Esc on a digit button")
        << Action([](TSetValueF& f) { QTest::keyClick(f.DigitButton(4), Qt::Key_Escape); });
    QTest::newRow("right click on digit 5")
        << Action([](TSetValueF& f) { QTest::mouseClick(f.DigitButton(5), Qt::RightButton); });
    QTest::newRow("right click on digit 1")
        << Action([](TSetValueF& f) { QTest::mouseClick(f.DigitButton(1), Qt::RightButton); });
    QTest::newRow("right click on an up toggle")
        << Action([](TSetValueF& f) { QTest::mouseClick(f.MarkButton(3), Qt::RightButton); });
    QTest::newRow("right click on a down toggle")
        << Action([](TSetValueF& f) { QTest::mouseClick(f.MarkButton(7), Qt::RightButton); });
    QTest::newRow("close box") << Action([](TSetValueF& f) { f.close(); });
  }

  void closingWithoutDigitGivesZeroAndMarks() {
    QFETCH(Action, close);
    TSetValueF chooser;
    chooser.ChosenValue = 0;
    // Marks 2 and 7 are down on the toggles while ChosenMarks holds all nine, so the final
    // comparison shows which of the two was handed back. The right-click rows on toggles 3 and 7
    // also prove that a right click flips nothing: the result is still {2, 7}.
    chooser.LoadMarks(DigitBit(2) | DigitBit(7));
    chooser.ChosenMarks = kAllDigits;  // must be overwritten from the toggles
    bool stayedOpen = false;
    testing::OnNextModal([&](QWidget*) {
      close(chooser);
      // Recorded inside the handler, since after Execute() returns the chooser is hidden whether
      // the action or CloseIfOpen ended it.
      stayedOpen = CloseIfOpen(chooser);
    });
    QCOMPARE(chooser.Execute(), 0);
    QVERIFY(!stayedOpen);
    QCOMPARE(chooser.ChosenMarks, DigitSet(DigitBit(2) | DigitBit(7)));
    QVERIFY(!chooser.isVisible());
  }

  void digitClickGivesDigitAndMarks() {
    TSetValueF chooser;
    chooser.LoadMarks(DigitBit(3));
    testing::OnNextModal([&](QWidget*) {
      // The toggle comes before the digit because the digit click ends the showing. Loaded {3}
      // plus the flipped 5 gives {3, 5}.
      QTest::mouseClick(chooser.MarkButton(5), Qt::LeftButton);
      QTest::mouseClick(chooser.DigitButton(7), Qt::LeftButton);
    });
    QCOMPARE(chooser.Execute(), 7);
    QCOMPARE(int(chooser.ChosenValue), 7);
    QCOMPARE(chooser.ChosenMarks, DigitSet(DigitBit(3) | DigitBit(5)));
  }

  // Keys for the player who opened the chooser from the keyboard: a digit key is that digit's click on the
  // digit page and that toggle's flip on the marks page; Ctrl + a digit is no digit.
  void digitKeysChooseOnTheDigitPageAndFlipOnTheMarksPage() {
    TSetValueF chooser;
    testing::OnNextModal([&](QWidget*) {
      // Ctrl+2 has to leave the chooser open. If it counted as a digit, Execute() would return 2
      // and not the 6 typed next on the keypad.
      QTest::keyClick(chooser.DigitButton(1), Qt::Key_2, Qt::ControlModifier);
      QTest::keyClick(chooser.DigitButton(1), Qt::Key_6, Qt::KeypadModifier);
      CloseIfOpen(chooser);
    });
    QCOMPARE(chooser.Execute(), 6);

    chooser.LoadMarks(DigitBit(3));
    chooser.PageControl->setCurrentWidget(chooser.PageSetTemp);
    testing::OnNextModal([&](QWidget*) {
      // One key goes to the window and the next to a toggle, so both routes are covered. From {3},
      // key 3 lifts that toggle and key 8 presses its own, leaving {8}. Neither key may close the
      // chooser or choose a value, hence the 0.
      QTest::keyClick(&chooser, Qt::Key_3);
      QTest::keyClick(chooser.MarkButton(1), Qt::Key_8);
      QTest::keyClick(&chooser, Qt::Key_Escape);
      CloseIfOpen(chooser);
    });
    QCOMPARE(chooser.Execute(), 0);
    QCOMPARE(chooser.ChosenMarks, DigitBit(8));
  }

  // The same chooser is shown twice, as a long-lived window would be. The 9 chosen first must not
  // come back from the second showing, which ends with Esc.
  void secondShowingForgetsTheFirstDigitWhenClosedWithout() {
    TSetValueF chooser;
    testing::OnNextModal([&](QWidget*) { QTest::mouseClick(chooser.DigitButton(9), Qt::LeftButton); });
    QCOMPARE(chooser.Execute(), 9);
    testing::OnNextModal([&](QWidget*) { QTest::keyClick(&chooser, Qt::Key_Escape); });
    QCOMPARE(chooser.Execute(), 0);
  }

  void leftClickFlipsOnlyThatToggle_data() {
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<int>("expected");
    QTest::newRow("one goes down") << int(DigitBit(1) | DigitBit(9)) << QList<int>{4}
                                   << int(DigitBit(1) | DigitBit(4) | DigitBit(9));
    QTest::newRow("one goes up") << int(DigitBit(1) | DigitBit(9)) << QList<int>{1} << int(DigitBit(9));
    QTest::newRow("all go up") << int(kAllDigits) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 0;
    QTest::newRow("all go down") << 0 << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1} << int(kAllDigits);
    // Two clicks on 2 take the set from {5} to {2, 5} and back to {5}.
    QTest::newRow("twice is no change") << int(DigitBit(5)) << QList<int>{2, 2} << int(DigitBit(5));
  }

  void leftClickFlipsOnlyThatToggle() {
    QFETCH(int, loaded);
    QFETCH(QList<int>, clicked);
    QFETCH(int, expected);
    TSetValueF chooser;
    chooser.LoadMarks(DigitSet(loaded));
    chooser.show();
    chooser.PageControl->setCurrentWidget(chooser.PageSetTemp);
    for (int digit : clicked)
      QTest::mouseClick(chooser.MarkButton(digit), Qt::LeftButton);
    QCOMPARE(int(chooser.MarksDown()), expected);
    QVERIFY(chooser.isVisible());
  }

  void createdAt134Square() {
    TSetValueF chooser;
    chooser.show();
    QCOMPARE(chooser.frameGeometry().size(), QSize(134, 134));
    QCOMPARE(chooser.objectName(), QString("SetValueF"));
    QVERIFY(chooser.windowFlags() & Qt::Tool);
    QCOMPARE(chooser.PageControl->currentWidget(), chooser.PageSet);
    QCOMPARE(chooser.PageControl->tabBar()->tabRect(0).width(), 51);  // trunc(134 / 2.6)
  }

  // The uneven sizes exercise the truncation: a window 301 wide gives tabs of 115 pixels (301 /
  // 2.6 = 115.8), and one 140 wide gives tabs of 53.
  void buttonsFillTheirPageInThirds_data() {
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("designed") << QSize(134, 134);
    QTest::newRow("wide") << QSize(301, 157);
    QTest::newRow("tall") << QSize(140, 260);
  }

  void buttonsFillTheirPageInThirds() {
    QFETCH(QSize, windowSize);
    TSetValueF chooser;
    chooser.show();
    chooser.resize(windowSize);
    QCOMPARE(chooser.PageControl->tabBar()->tabRect(1).width(), int(windowSize.width() / 2.6));
    for (QWidget* page : {chooser.PageSet, chooser.PageSetTemp}) {
      chooser.PageControl->setCurrentWidget(page);
      // Lets pending layout and resize events run for the page just made current, before its size
      // is read.
      QCoreApplication::processEvents();
      // Integer division, so up to two pixels at the right and bottom edges stay uncovered: a page
      // 100 wide has buttons of 33 and one pixel over.
      const int width = page->width() / 3;
      const int height = page->height() / 3;
      QVERIFY(width > 0 && height > 0);
      // The loop below takes the child index as the digit, so a page may hold nothing but its nine
      // buttons, created in order. Child 4 is digit 5, in column 1 and row 1. Adding another child
      // to a page breaks this.
      QCOMPARE(page->children().size(), 9);
      for (int k = 0; k < 9; ++k) {
        auto* button = qobject_cast<QAbstractButton*>(page->children().at(k));
        QVERIFY(button);
        QCOMPARE(button->text(), QString::number(k + 1));
        QCOMPARE(button->geometry(), QRect((k % 3) * width, (k / 3) * height, width, height));
      }
    }
  }

  void fontSizesFollowTheButtonSize() {
    TSetValueF chooser;
    chooser.show();
    // Find the window size that makes each page 117 x 81, whatever the tab bar's height.
    const QSize extra = chooser.size() - chooser.PageSet->size();
    chooser.resize(QSize(117, 81) + extra);
    QCoreApplication::processEvents();
    // A third of 117 x 81 is exactly 39 x 27, so the font sizes below are checked against a known
    // button size with no rounding.
    QCOMPARE(chooser.DigitButton(5)->size(), QSize(39, 27));
    QCOMPARE(chooser.DigitButton(5)->font().pointSize(), 16);
    QCOMPARE(chooser.DigitButton(5)->font().family(), InstalledFamily("Tahoma"));
    chooser.PageControl->setCurrentWidget(chooser.PageSetTemp);
    QCoreApplication::processEvents();
    QCOMPARE(chooser.MarkButton(5)->size(), QSize(39, 27));
    QCOMPARE(chooser.MarkButton(5)->font().pointSize(), 9);
    QVERIFY(chooser.MarkButton(5)->font().bold());
    QVERIFY(chooser.MarkButton(5)->font().underline());
  }

  void tinyWindowKeepsFontsAtLeastOne() {
    TSetValueF chooser;
    chooser.show();
    // A size far too small for nine buttons. QFont refuses a point size of 0 or less, so a size
    // derived from the button must stop at 1.
    chooser.resize(10, 10);
    QCoreApplication::processEvents();
    QVERIFY(chooser.DigitButton(1)->font().pointSize() >= 1);
    QVERIFY(chooser.MarkButton(1)->font().pointSize() >= 1);
  }
};

}  // namespace sudoku

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included after it.
QTEST_MAIN(sudoku::SetValueFTest)
#include "test_SetValueF.moc"
