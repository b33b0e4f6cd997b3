// The main window: its controls, layout, keys, clock and whole games played through it with scripted answers.
#include <QtTest>

#include <optional>

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include "AppFonts.h"
#include "Unit1.h"
#include "common/ScriptedDialogs.h"
#include "game/RecordsTable.h"
#include "storage/SettingsIni.h"
#include "util/functions.h"

namespace sudoku {

using testing::ScriptedDialogs;
using Kinds = std::vector<std::string>;

// Plays the real main window against scripted dialogs, so whole games run without anyone
// answering. Each test gets a new window over a settings store reopened on an empty temporary
// folder, and the first showing has already started a game by the time the test body runs. A test
// sets the scripted answers first, then presses a cell, a key or a menu item. The dialogs are
// answered inside that call, so the window, the model and the list of shown dialogs can be checked
// on the next line.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  std::optional<IniFile> store_;
  std::unique_ptr<TForm1> form_;
  ScriptedDialogs dialogs_;

  TForm1& Form() { return *form_; }
  Game& Model() { return form_->Model(); }
  // Gives the index of the first cell still to be solved, counted row by row, or -1 when the board
  // is full. Callers use the result as an index unchecked, so they need a game in progress.
  int FirstHidden() {
    for (int k = 0; k < kCellCount; ++k) {
      if (!Model().Cells[k].Solved) return k;
    }
    return -1;
  }
  // The counts expected in these tests follow 14 + 4 × difficulty: 34 at 5, 38 at 6 and 54 at 10.
  int Hidden() {
    int hidden = 0;
    for (const GameCell& cell : Model().Cells)
      hidden += cell.Solved ? 0 : 1;
    return hidden;
  }
  // Sends the press without a release. The cell's whole turn, dialogs included, happens inside
  // this call.
  void Press(int index, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Form().Cells()[index], button);
  }
  // Answers the chooser with the right digit of every cell.
  void AnswerRightDigits() {
    // pressed_ is read when the chooser opens, not when the lambda is stored, so it has to be set
    // before each Press.
    dialogs_.chooser = [this](const ChooserRequest&) {
      return ChooserAnswer{Model().Cells[pressed_].Solution, kNoDigits};
    };
  }
  void PlayAllHiddenCellsRight() {
    AnswerRightDigits();
    // The cells are listed before the first press because each right digit marks its cell as
    // solved while the loop runs.
    std::vector<int> hidden;
    for (int k = 0; k < kCellCount; ++k) {
      if (!Model().Cells[k].Solved) hidden.push_back(k);
    }
    // The last press may start a new game: only this game's cells are played.
    for (int k : hidden) {
      pressed_ = k;
      Press(k);
    }
  }
  // Stays -1, which is no cell, until PlayAllHiddenCellsRight sets it.
  int pressed_ = -1;

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    // The settings file is found through the current folder, so this comes before the store is
    // opened. The tests also use the bare name "settings.ini".
    QDir::setCurrent(folder_.path());
    store_.emplace(OpenSettingsIni());
  }

  void init() {
    // Without this, records, difficulty or training stored by one test would be read by the next.
    QFile::remove(QDir(folder_.path()).filePath("settings.ini"));
    // Each test is a run of its own: the store reads the file afresh.
    store_.emplace(OpenSettingsIni());
    // A fresh object also drops the lambdas of the previous test, which captured local variables
    // of that test by reference.
    dialogs_ = ScriptedDialogs();
    form_ = std::make_unique<TForm1>(*store_);
    form_->SetPlayerDialogs(&dialogs_);
    form_->show();
  }

  // The window goes while the store and the dialogs it was given still exist. Only then may init
  // replace both.
  void cleanup() { form_.reset(); }

  void controlsCarryTheirNames() {
    for (const char* name : {"TimeL", "TreningErrL", "DifficultL", "DifficultValueL"})
      QVERIFY2(Form().findChild<QLabel*>(name), name);
    // Checks that the child found by name and the public member are the same object, not merely
    // two controls of the same kind.
    QCOMPARE(Form().findChild<QCheckBox*>("TreningChb"), Form().TreningChb);
    QCOMPARE(Form().findChild<QFrame*>("Panel"), Form().Panel);
    QCOMPARE(Form().findChild<QTimer*>("Timer1")->interval(), 1000);
    QCOMPARE(Form().windowTitle(), QString("Sudoku 1.2"));
    auto* slider = Form().findChild<QSlider*>("DifficultTB");
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 10);
    QCOMPARE(slider->pageStep(), 1);

    QStringList menu;
    for (QAction* action : Form().findChild<QMenuBar*>("MainMenu1")->actions())
      menu << (action->menu() ? action->menu()->objectName() : action->objectName());
    // The designed items keep their places; the play commands follow them in a menu of their own.
    QCOMPARE(menu, QStringList({"NewGameMI", "SettingsMI", "RecordsMI", "LanguagesMI", "AboutMI", "PlayMI"}));

    // Direct children come in the order they were added to the panel, so this also fixes the
    // creation order: child 12 must be Cell12, in column 12 % 9 + 1 = 4 and row 12 / 9 + 1 = 2.
    const auto children = Form().Panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(children.size(), 81);
    for (int n = 0; n < 81; ++n) {
      QCOMPARE(children[n]->objectName(), QString("Cell%1").arg(n));
      auto* cell = qobject_cast<TMyButton*>(children[n]);
      QVERIFY(cell && cell->isCheckable());
      QCOMPARE(int(cell->Column()), n % 9 + 1);
      QCOMPARE(int(cell->Row()), n / 9 + 1);
    }
  }

  void menuCarriesItsCaptionsBeforeTheFirstShowing() {
    // A second window that is never shown: its captions can only come from its creation.
    TForm1 unshown(*store_);
    QCOMPARE(unshown.NewGameMI->text(), QString("Новая игра"));
    QCOMPARE(unshown.SettingsMI->text(), QString("Настройки"));
    QCOMPARE(unshown.LanguagesMI->title(), QString("Язык (Language)"));
  }

  void firstShowingAppliesTextsDefaultsAndStartsAGame() {
    QCOMPARE(Form().DifficultL->text(), QString("Сложность:"));
    QCOMPARE(Form().TreningChb->text(), QString("трен."));
    QCOMPARE(Form().NewGameMI->text(), QString("Новая игра"));
    QCOMPARE(Form().LanguagesMI->title(), QString("Язык (Language)"));
    QCOMPARE(Form().TimeL->toolTip(), QString("Прошло времени с начала игры"));
    QCOMPARE(Form().DifficultTB->value(), 5);
    QCOMPARE(Form().DifficultValueL->text(), QString("5"));
    QCOMPARE(Hidden(), 34);
    QCOMPARE(Form().TimeL->text(), QString("0:00:00"));
    QVERIFY(Form().Timer1->isActive());
    QVERIFY(Form().TreningErrL->isHidden());
    // Solved cells are down and hidden ones up, and the two differ in typeface too.
    for (TMyButton* cell : Form().Cells()) {
      QCOMPARE(cell->isChecked(), cell->Solved());
      QCOMPARE(cell->font().family(), InstalledFamily(cell->Solved() ? "Times New Roman" : "Courier New"));
      QVERIFY(cell->font().bold());
    }
  }

  void storedDifficultyAndTrainingAreReadAtFirstShowing() {
    form_.reset();
    // 42 lies beyond the slider's maximum, so the window must come up with 10, and the board with
    // the 54 hidden cells of that difficulty. The values are written after the old window is gone
    // and before the new one is made.
    store_->WriteInteger("global", "difficult", 42);
    store_->WriteBool("global", "trening", true);
    form_ = std::make_unique<TForm1>(*store_);
    form_->SetPlayerDialogs(&dialogs_);
    form_->show();
    QCOMPARE(Form().DifficultTB->value(), 10);
    QCOMPARE(Hidden(), 54);
    QVERIFY(Form().TreningChb->isChecked());
    QVERIFY(!Form().TreningErrL->isHidden());
    QCOMPARE(Form().TreningErrL->text(), QString("0"));
  }

  void rememberedGeometryAndGapAreReadAtCreation_data() {
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<uint>("gap");
    QTest::newRow("nothing stored") << QString() << QRect(262, 134, 450, 450) << 10u;
    // Stored size and place count only when savesize and savepos are set. The gap has no such
    // switch, so sectw=4 applies.
    QTest::newRow("flags off") << "[global]\nform_width=600\nform_left=50\n[settings]\nsectw=4\n"
                               << QRect(262, 134, 450, 450) << 4u;
    QTest::newRow("size and place")
        << "[settings]\nsavesize=1\nsavepos=1\n[global]\nform_width=600\nform_height=500\n"
           "form_left=50\nform_top=40\n"
        << QRect(50, 40, 600, 500) << 10u;
    // With the flags on but no stored place, the window goes to 100, 70 instead of the usual 262,
    // 134. The size stays 450 by 450, and the negative gap gives way to 10.
    QTest::newRow("flags without keys") << "[settings]\nsavesize=1\nsavepos=1\nsectw=-3\n"
                                        << QRect(100, 70, 450, 450) << 10u;
  }

  void rememberedGeometryAndGapAreReadAtCreation() {
    QFETCH(QString, ini);
    QFETCH(QRect, frame);
    QFETCH(uint, gap);
    // The old window was built on the store that is replaced below, so it goes first.
    form_.reset();
    QFile file("settings.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini.toUtf8());
    // Closing flushes the text to disk before the store reads it.
    file.close();
    store_.emplace(OpenSettingsIni());
    form_ = std::make_unique<TForm1>(*store_);
    // The window has not been shown here, so these are the values its creation set.
    QCOMPARE(Form().frameGeometry(), frame);
    QCOMPARE(uint(Form().BlockGap), gap);
  }

  void windowAndBoardFollowTheLayoutArithmetic() {
    QCOMPARE(Form().frameGeometry(), QRect(262, 134, 450, 450));
    const QSize client = Form().centralWidget()->size();
    // The panel keeps 6 pixels at the left, right and bottom and 26 at the top: a client area 450
    // wide leaves 438 for it.
    QCOMPARE(Form().Panel->geometry(), QRect(6, 26, client.width() - 12, client.height() - 32));
    const int outer = Form().frameGeometry().width();
    // The top row is placed from the outer frame width, not the client width: at 450 the slider
    // starts at 450 - 201 = 249.
    QCOMPARE(Form().DifficultTB->geometry(), QRect(outer - 201, 0, 190, 24));
    QCOMPARE(Form().TreningChb->x(), outer - 346);
    QCOMPARE(Form().DifficultL->x(), outer - 289);
    QCOMPARE(Form().DifficultValueL->x(), outer - 224);
    QCOMPARE(Form().TreningErrL->x(), outer - 370);
    QCOMPARE(Form().TimeL->x(), 10);

    const BoardGeometry board = PanelResizeGeometry(Form().Panel->width(), Form().Panel->height(), 10);
    // Samples the first cell, the first one past a block gap, the end of the top row and the last
    // cell.
    for (int n : {0, 3, 8, 80}) {
      const Rect& r = board.Cells[n];
      QCOMPARE(Form().Cells()[n]->geometry(), QRect(r.Left, r.Top, r.Width, r.Height));
    }

    // Measured before the resize, to check that the slider keeps its distance from the right edge.
    const int toRightEdge = client.width() - Form().DifficultTB->x();
    Form().resize(700, 600);
    QCOMPARE(Form().centralWidget()->width() - Form().DifficultTB->x(), toRightEdge);
    QCOMPARE(Form().Panel->geometry(),
             QRect(6, 26, Form().centralWidget()->width() - 12, Form().centralWidget()->height() - 32));
    const BoardGeometry wide = PanelResizeGeometry(Form().Panel->width(), Form().Panel->height(), 10);
    QCOMPARE(Form().Cells()[80]->geometry().width(), wide.CellWidth);
  }

  void gapTooWideForTheBoardDoesNotFail() {
    // The gap alone exceeds the panel, so no width is left for the cells. They must shrink to 0
    // rather than go negative, and the font must stay at 1 point or more. Setting the field is
    // followed by an explicit layout call.
    Form().BlockGap = 1000;
    Form().PanelResize();
    QCOMPARE(Form().Cells()[40]->width(), 0);
    QVERIFY(Form().Cells()[40]->font().pointSize() >= 1);
    QVERIFY(dialogs_.shown.empty());
  }

  void leftButtonOpensDigitsRightButtonMarksBesideTheCell() {
    const int k = FirstHidden();
    // Digit 0 means no digit was chosen, so the marks of the answer are what the cell takes.
    dialogs_.chooser = [](const ChooserRequest&) {
      return ChooserAnswer{0, DigitSet(DigitBit(1) | DigitBit(5) | DigitBit(9))};
    };
    bool pressedWhileOpen = false;
    // Looks at the cell while the chooser is open: it is held down then and comes up again
    // afterwards.
    dialogs_.whileOpen = [&](const testing::Shown&) { pressedWhileOpen = Form().Cells()[k]->isChecked(); };
    Press(k, Qt::LeftButton);
    Press(k, Qt::RightButton);
    Press(k, Qt::MiddleButton);
    QCOMPARE(dialogs_.requests.size(), size_t(3));
    QCOMPARE(dialogs_.requests[0].Page, ChooserPage::Digits);
    QCOMPARE(dialogs_.requests[1].Page, ChooserPage::Marks);
    QCOMPARE(dialogs_.requests[2].Page, ChooserPage::Marks);
    QVERIFY(pressedWhileOpen);
    TMyButton* cell = Form().Cells()[k];
    QVERIFY(!cell->isChecked());
    // Marks fill three lines of three places with a space between: 1 starts the first line, 5 is
    // in the middle of the second, 9 ends the third.
    QCOMPARE(cell->text(), QString("1    \n  5  \n    9"));
    QCOMPARE(cell->Marks(), DigitSet(DigitBit(1) | DigitBit(5) | DigitBit(9)));
    QCOMPARE(cell->font().family(), InstalledFamily("Courier New"));

    const QRect r = cell->geometry();
    const QPoint window = Form().frameGeometry().topLeft();
    // Up to column 6 the chooser opens to the right of the cell, at its width plus 10. From column
    // 7 it opens to the left, at 10 - 128 = -118. Rows follow the same pattern, with 65 - 138 =
    // -73 from row 7 on.
    const int left = cell->Column() <= 6 ? r.width() + 10 : 10 - 128;
    const int top = cell->Row() <= 6 ? r.height() + 65 : 65 - 138;
    QCOMPARE(dialogs_.requests[0].Left, window.x() + r.x() + left);
    QCOMPARE(dialogs_.requests[0].Top, window.y() + r.y() + top);
  }

  void solvedCellIgnoresEveryButton() {
    int given = 0;
    while (!Model().Cells[given].Solved)
      ++given;
    Press(given, Qt::LeftButton);
    Press(given, Qt::RightButton);
    QVERIFY(dialogs_.shown.empty());
    QVERIFY(Form().Cells()[given]->isChecked());
  }

  void wonNormalGameOffersTheRecordAndNoEndsTheProgram() {
    // The spaces around the name must be gone from the stored record, which is read back below.
    dialogs_.typedName = "  Winner ";
    dialogs_.yesNoAnswers = {false};
    bool clockOnDuringPrompt = true;
    dialogs_.whileOpen = [&](const testing::Shown& a) {
      if (a.kind == "input") clockOnDuringPrompt = Form().Timer1->isActive();
    };
    // One tick by hand makes the winning time 1 second, so the record cannot be mistaken for an
    // untouched clock.
    Form().Timer1Timer();
    PlayAllHiddenCellsRight();
    const Kinds kinds = dialogs_.Kinds();
    // Only the end is compared, because the list starts with one chooser entry for each hidden
    // cell.
    const Kinds tail(kinds.end() - 3, kinds.end());
    QCOMPARE(tail, (Kinds{"input", "records", "ask"}));
    QVERIFY(!clockOnDuringPrompt);
    QCOMPARE(ReadPlace(*store_, 6).Name, std::string("Winner"));
    QCOMPARE(ReadPlace(*store_, 6).Seconds, 1);
    QVERIFY(!Form().isVisible());
  }

  void wonTrainingGameInformsAndYesStartsANewGame() {
    Form().TreningChb->setChecked(true);
    PlayAllHiddenCellsRight();
    const Kinds kinds = dialogs_.Kinds();
    // No answer is scripted for the question, and the script then says Yes, which is why a new
    // game follows.
    const Kinds tail(kinds.end() - 2, kinds.end());
    QCOMPARE(tail, (Kinds{"inform", "ask"}));
    QCOMPARE(dialogs_.shown.back().caption, std::string(""));
    QVERIFY(Form().isVisible());
    QCOMPARE(Hidden(), 34);
    QVERIFY(Form().Timer1->isActive());
    // init removed the file, so its absence shows that a training win stores no record.
    QVERIFY(!QFile::exists("settings.ini"));
  }

  void wrongDigitInTrainingCountsAndKeepsTheCellPressed() {
    Form().TreningChb->setChecked(true);
    const int k = FirstHidden();
    dialogs_.chooser = [&](const ChooserRequest&) {
      // Solution % 9 + 1 is a valid digit that is never the right one: 4 gives 5, and 9 wraps to
      // 1.
      return ChooserAnswer{Model().Cells[k].Solution % 9 + 1, kNoDigits};
    };
    Press(k);
    QCOMPARE(dialogs_.Kinds(), (Kinds{"choose", "warn"}));
    QCOMPARE(Form().TreningErrL->text(), QString("1"));
    QVERIFY(Form().Cells()[k]->isChecked());
    QVERIFY(!Form().Cells()[k]->Solved());
  }

  // The cell held down after a wrong digit is released by the chooser closed without a digit, by undo, and
  // every held cell by a new board.
  void heldCellIsReleasedByMarksAndByANewGame() {
    Form().TreningChb->setChecked(true);
    const int k = FirstHidden();
    const int wrong = Model().Cells[k].Solution % 9 + 1;
    dialogs_.chooser = [&](const ChooserRequest&) { return ChooserAnswer{wrong, kNoDigits}; };
    Press(k);
    QVERIFY(Form().Cells()[k]->isChecked());
    // Digit 0 with a mark stands for closing the chooser without choosing a digit.
    dialogs_.chooser = [&](const ChooserRequest&) { return ChooserAnswer{0, DigitBit(3)}; };
    Press(k);
    QVERIFY(!Form().Cells()[k]->isChecked());
    // MarksText separates its lines with "\r\n", while the button shows them with "\n".
    QCOMPARE(Form().Cells()[k]->text(), QString::fromStdString(MarksText(DigitBit(3))).replace("\r\n", "\n"));

    dialogs_.chooser = [&](const ChooserRequest&) { return ChooserAnswer{wrong, kNoDigits}; };
    Press(k);
    QVERIFY(Form().Cells()[k]->isChecked());
    // Undo takes the marks back and releases the cell as well.
    QVERIFY(Form().Session().Undo());
    QVERIFY(!Form().Cells()[k]->isChecked());
    QCOMPARE(Form().Cells()[k]->text(), QString());

    // The chooser still answers with the wrong digit, so the cell is held down again for the new
    // game to release.
    Press(k);
    QVERIFY(Form().Cells()[k]->isChecked());
    Form().NewGameMI->trigger();
    for (TMyButton* cell : Form().Cells())
      QCOMPARE(cell->isChecked(), cell->Solved());
  }

  void lostNormalGameAsksWhileTheClockRuns() {
    const int k = FirstHidden();
    dialogs_.chooser = [&](const ChooserRequest&) {
      return ChooserAnswer{Model().Cells[k].Solution % 9 + 1, kNoDigits};
    };
    QString timeDuringQuestion;
    dialogs_.whileOpen = [&](const testing::Shown& a) {
      // The chooser runs this callback too, and only the question is of interest.
      if (a.kind != "ask") return;
      QVERIFY(Form().Timer1->isActive());
      // Emits the timer's signal by hand, so the test need not wait a real second.
      emit Form().Timer1->timeout({});
      timeDuringQuestion = Form().TimeL->text();
    };
    // Yes to the first loss starts a new game, No to the second closes the window.
    dialogs_.yesNoAnswers = {true, false};
    Press(k);
    QCOMPARE(timeDuringQuestion, QString("0:00:01"));
    QCOMPARE(dialogs_.shown.back().caption, std::string("Проигрыш"));
    QVERIFY(Form().isVisible());
    QCOMPARE(Form().TimeL->text(), QString("0:00:00"));  // Yes: a new game

    const int next = FirstHidden();
    // The new board has another first hidden cell, and the old lambda still reads cell k.
    dialogs_.chooser = [&](const ChooserRequest&) {
      return ChooserAnswer{Model().Cells[next].Solution % 9 + 1, kNoDigits};
    };
    Press(next);
    QVERIFY(!Form().isVisible());
  }

  void damagedRecordShowsTheErrorAndEndsTheReport() {
    // Stored in the masked form that the records are read in. The part after # has to be a number,
    // so "12x" fails when the win reads the table.
    store_->WriteString("rec", "6", XorText("Ann#12x", PlaceByte(6)));
    PlayAllHiddenCellsRight();
    QCOMPARE(dialogs_.shown.back().kind, std::string("error"));
    QCOMPARE(dialogs_.shown.back().text, std::string("'12x' is not a valid integer value"));
    // The error cuts the report short: the clock stays stopped, no question follows and the window
    // stays open. F5 must still start a game from there.
    QVERIFY(!Form().Timer1->isActive());
    QVERIFY(Form().isVisible());
    QTest::keyClick(&Form(), Qt::Key_F5);
    QCOMPARE(Hidden(), 34);
  }

  void boardWithoutEightyOneCellsShowsError003() {
    Form().Timer1Timer();
    // An 82nd child breaks the board's count of cells. The panel owns it and deletes it with the
    // window.
    new QWidget(Form().Panel);
    Form().NewGameMI->trigger();
    QCOMPARE(dialogs_.shown.back().text, std::string("Error 003: Элементов <>81"));
    // The tick above had moved the clock to 1 second, so zero shows that the reset happened
    // despite the error.
    QCOMPARE(Form().TimeL->text(), QString("0:00:00"));
  }

  void clockTicksAndPausesWhileMinimised() {
    emit Form().Timer1->timeout({});
    QCOMPARE(Form().TimeL->text(), QString("0:00:01"));
    QTest::keyClick(&Form(), Qt::Key_Escape);
    QVERIFY(Form().isMinimized());
    QVERIFY(!Form().Timer1->isActive());
    Form().showNormal();
    QVERIFY(Form().Timer1->isActive());
    // The pause keeps the elapsed time: restoring the window resumes the clock and does not
    // restart it.
    QCOMPARE(Model().ElapsedSeconds, 1);
  }

  void f5ReplacesTheGameAndKeysStillReachTheFocusedControl() {
    // A copy, since F5 overwrites the model's cells.
    const auto before = Model().Cells;
    for (int i = 0; i < 5; ++i)
      Form().Timer1Timer();
    QTest::keyClick(&Form(), Qt::Key_F5);
    QCOMPARE(Form().TimeL->text(), QString("0:00:00"));
    // Two different boards still agree in many cells, so one differing digit is enough.
    bool changed = false;
    for (int k = 0; k < kCellCount; ++k)
      changed |= before[k].Solution != Model().Cells[k].Solution;
    QVERIFY(changed);

    // The window sees keys first and lets them through: the focused slider still moves.
    Form().activateWindow();
    Form().DifficultTB->setFocus();
    QTest::keyClick(Form().DifficultTB, Qt::Key_Right);
    QCOMPARE(Form().DifficultTB->value(), 6);
    QCOMPARE(Hidden(), 38);
  }

  // The key travels from the focused slider to its parents; the window acts on it once.
  void f5StartsExactlyOneNewGame() {
    // The fixed seed makes the window's games repeatable, so a plain Game with the same seed can
    // follow them.
    form_ = std::make_unique<TForm1>(*store_, 77u);
    form_->SetPlayerDialogs(&dialogs_);
    form_->show();
    Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
    Form().DifficultTB->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form().DifficultTB));
    QTest::keyClick(Form().DifficultTB, Qt::Key_F5);

    // The first showing started two games (the stored difficulty, then the game itself); F5 the third.
    Game reference(77u);
    // The calls must match the window's in number and order. Each game moves the random sequence
    // on, so a second new game from one key press would leave another grid.
    reference.DifficultTBChange(5);
    reference.StartNewGame();
    reference.StartNewGame();
    QCOMPARE(Model().Elements.Grid, reference.Elements.Grid);
    QCOMPARE(Model().Elements.Shown, reference.Elements.Shown);
  }

  void untickingTrainingStartsANewGameTickingKeepsIt() {
    Form().Timer1Timer();
    Form().TreningChb->setChecked(true);
    QCOMPARE(Form().TimeL->text(), QString("0:00:01"));
    Form().TreningChb->setChecked(false);
    QCOMPARE(Form().TimeL->text(), QString("0:00:00"));
    QVERIFY(Form().TreningErrL->isHidden());
  }
};

}  // namespace sudoku

// The class is defined in a .cpp file, so its moc output is included here, after the definition.
QTEST_MAIN(sudoku::MainWindowTest)
#include "test_MainWindow.moc"
