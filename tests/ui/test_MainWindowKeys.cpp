// Keyboard play on the main window: the cursor, digits, marks and the chooser from keys, a whole game won
// by keys alone, the cursor's look, the cells' spoken names, and the board keeping the focus.
#include <QtTest>

#include <QAccessible>
#include <QTemporaryDir>

#include "BuiltInSkins.h"
#include "SkinManager.h"
#include "Unit1.h"
#include "common/ScriptedDialogs.h"
#include "game/CellSpeech.h"
#include "storage/SettingsIni.h"
#include "texts/Languages.h"

namespace sudoku {

using testing::ScriptedDialogs;
using Kinds = std::vector<std::string>;

namespace {

// Drives a shown TForm1 with synthetic key and mouse events and checks the outcome both in the
// game model and in the cell buttons. init gives each test a new window with scripted dialogs, so
// a test sets the answers beforehand and afterwards reads which dialogs were asked for. Keys are
// sent to whatever widget has the focus, so the tests depend on init leaving it on Panel, and
// several check that it is still there at the end. One settings store serves the whole run, while
// its file is deleted before each test.
int ColourDistance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

}  // namespace

class MainWindowKeysTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  // Not owned: points at the static store in initTestCase, which outlives every window built on
  // it.
  IniFile* store_ = nullptr;
  std::unique_ptr<TForm1> form_;
  // The window keeps this object's address. It is declared after form_ and would be destroyed
  // first, so cleanup has to reset form_ explicitly.
  ScriptedDialogs dialogs_;

  // Valid only between init and cleanup, while form_ holds a window.
  TForm1& Form() { return *form_; }
  Game& Model() { return form_->Model(); }
  const GameCell& CursorCell() { return Model().Cells[Form().CursorCell()]; }
  // Lowest index whose Solved flag equals the argument, so passing true finds a solved cell
  // instead. Gives -1 when there is none; callers use the result as an index unchecked and so need
  // a board with both kinds.
  int FirstHidden(bool solved = false) {
    for (int k = 0; k < kCellCount; ++k) {
      if (Model().Cells[k].Solved == solved) return k;
    }
    return -1;
  }
  // The digit after the solution, wrapping round: 4 gives 5 and 9 gives 1. The result stays within
  // 1 to 9 and never equals the solution.
  int WrongDigit() { return CursorCell().Solution % 9 + 1; }

