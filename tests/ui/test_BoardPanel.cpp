// The board widget on its own: which signal each key and button gives, the cursor's moves, and the cursor's
// look with and without the keyboard focus.
#include <QtTest>

#include <QLineEdit>
#include <QSignalSpy>

#include "BoardPanel.h"

namespace sudoku {

// Each test gets a fresh board inside a shown, active window. Signals are caught with spies, and
// no game stands behind the board, so a key's only effects are its signal and the cursor's move.
class BoardPanelTest : public QObject {
  Q_OBJECT

 private:
  // Handed to the board in init() and refilled there before each test, so no cell state carries
  // over.
  std::array<GameCell, kCellCount> cells_{};
  CellLook look_;
  std::unique_ptr<QWidget> window_;
  // Owned by window_ as its Qt child; never delete it here. It dangles after cleanup() until
  // init() makes the next one.
  BoardPanel* board_ = nullptr;

 private slots:
  // The spies store signal arguments as QVariant, which needs the enum registered before the first
  // spy is made.
  void initTestCase() { qRegisterMetaType<MouseButton>(); }

  void init() {
    for (int k = 0; k < kCellCount; ++k) {
      cells_[k] = GameCell{};
      // Gives digits 1 to 9 over and over, so cell 10 gets 10 % 9 + 1 = 2. It is not a valid
      // sudoku, and these tests do not need one.
      cells_[k].Solution = static_cast<std::uint8_t>(k % 9 + 1);
      cells_[k].Solved = k < 10;  // the first hidden cell is 10
    }
    window_ = std::make_unique<QWidget>();
    window_->resize(500, 500);
    board_ = new BoardPanel(cells_, look_, window_.get());
    // Needs the cells filled above: the cursor goes to the first hidden cell, 10, which the key
    // tests count on.
    board_->PlaceCursorAtStart();
    window_->show();
    board_->setFocus();
    window_->activateWindow();
    // A widget gets the keyboard focus only in an active window, and activation may take a while,
    // so both are waited for before a test sends keys.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_VERIFY(board_->hasFocus());
  }

  // Deletes the window and the board with it, while cells_ and look_ are still there.
  void cleanup() { window_.reset(); }

  void eachKeyGivesItsSignalForTheCursorCell_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("second");  // the digit, or the chooser's button; -1 for none
    const int left = int(MouseButton::Left);
    QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << "DigitTyped" << 7;
    QTest::newRow("keypad digit") << int(Qt::Key_3) << int(Qt::KeypadModifier) << "DigitTyped" << 3;
    QTest::newRow("ctrl digit") << int(Qt::Key_4) << int(Qt::ControlModifier) << "MarkToggled" << 4;
    QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "MarksCleared" << -1;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "MarksCleared" << -1;
    QTest::newRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "ChooserWanted" << left;
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << "ChooserWanted" << left;
    // Shift turns the chooser's button from Left to Other, the value the right mouse button gives
    // as well.
    QTest::newRow("shift enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "ChooserWanted"
                                 << int(MouseButton::Other);
  }

  // Spies on all five signals at once, so a row fails both when its own signal is missing and when
  // another one comes along with it.
  void eachKeyGivesItsSignalForTheCursorCell() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, signal);
    QFETCH(int, second);
    QSignalSpy typed(board_, &BoardPanel::DigitTyped);
    QSignalSpy toggled(board_, &BoardPanel::MarkToggled);
    QSignalSpy cleared(board_, &BoardPanel::MarksCleared);
    QSignalSpy wanted(board_, &BoardPanel::ChooserWanted);
    QSignalSpy pressed(board_, &BoardPanel::CellPressed);
    QTest::keyClick(board_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const QList<std::pair<QString, QSignalSpy*>> spies = {{"DigitTyped", &typed},
                                                          {"MarkToggled", &toggled},
                                                          {"MarksCleared", &cleared},
                                                          {"ChooserWanted", &wanted},
                                                          {"CellPressed", &pressed}};
    for (const auto& [name, spy] : spies) {
      // Exactly one emission for the row's signal and none for the others; a signal sent twice
      // fails too.
      QCOMPARE(spy->count(), name == signal ? 1 : 0);
      if (name != signal) continue;
      const QList<QVariant> given = spy->takeFirst();
      QCOMPARE(given[0].toInt(), 10);  // the cursor's cell
      // MarksCleared carries the cell alone; the other signals in the table carry a second value.
      QCOMPARE(given.size(), second < 0 ? 1 : 2);
      if (second < 0) continue;
      // The chooser's button travels as an enum and the digits as numbers; both become int to fit
      // the table's one column.
      const int actual = name == "ChooserWanted" ? int(given[1].value<MouseButton>()) : given[1].toInt();
      QCOMPARE(actual, second);
    }
  }

