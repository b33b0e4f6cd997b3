// The hint command in the main window: H walks the three levels on the board and the line under it, the
// line is spoken, Esc and the player's own moves end a hint, a hinted last cell wins without a record, and
// the hint's marks show in the plain look and under every built-in skin.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>

#include "BuiltInSkins.h"
#include "SkinManager.h"
#include "Unit1.h"
#include "common/ScriptedDialogs.h"
#include "storage/SettingsIni.h"
#include "texts/Languages.h"

namespace sudoku {

using testing::ScriptedDialogs;

namespace {

// Sums the differences of the three channels: 0 for equal colours, 765 between black and white.
int ColourDistance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

}  // namespace

// Runs the real main window with scripted dialogs. Keys go in as the player's would, and the tests
// read the results from the model, the cells and the labels, waiting where the window may need a
// moment.
class HintTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  IniFile* store_ = nullptr;
  std::unique_ptr<TForm1> form_;
  ScriptedDialogs dialogs_;

  TForm1& Form() { return *form_; }
  Game& Model() { return form_->Model(); }
  QLabel* Line() { return Form().findChild<QLabel*>("HintL"); }
  QLabel* Counter() { return Form().findChild<QLabel*>("HintCountL"); }
  // Sends the key to whatever has the focus, so shortcuts and key handling take their usual way.
  // Something must have the focus, which init() waits for.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  int MarkedCells() {
    int marked = 0;
    for (TMyButton* cell : Form().Cells())
      marked += cell->Emphasis().Hint.Cell ? 1 : 0;
    return marked;
  }
  // Gives -1 when every cell is open; the callers use the result as an index, so they need a game
  // with a hidden cell.
  int FirstHidden() {
    for (int k = 0; k < kCellCount; ++k)
      if (!Model().Cells[k].Solved) return k;
    return -1;
  }

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    QDir::setCurrent(folder_.path());
    // Opened only after the current folder is the temporary one. Being static, it outlives the
    // windows that are given a reference to it.
    static IniFile store = OpenSettingsIni();
    store_ = &store;
  }

  void init() {
    // The settings of one test must not reach the next; the file goes before the new window is
    // made.
    QFile::remove(QDir(folder_.path()).filePath("settings.ini"));
    dialogs_ = ScriptedDialogs();
    form_ = std::make_unique<TForm1>(*store_, 11u);
    form_->SetPlayerDialogs(&dialogs_);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The first showing puts the settings' language up, Russian by default.
    ApplyLanguage(kEnglishInternalName);
    // Switching the language does not change a window already built; its texts have to be put up
    // again.
    form_->ApplyTexts();
    // The cast gives both sides the same type, as the comparison macro requires.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form().Panel));
  }

  // The skin goes off while the window still exists, so the next test starts in the plain look.
  void cleanup() {
    form_->Skins->SetActive(false);
    form_.reset();
  }

  void theItemIsInThePlayMenuWithKeyH() {
    auto* item = Form().findChild<QAction*>("HintMI");
    QVERIFY(item);
    QVERIFY(Form().PlayMI->actions().contains(item));
    QCOMPARE(item->text(), QString("Hint"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_H));
    QVERIFY(!Line()->isVisible());
  }

  void hWalksWhereWhyAndDoAndTheLineIsSpoken() {
    Form().Session().NewGame();
    // Counted before the first press, to show later that the whole walk opens exactly one cell.
    const int hidden = [this] {
      int count = 0;
      for (const GameCell& cell : Model().Cells)
        count += cell.Solved ? 0 : 1;
      return count;
    }();
    Key(Qt::Key_H);
    QTRY_VERIFY(Line()->isVisible());
    QVERIFY(Line()->text().startsWith("Look at "));
    QVERIFY(MarkedCells() > 0);
    // The first press only points at a place and is not counted yet; the second raises the count
    // to 1, and the third leaves it there.
    QVERIFY(!Counter()->isVisible());
    // This is the interface a screen reader asks: the name must follow the line's text at each
    // step, while the description stays the same.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(Line());
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), Line()->text());
    QCOMPARE(spoken->text(QAccessible::Description), QString("Hint"));

    Key(Qt::Key_H);
    QTRY_VERIFY(!Line()->text().startsWith("Look at "));
    QCOMPARE(spoken->text(QAccessible::Name), Line()->text());
    QCOMPARE(Model().HintCount, 1);
    QTRY_VERIFY(Counter()->isVisible());
    QCOMPARE(Counter()->text(), QString("Hints used: 1"));

    Key(Qt::Key_H);
    QTRY_VERIFY(Line()->text().startsWith("Done: "));
    // Once the step is done the marks go, but the line stays to say what was done.
    QCOMPARE(MarkedCells(), 0);
    int stillHidden = 0;
    for (const GameCell& cell : Model().Cells)
      stillHidden += cell.Solved ? 0 : 1;
    QCOMPARE(stillHidden, hidden - 1);
    QCOMPARE(Model().HintCount, 1);
    QVERIFY(dialogs_.shown.empty());

    // A new game ends the line and resets the counter.
    Key(Qt::Key_F5);
    QTRY_VERIFY(!Counter()->isVisible());
    QVERIFY(!Line()->isVisible());
  }

  void escEndsAHintShownAndOnlyThenMinimises() {
    Key(Qt::Key_H);
    QTRY_VERIFY(MarkedCells() > 0);
    // The same key has two meanings: with a hint up it only clears the hint, and a second press
    // minimises the window.
    Key(Qt::Key_Escape);
    QVERIFY(!Form().isMinimized());
    QCOMPARE(MarkedCells(), 0);
    QVERIFY(!Line()->isVisible());
    Key(Qt::Key_Escape);
    QVERIFY(Form().isMinimized());
  }

  void thePlayersOwnMoveEndsTheHint() {
    Key(Qt::Key_H);
    QTRY_VERIFY(MarkedCells() > 0);
    // Ctrl with a digit only toggles a pencil mark, and even that is enough to end the hint.
    Key(Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(MarkedCells(), 0);
    QVERIFY(!Line()->isVisible());
    // The next press starts afresh at Where.
    Key(Qt::Key_H);
    QTRY_VERIFY(Line()->text().startsWith("Look at "));
  }

  void aHintedLastCellWinsWithoutARecord() {
    const int last = FirstHidden();
    // Opens the other hidden cells through the model, so the hint has a single cell left to point
    // at and the third press wins the game.
    for (int k = 0; k < kCellCount; ++k)
      if (k != last && !Model().Cells[k].Solved) Model().OpenCell(k);
    // Says yes to the question after the win, which starts the new game checked at the end.
    dialogs_.yesNoAnswers = {true};
    for (int press = 0; press < 3; ++press)
      Key(Qt::Key_H);
    // The list must match exactly: the win message, then the question. Asking for a name or
    // showing the records would add an entry and fail.
    QTRY_COMPARE(dialogs_.Kinds(), (std::vector<std::string>{"inform", "ask"}));
    QCOMPARE(
        dialogs_.shown[0].text,
        std::string("You Win!!! Hints used: 1. A game won with hints does not enter the records table."));
    // The player chose a new game: no hint, no count.
    QCOMPARE(Model().HintCount, 0);
    QCOMPARE(MarkedCells(), 0);
    QVERIFY(!Counter()->isVisible());
  }

  void hintMarksShowInThePlainLookAndUnderEverySkin_data() {
    QTest::addColumn<QString>("skin");
    QTest::newRow("plain") << QString();
    for (const BuiltInSkin& skin : BuiltInSkins())
      QTest::newRow(skin.Name) << QString::fromLatin1(skin.Name);
  }

  // Corner brackets in the highlight colour, edged in black or white, and no band along the sides: the
  // cursor's frame and the hint's marks tell apart without colour.
  void hintMarksShowInThePlainLookAndUnderEverySkin() {
    QFETCH(QString, skin);
    if (!skin.isEmpty()) {
      Form().Skins->SetSkinName(skin);
      Form().Skins->SetActive(true);
    }
    const CellLook& look = Form().Skins->Cells();
    const int k = FirstHidden();
    // Moves the cursor off the cell under test, since its frame would colour the very pixels read
    // below: to cell 1 if k is 0, otherwise to cell 0.
    Form().SetCursorCell(k == 0 ? 1 : 0);
    std::array<HintEmphasis, kCellCount> hint{};
    hint[k].Cell = true;
    // Set on the board directly, without asking for a hint, so each kind of mark can be looked at
    // alone.
    Form().Panel->SetHintEmphasis(hint);
    const QImage marked = Form().Cells()[k]->grab().toImage();
    // The edge takes the opposite brightness of the highlight: pure blue has a grey value of 39
    // and gets white, pure yellow has 215 and gets black.
    const QColor edge = qGray(look.Highlight.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
    QCOMPARE(marked.pixelColor(4, 3).name(), look.Highlight.name());
    // The mirror image of (4, 3) in the opposite corner, so the brackets are checked at both ends
    // of the diagonal.
    QCOMPARE(marked.pixelColor(marked.width() - 5, marked.height() - 4).name(), look.Highlight.name());
    QCOMPARE(marked.pixelColor(4, 1).name(), edge.name());
    // Halfway along the top side the cell keeps its plain face, which is what sets brackets apart
    // from a full frame.
    QCOMPARE(marked.pixelColor(marked.width() / 2, 3).name(), look.Face.name());
    // Either the bracket or its edge has to stand out from the face; a highlight close to the face
    // colour passes if its edge is at least 150 away.
    const int contrast = std::max(ColourDistance(marked.pixelColor(4, 3), look.Face),
                                  ColourDistance(marked.pixelColor(4, 1), look.Face));
    QVERIFY2(contrast >= 150, qPrintable(QString::number(contrast)));

    // Clears the Cell flag first, so the second picture shows the unit's shading alone.
    hint[k] = HintEmphasis{};
    hint[k].Unit = true;
    Form().Panel->SetHintEmphasis(hint);
    const QImage shaded = Form().Cells()[k]->grab().toImage();
    QVERIFY(shaded.pixelColor(marked.width() / 2, 3) != look.Face);
    // The shading is even: the corner pixel, where a bracket would be, matches the middle of the
    // side.
    QCOMPARE(shaded.pixelColor(4, 3), shaded.pixelColor(marked.width() / 2, 3));
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::HintTest)
#include "test_Hint.moc"