  // A key as the player types it: to the focused control, which in play is the board.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The focus is looked up again for each key, so after Tab the next key goes to the newly
    // focused control.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  void Digit(int digit, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Qt numbers Key_0 to Key_9 consecutively, so adding the digit gives its key.
    Key(static_cast<Qt::Key>(Qt::Key_0 + digit), modifiers);
  }
  // Arrows to `target`: up or down to its row, then along the row.
  void GoTo(int target) {
    // A cell's index is row * 9 + column. From 40 to 20 the rows are 4 and 2, so two Ups lead to
    // 22 and two Lefts to 20. The loops end only when the keys really move the cursor, so the
    // board must have the focus.
    while (Form().CursorCell() / 9 != target / 9)
      Key(Form().CursorCell() / 9 < target / 9 ? Qt::Key_Down : Qt::Key_Up);
    while (Form().CursorCell() != target)
      Key(Form().CursorCell() < target ? Qt::Key_Right : Qt::Key_Left);
  }
  // Counting all cells catches a frame left behind on the previous cell as well as a missing one.
  int CellsShowingTheCursor() {
    int shown = 0;
    for (TMyButton* cell : Form().Cells())
      shown += cell->CursorShown() ? 1 : 0;
    return shown;
  }

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    // OpenSettingsIni takes no path, so the current directory is set first, to the folder whose
    // settings.ini init deletes.
    QDir::setCurrent(folder_.path());
    // Destroyed as a whole object at exit: IniFile has virtual calls but no virtual destructor.
    static IniFile store = OpenSettingsIni();
    store_ = &store;
  }

  void init() {
    QFile::remove(QDir(folder_.path()).filePath("settings.ini"));
    // Applied before the window is built, and needed each time because the spoken names test
    // leaves the language English.
    ApplyLanguage(kRussianInternalName);
    // Clears the answers, records and requests of the previous test. The object stays at the same
    // address; only its contents are replaced.
    dialogs_ = ScriptedDialogs();
    form_ = std::make_unique<TForm1>(*store_);
    form_->SetPlayerDialogs(&dialogs_);
    form_->show();
    form_->activateWindow();
    // Until the window is active no widget has the focus and Key would have no target. The focus
    // arrives through the event loop, hence the polling on the next line.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form().Panel));
  }

  void cleanup() {
    // A skin sets the application's palette too: the next window must start from the plain one.
    form_->Skins->SetActive(false);
    form_.reset();
  }

  void cursorStartsOnTheFirstHiddenCellOfEveryGame() {
    QCOMPARE(Form().CursorCell(), FirstHidden());
    QCOMPARE(CellsShowingTheCursor(), 1);
    QVERIFY(Form().Cells()[Form().CursorCell()]->CursorShown());
    for (int round = 0; round < 3; ++round) {
      // End and Down take the cursor off its starting cell, so a new game that left the cursor
      // where it was would show up.
      Key(Qt::Key_End);
      Key(Qt::Key_Down);
      Key(Qt::Key_F5);
      QCOMPARE(Form().CursorCell(), FirstHidden());
      QCOMPARE(CellsShowingTheCursor(), 1);
    }
  }

  void arrowsHomeAndEndMoveTheCursorAndStopAtTheEdges() {
    Form().SetCursorCell(0);
    struct Step {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      int expected;
    };
    // Each step starts where the one before ended, so their order matters. Right at 8 stays there
    // instead of running on to 9, and Left at 9 does not go back to 8; Down adds nine, as from 8
    // to 17. The last four repeat the moves with the keypad modifier.
    const Step steps[] = {
        {Qt::Key_Left, Qt::NoModifier, 0},      {Qt::Key_Up, Qt::NoModifier, 0},
        {Qt::Key_Right, Qt::NoModifier, 1},     {Qt::Key_End, Qt::NoModifier, 8},
        {Qt::Key_Right, Qt::NoModifier, 8},     {Qt::Key_Down, Qt::NoModifier, 17},
        {Qt::Key_Home, Qt::NoModifier, 9},      {Qt::Key_Left, Qt::NoModifier, 9},
        {Qt::Key_Down, Qt::KeypadModifier, 18}, {Qt::Key_Right, Qt::KeypadModifier, 19},
        {Qt::Key_End, Qt::KeypadModifier, 26},  {Qt::Key_Up, Qt::KeypadModifier, 17},
    };
    for (const Step& step : steps) {
      Key(step.key, step.modifiers);
      QCOMPARE(Form().CursorCell(), step.expected);
      QVERIFY(Form().Cells()[step.expected]->CursorShown());
      QCOMPARE(CellsShowingTheCursor(), 1);
    }
    // The cursor stands on 17, so seven Downs reach 80 (17 + 7 * 9) and the other five push
    // against the bottom edge.
    for (int i = 0; i < 12; ++i)
      Key(Qt::Key_Down);
    QCOMPARE(Form().CursorCell(), 80);
    Key(Qt::Key_Right);
    QCOMPARE(Form().CursorCell(), 80);
    QVERIFY(dialogs_.shown.empty());
  }

  void aClickMovesTheCursorAndLeavesTheBoardTheFocus() {
    const int given = FirstHidden(true);
    QTest::mousePress(Form().Cells()[given], Qt::LeftButton);
    QCOMPARE(Form().CursorCell(), given);
    QCOMPARE(CellsShowingTheCursor(), 1);
    QVERIFY(dialogs_.shown.empty());  // the press itself is as before: a solved cell ignores it
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form().Panel));
  }

  // The number row, the keypad, and a layout whose key gives the digit only as its text.
  void rightDigitSolvesTheCursorCellWithoutAnyDialog() {
    // The index is kept before the key is pressed, so the checks look at this cell wherever the
    // cursor is afterwards.
    const int first = Form().CursorCell();
    Digit(CursorCell().Solution);
    QVERIFY(Model().Cells[first].Solved);
    QCOMPARE(Form().Cells()[first]->text(), QString::number(Model().Cells[first].Solution));

    GoTo(FirstHidden());
    const int second = Form().CursorCell();
    Digit(CursorCell().Solution, Qt::KeypadModifier);
    QVERIFY(Model().Cells[second].Solved);

    GoTo(FirstHidden());
    const int third = Form().CursorCell();
    // Key_unknown says nothing about the digit, so only the event's text can carry it. sendEvent
    // delivers the event before it returns, and the result can be checked at once.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                    QString::number(CursorCell().Solution));
    QApplication::sendEvent(Form().Panel, &press);
    QVERIFY(Model().Cells[third].Solved);
    QVERIFY(dialogs_.shown.empty());
  }

  void wrongDigitGivesTheMouseMessagesInBothModes_data() {
    QTest::addColumn<bool>("training");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<Kinds>("kinds");
    QTest::addColumn<std::string>("caption");
    // A wrong digit warns in training and asks a question outside it. The yes column is the reply
    // to that question, so it has no effect on this row.
    QTest::newRow("training") << true << true << Kinds{"warn"} << RussianTexts().StrCaptionWrong;
    QTest::newRow("normal, yes") << false << true << Kinds{"ask"} << RussianTexts().StrCaptionLoss;
    QTest::newRow("normal, no") << false << false << Kinds{"ask"} << RussianTexts().StrCaptionLoss;
  }

  void wrongDigitGivesTheMouseMessagesInBothModes() {
    QFETCH(bool, training);
    QFETCH(bool, yes);
    QFETCH(Kinds, kinds);
    QFETCH(std::string, caption);
    Form().TreningChb->setChecked(training);
    Form().Panel->setFocus();
    const int k = Form().CursorCell();
    // A copy, not a reference, so it still holds the old grid after a new game replaces the
    // model's.
    const auto gridBefore = Model().Elements.Grid;
    // Set before the key, because the question is answered while the key is being handled.
    dialogs_.yesNoAnswers = {yes};
    Digit(WrongDigit());
    QCOMPARE(dialogs_.Kinds(), kinds);
    QCOMPARE(dialogs_.shown[0].caption, caption);
    if (training) {
      QCOMPARE(Form().TreningErrL->text(), QString("1"));
      QVERIFY(!Model().Cells[k].Solved);
      QVERIFY(Form().Cells()[k]->isChecked());  // as after a wrong digit from the chooser
      QCOMPARE(Form().CursorCell(), k);
    } else if (yes) {
      // Yes starts another game, seen by its different grid; No closes the window instead.
      QVERIFY(Model().Elements.Grid != gridBefore);
      QCOMPARE(Form().CursorCell(), FirstHidden());
    } else {
      QVERIFY(!Form().isVisible());
    }
  }

  void ctrlDigitTogglesMarksAndDeleteOrBackspaceClearsThem() {
    const int k = Form().CursorCell();
    // Marks toggle, so the second 5 removes the first and 1 and 9 remain; the keypad then adds 7.
    for (int digit : {1, 5, 9, 5})
      Digit(digit, Qt::ControlModifier);
    Digit(7, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(Form().Cells()[k]->Marks(), DigitSet(DigitBit(1) | DigitBit(7) | DigitBit(9)));
    // Three lines of five characters, with the digits at positions 0, 2 and 4: 7 opens the third
    // line and 9 ends it. With no marks the text is still three lines of spaces, not an empty
    // string.
    QCOMPARE(Form().Cells()[k]->text(), QString("1    \n     \n7   9"));
    QVERIFY(!Model().Cells[k].Solved);
    Key(Qt::Key_Delete);
    QCOMPARE(Form().Cells()[k]->Marks(), kNoDigits);
    Digit(3, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
    QCOMPARE(Form().Cells()[k]->Marks(), kNoDigits);
    QCOMPARE(Form().Cells()[k]->text(), QString("     \n     \n     "));
    QVERIFY(dialogs_.shown.empty());
  }

  // The same request as the mouse's: the page of its button, beside the same cell.
  void enterAndSpaceOpenTheDigitsShiftTheMarks() {
    const int k = Form().CursorCell();
    QTest::mousePress(Form().Cells()[k], Qt::LeftButton);
    QTest::mousePress(Form().Cells()[k], Qt::RightButton);
    // Copies, since the list they come from is cleared before the keys are tried.
    const ChooserRequest left = dialogs_.requests[0];
    const ChooserRequest right = dialogs_.requests[1];
    dialogs_.requests.clear();
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    Key(Qt::Key_Space);
    Key(Qt::Key_Return, Qt::ShiftModifier);
    Key(Qt::Key_Space, Qt::ShiftModifier);
    const ChooserPage pages[] = {ChooserPage::Digits, ChooserPage::Digits, ChooserPage::Digits,
                                 ChooserPage::Marks, ChooserPage::Marks};
    // The sizes are compared first: QCOMPARE leaves the test on a mismatch, so the loop cannot
    // read past the recorded requests.
    QCOMPARE(dialogs_.requests.size(), std::size(pages));
    for (std::size_t i = 0; i < std::size(pages); ++i) {
      const ChooserRequest& request = dialogs_.requests[i];
      const ChooserRequest& mouse = pages[i] == ChooserPage::Digits ? left : right;
      QCOMPARE(request.Page, pages[i]);
      QCOMPARE(request.Left, mouse.Left);
      QCOMPARE(request.Top, mouse.Top);
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form().Panel));
  }

  void keysOnASolvedCellDoNothing() {
    const int given = FirstHidden(true);
    Form().SetCursorCell(given);
    // A copy of the cell, so the later comparison is with its state before the keys.
    const GameCell before = Model().Cells[given];
    // Both a wrong and the right digit are tried. The wrong one must not count as a mistake
    // either, which the error label checks at the end.
    Digit(before.Solution % 9 + 1);
    Digit(before.Solution);
    Digit(2, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Return);
    Key(Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(dialogs_.shown.empty());
    QCOMPARE(CellText(Model().Cells[given]), CellText(before));
    QCOMPARE(Model().Cells[given].Marks, before.Marks);
    QCOMPARE(Form().TreningErrL->text(), QString("0"));
  }

  // The slider and the box keep their keys while they have the focus; Esc and F5 act from anywhere.
  void focusedSliderKeepsItsKeysAndEscAndF5KeepTheirMeaning() {
    Form().DifficultTB->setFocus();
    Key(Qt::Key_Right);
    QCOMPARE(Form().DifficultTB->value(), 6);
    QCOMPARE(Form().CursorCell(), FirstHidden());  // the slider's new game moved the cursor, not the key
    // The slider still has the focus, so the right digit goes there and the cell stays unsolved.
    Digit(CursorCell().Solution);
    QVERIFY(!CursorCell().Solved);
    Form().Panel->setFocus();
    // The timer's handler is called directly to move the clock on without waiting, so the zero
    // after F5 is a reset and not merely the starting value.
    Form().Timer1Timer();
    Key(Qt::Key_F5);
    QCOMPARE(Form().TimeL->text(), QString("0:00:00"));
    Key(Qt::Key_Escape);
    QVERIFY(Form().isMinimized());
  }

  // A click on the training box or the slider changes them and leaves the keys with the board, whose
  // cursor frame looks dimmed only while another control has the keys (Tab).
  void aClickOnTheBoxOrTheSliderLeavesTheKeysWithTheBoard() {
    QTest::mouseClick(Form().TreningChb, Qt::LeftButton);
    QVERIFY(Form().TreningChb->isChecked());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form().Panel));
    const QRect groove = Form().DifficultTB->rect();
    QTest::mouseClick(Form().DifficultTB, Qt::LeftButton, Qt::NoModifier, groove.center());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form().Panel));
    // Read after the click, which may itself have moved the slider, so that only the key's effect
    // is measured.
    const int value = Form().DifficultTB->value();
    Key(Qt::Key_Right);
    QCOMPARE(Form().DifficultTB->value(), value);  // the key moved the cursor, not the slider
    // Taken after Right has moved the cursor, so it is the cell that has the frame now.
    TMyButton* cursor = Form().Cells()[Form().CursorCell()];
    QVERIFY(cursor->CursorActive());

    Key(Qt::Key_Tab);
    QTRY_VERIFY(QApplication::focusWidget() != static_cast<QWidget*>(Form().Panel));
    // Losing the focus dims the frame but does not remove it.
    QVERIFY(cursor->CursorShown() && !cursor->CursorActive());
    Form().Panel->setFocus();
    QTRY_VERIFY(cursor->CursorActive());
  }

  void wholeGameWonByKeysAlone() {
    // The name and the reply are set beforehand because the winning digit brings up all the
    // dialogs within its own key press.
    dialogs_.typedName = "Keys";
    dialogs_.yesNoAnswers = {true};
    Form().Timer1Timer();
    // Listed before play starts, since each right digit changes the Solved flags. The new game
    // begins inside the last Digit call, when the list is used up, so no index is applied to the
    // wrong board.
    std::vector<int> hidden;
    for (int k = 0; k < kCellCount; ++k) {
      if (!Model().Cells[k].Solved) hidden.push_back(k);
    }
    const auto grid = Model().Elements.Grid;
    for (int k : hidden) {
      GoTo(k);
      Digit(Model().Cells[k].Solution);
    }
    QCOMPARE(dialogs_.Kinds(), (Kinds{"input", "records", "ask"}));
    QVERIFY(Model().Elements.Grid != grid);  // Yes: a new game, the cursor on its first hidden cell
    QCOMPARE(Form().CursorCell(), FirstHidden());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form().Panel));
  }

  void cursorFrameShowsInThePlainLookAndUnderASkin_data() {
    QTest::addColumn<QString>("skin");  // empty for the plain look
    QTest::addColumn<bool>("onSolvedCell");
    QStringList looks{QString()};
    // Every built-in skin: in some the highlight lies close to a cell's own colour.
    for (const BuiltInSkin& skin : BuiltInSkins())
      looks << QString::fromLatin1(skin.Name);
    for (const QString& look : looks) {
      const QByteArray name = look.isEmpty() ? QByteArray("plain") : look.toLatin1();
      QTest::newRow(name + ", hidden cell") << look << false;
      QTest::newRow(name + ", solved cell") << look << true;
    }
  }

  void cursorFrameShowsInThePlainLookAndUnderASkin() {
    QFETCH(QString, skin);
    QFETCH(bool, onSolvedCell);
    if (!skin.isEmpty()) {
      Form().Skins->SetSkinName(skin);
      Form().Skins->SetActive(true);
    }
    const CellLook& look = Form().Skins->Cells();
    const int k = FirstHidden(onSolvedCell);
    Form().SetCursorCell(k);
    // A cell of the same kind without the cursor, for comparison.
    int other = k + 1;
    while (Model().Cells[other].Solved != onSolvedCell)
      ++other;
    const QImage withCursor = Form().Cells()[k]->grab().toImage();
    const QImage without = Form().Cells()[other]->grab().toImage();
    // Solved cells are drawn pressed, so their background comes from Pressed and that of hidden
    // cells from Face.
    const QColor fill = onSolvedCell ? look.Pressed : look.Face;
    const int middle = withCursor.height() / 2;
    // Three pixels in from the left edge lies within the cursor's band; without the cursor the
    // same point shows the plain background.
    QCOMPARE(without.pixelColor(3, middle).name(), fill.name());
    QCOMPARE(withCursor.pixelColor(3, middle).name(), look.Highlight.name());
    // The band or its inner edge stands out from the cell's own colour whatever the look.
    const int contrast = std::max(ColourDistance(withCursor.pixelColor(3, middle), fill),
                                  ColourDistance(withCursor.pixelColor(5, middle), fill));
    QVERIFY2(contrast >= 150, qPrintable(QString::number(contrast)));
    // The mirror of the left sample: in a cell 50 wide the last column is 49 and this reads 46,
    // three pixels in. The next check does the same for the top edge.
    QCOMPARE(withCursor.pixelColor(withCursor.width() - 4, middle).name(), look.Highlight.name());
    QCOMPARE(withCursor.pixelColor(withCursor.width() / 2, 3).name(), look.Highlight.name());
  }

  void cellsAndTheBoardReportSpokenNames() {
    const int k = Form().CursorCell();
    const GameCell& cell = Model().Cells[k];
    const QString place = QString("Строка %1, столбец %2, ").arg(cell.Row).arg(cell.Column);
    // Qt owns the interface, so it is not deleted here. It is kept and asked again after each
    // change, which shows that the name follows the cell's state.
    QAccessibleInterface* cellAccess = QAccessible::queryAccessibleInterface(Form().Cells()[k]);
    QVERIFY(cellAccess);
    QCOMPARE(cellAccess->text(QAccessible::Name), place + "пусто");
    Digit(4, Qt::ControlModifier);
    QCOMPARE(cellAccess->text(QAccessible::Name), place + "пусто, пометки 4");
    // The board has the focus in play, so it speaks the name of its cursor cell.
    QCOMPARE(QAccessible::queryAccessibleInterface(Form().Panel)->text(QAccessible::Name),
             place + "пусто, пометки 4");

    ApplyLanguage(kEnglishInternalName);
    // The window was built with Russian texts; this brings the new language to the open window.
    Form().ApplyTexts();
    Digit(cell.Solution);
    const QString english =
        QString("Row %1, column %2, %3").arg(cell.Row).arg(cell.Column).arg(cell.Solution);
    QCOMPARE(cellAccess->text(QAccessible::Name), english);
    Key(Qt::Key_Right);
    const GameCell& next = Model().Cells[Form().CursorCell()];
    // The neighbour may be solved or hidden, so the expected name is computed and not written out.
    QCOMPARE(QAccessible::queryAccessibleInterface(Form().Panel)->text(QAccessible::Name),
             QString::fromStdString(CellSpokenName(next, SpeechLanguage::English)));
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::MainWindowKeysTest)
#include "test_MainWindowKeys.moc"