  // Moves stay inside the board and give no signal; keys that are not the board's travel on.
  void movesGiveNoSignalAndOtherKeysAreLeftToTheWindow() {
    QSignalSpy typed(board_, &BoardPanel::DigitTyped);
    QSignalSpy wanted(board_, &BoardPanel::ChooserWanted);
    // From cell 10, in the second row (9 to 17), Right gives 11, Home the row's first cell 9, and
    // Up 9 - 9 = 0.
    QTest::keyClick(board_, Qt::Key_Right);
    QCOMPARE(board_->CursorCell(), 11);
    QTest::keyClick(board_, Qt::Key_Home);
    QCOMPARE(board_->CursorCell(), 9);
    QTest::keyClick(board_, Qt::Key_Up);
    QCOMPARE(board_->CursorCell(), 0);
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_Escape, Qt::Key_Tab}) {
      // Handed straight to BoardKeyDown, because its result tells whether the board took the key;
      // false leaves it to the window.
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QVERIFY(!board_->BoardKeyDown(press));
    }
    QCOMPARE(typed.count() + wanted.count(), 0);
  }

  void bothMouseButtonsGiveCellPressed() {
    QSignalSpy pressed(board_, &BoardPanel::CellPressed);
    // Pressed on the cell buttons themselves, so the board has to report the index of the cell
    // under the mouse.
    QTest::mousePress(board_->Cells().at(40), Qt::LeftButton);
    QTest::mousePress(board_->Cells().at(41), Qt::RightButton);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed[0][0].toInt(), 40);
    QCOMPARE(pressed[0][1].value<MouseButton>(), MouseButton::Left);
    QCOMPARE(pressed[1][0].toInt(), 41);
    QCOMPARE(pressed[1][1].value<MouseButton>(), MouseButton::Other);
  }

  void aHeldDigitActsOnce() {
    QSignalSpy typed(board_, &BoardPanel::DigitTyped);
    // The last argument marks the event as an auto-repeat. The board must take it, so that it goes
    // no further, yet emit nothing.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), true);
    QVERIFY(board_->BoardKeyDown(repeat));
    QCOMPARE(typed.count(), 0);
  }

  void theCursorLooksDifferentWithoutTheFocus() {
    TMyButton* cursor = board_->Cells().at(board_->CursorCell());
    QVERIFY(cursor->CursorActive());
    // Kept as the reference picture: the look without focus must differ from it, and the look
    // after the focus returns must match it exactly.
    const QImage active = cursor->grab().toImage();
    auto* other = new QLineEdit(window_.get());
    other->show();
    other->setFocus();
    QTRY_VERIFY(!board_->hasFocus());
    // Shown and active are separate states: losing the focus changes the cursor's look but does
    // not hide it.
    QVERIFY(cursor->CursorShown());
    QVERIFY(!cursor->CursorActive());
    QVERIFY(cursor->grab().toImage() != active);
    board_->setFocus();
    QTRY_VERIFY(cursor->CursorActive());
    QCOMPARE(cursor->grab().toImage(), active);
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::BoardPanelTest)
#include "test_BoardPanel.moc"
