// The play aids in the window: the play menu's commands and keys, the options from the file through the
// dialog and back, the highlights following the cursor from keys and mouse, the pause, and the aids'
// colours under every look.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "AidColours.h"
#include "BuiltInSkins.h"
#include "PlayCommands.h"
#include "ProgramWindows.h"
#include "SetValueU.h"
#include "SettingsU.h"
#include "SkinManager.h"
#include "Unit1.h"
#include "common/ScriptedDialogs.h"
#include "storage/SettingsIni.h"
#include "support/ModalDriver.h"
#include "texts/Languages.h"
#include "util/Colour.h"

namespace sudoku {

using testing::OnNextModal;

namespace {

// Builds the program's windows around a settings.ini in a temporary folder and checks that the
// play aids agree between menu, settings dialog, game model and drawn cells. One test makes its
// own ProgramWindows, twice over the same folder, to follow a saved game; the others call Start
// first, which creates the store, the windows and the scripted dialogs in the order they need one
// another. cleanup takes them down in reverse. What is drawn is judged from grabbed pixels, and
// the aids' colours by their contrast ratio with the text.
Rgb ToRgb(const QColor& colour) {
  return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
          static_cast<std::uint8_t>(colour.blue())};
}

double Contrast(const QColor& a, const QColor& b) {
  return ContrastRatio(ToRgb(a), ToRgb(b));
}

// True when every pixel inside the cell's border has one colour.
bool Plain(QWidget* cell) {
  const QImage image = cell->grab().toImage();
  // The pixel at 4, 4 is the reference for all the others, so a cell must be more than eight
  // pixels each way. In a cell 50 wide the loop reads columns 4 to 45 and leaves out the border.
  const QColor first = image.pixelColor(4, 4);
  for (int y = 4; y < image.height() - 4; ++y)
    for (int x = 4; x < image.width() - 4; ++x)
      if (image.pixelColor(x, y) != first) return false;
  return true;
}

}  // namespace

class PlayAidsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  // Optional because the store can be opened only after Start has prepared the folder and its
  // file.
  std::optional<IniFile> store_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TSetValueF> chooser_;
  std::unique_ptr<TSettingsF> settings_;
  std::unique_ptr<testing::ScriptedDialogs> dialogs_;

  // Starts the program's windows in a fresh folder whose settings.ini holds `ini` (none when empty).
  void Start(const QByteArray& ini = {}) {
    ApplyLanguage(kRussianInternalName);
    folder_ = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(folder_->path());
    // The file is written before the store opens. QFile closes at the end of this block, which
    // flushes the text to disk in time.
    if (!ini.isEmpty()) {
      QFile file(folder_->filePath("settings.ini"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(ini);
    }
    store_.emplace(OpenSettingsIni());
    QDir(folder_->path()).mkdir("Skins");
    form_ = std::make_unique<TForm1>(*store_, 7u);
    form_->Skins->SetSkinDirectory(folder_->filePath("Skins"));
    chooser_ = std::make_unique<TSetValueF>(form_.get());
    // Takes references into the main window, so it is built after form_ and has to be destroyed
    // before it.
    settings_ = std::make_unique<TSettingsF>(*form_->Skins, form_->BoardSettings(), form_.get());
    dialogs_ = std::make_unique<testing::ScriptedDialogs>();
    // Raw pointers: this class still owns the windows and the dialogs, and the main window only
    // uses them.
    form_->AttachWindows(chooser_.get(), nullptr, nullptr);
    form_->AttachSettings(settings_.get());
    form_->SetPlayerDialogs(dialogs_.get());
    form_->resize(450, 450);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form_->Panel));
  }

  QString Stored(const char* key) {
    // The default differs from any value an option is saved with, so a key that was never written
    // cannot pass for "0".
    return QString::fromStdString(store_->ReadString("settings", key, "<missing>"));
  }

  void SaveSettings() {
    // The handler is set up before the dialog opens, because a modal dialog keeps control until
    // something closes it.
    OnNextModal([this](QWidget*) { settings_->SaveB->click(); });
    form_->SettingsMIClick();
  }

  Game& Model() { return form_->Model(); }
  TMyButton* Cell(int index) { return form_->Cells().at(index); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  int First(bool solved) {
    for (int k = 0; k < kCellCount; ++k)
      if (Model().Cells[k].Solved == solved) return k;
    return -1;
  }
  int HiddenWithMarks() {
    int count = 0;
    // Solved cells are left out, whatever marks they hold, so zero means no marks on the cells
    // still to be played.
    for (const GameCell& cell : Model().Cells)
      count += !cell.Solved && cell.Marks != kNoDigits ? 1 : 0;
    return count;
  }
  // The order is part of the contract: the box numbers in the data rows and the list of option
  // values in that test both follow it.
  QList<QCheckBox*> AidBoxes() {
    return {settings_->HighlightSameChb, settings_->HighlightUnitsChb, settings_->ShowConflictsChb,
            settings_->AutoCleanMarksChb};
  }

 private slots:
  void cleanup() {
    // No window exists here after the test that builds its own, hence the check. The skin is
    // switched off while its window is still there to do it.
    if (form_) form_->Skins->SetActive(false);
    dialogs_.reset();
    settings_.reset();
    chooser_.reset();
    form_.reset();
    // Released after the windows, which were built on it.
    store_.reset();
    // Leaves the temporary folder, which the next Start deletes; Windows refuses to remove a
    // directory that is still current.
    QDir::setCurrent(QDir::tempPath());
  }

  void theCommandsLiveInThePlayMenuWithTheirKeys() {
    Start();
    struct Command {
      const char* name;
      QList<QKeySequence> keys;
      const char* english;
    };
    const Command commands[] = {
        {"FillCandidatesMI", {QKeySequence(Qt::Key_C)}, "Fill candidates"},
        {"UndoMI", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, "Undo"},
        {"RedoMI",
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         "Redo"},
        {"PauseMI", {QKeySequence(Qt::Key_P)}, "Pause"},
    };
    ApplyLanguage(kEnglishInternalName);
    form_->ApplyTexts();
    for (const Command& command : commands) {
      auto* action = form_->findChild<QAction*>(QString::fromLatin1(command.name));
      QVERIFY2(action != nullptr, command.name);
      QVERIFY(form_->PlayMI->actions().contains(action));
      // Whole lists are compared, so an extra shortcut or a different order fails too.
      QCOMPARE(action->shortcuts(), command.keys);
      QCOMPARE(action->text(), QString::fromLatin1(command.english));
    }
  }

  void everyAidIsOffInAFreshFileAndTheBoardIsAsDesigned() {
    Start();
    for (QCheckBox* box : AidBoxes())
      QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(form_->Play()->Options(), AidOptions{});
    for (TMyButton* cell : form_->Cells())
      QCOMPARE(cell->Emphasis().Aid, AidEmphasis{});
    // Saving writes an explicit 0 for every option, although there was no file to begin with.
    SaveSettings();
    for (const char* key : {"highlightsame", "highlightunits", "showconflicts", "autocleanmarks"})
      QCOMPARE(Stored(key), QString("0"));
  }

  void eachOptionGoesFromTheFileThroughTheDialogAndBack_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("box");
    QTest::newRow("highlightsame") << "highlightsame" << 0;
    QTest::newRow("highlightunits") << "highlightunits" << 1;
    QTest::newRow("showconflicts") << "showconflicts" << 2;
    QTest::newRow("autocleanmarks") << "autocleanmarks" << 3;
  }

  void eachOptionGoesFromTheFileThroughTheDialogAndBack() {
    QFETCH(QString, key);
    QFETCH(int, box);
    Start(("[settings]\r\n" + key + "=1\r\n").toUtf8());
    form_->LoadSettings();
    // Exactly one box may be on: for showconflicts, number 2, the third is checked and the other
    // three are not. This catches an option wired to another's key.
    for (int k = 0; k < 4; ++k)
      QCOMPARE(AidBoxes()[k]->isChecked(), k == box);
    const AidOptions options = form_->Play()->Options();
    QCOMPARE((QList<bool>{options.HighlightSame, options.HighlightUnits, options.ShowConflicts,
                          options.AutoCleanMarks})[box],
             true);
    SaveSettings();
    QCOMPARE(Stored(key.toLatin1().constData()), QString("1"));
    // Unchecking reaches the game's options at once, before anything is saved; the file changes
    // only with the save after it.
    AidBoxes()[box]->setChecked(false);
    QCOMPARE(form_->Play()->Options(), AidOptions{});
    SaveSettings();
    QCOMPARE(Stored(key.toLatin1().constData()), QString("0"));
  }

  void theHighlightsFollowTheCursorFromKeysAndMouse() {
    Start();
    settings_->HighlightUnitsChb->setChecked(true);
    settings_->HighlightSameChb->setChecked(true);
    // Cell 40 is row 4, column 4 counted from zero. 36 shares its row, while 0 shares neither row,
    // column nor box. After Home the cursor is on 36 in column 0, so 0 is now in its column and 8,
    // at the far end of the top row, is not.
    form_->SetCursorCell(40);
    QVERIFY(Cell(36)->Emphasis().Aid.Unit);
    QVERIFY(!Cell(0)->Emphasis().Aid.Unit);
    Key(Qt::Key_Home);
    QCOMPARE(form_->CursorCell(), 36);
    QVERIFY(Cell(0)->Emphasis().Aid.Unit);
    QVERIFY(!Cell(8)->Emphasis().Aid.Unit);
    // A press on a solved cell asks nothing, and the cursor goes there with its highlights.
    const int solved = First(true);
    QTest::mouseClick(Cell(solved), Qt::LeftButton);
    QCOMPARE(form_->CursorCell(), solved);
    QVERIFY(Cell(solved)->Emphasis().Aid.SameDigit);
    for (int k = 0; k < kCellCount; ++k) {
      const GameCell& cell = Model().Cells[k];
      // Checked on every cell in both directions. A hidden cell with the same solution must stay
      // unlit, or the highlight would give its digit away.
      QCOMPARE(Cell(k)->Emphasis().Aid.SameDigit,
               cell.Solved && cell.Solution == Model().Cells[solved].Solution);
    }
  }

  void fillCandidatesUndoAndRedoFromTheirKeys() {
    Start();
    QCOMPARE(HiddenWithMarks(), 0);
    QVERIFY(!form_->Play()->UndoMI->isEnabled());
    const int hidden = First(false);
    // Kept before the fill, so that undo is checked on the text shown as well as in the model.
    const QString unmarked = Cell(hidden)->text();
    Key(Qt::Key_C);
    QCOMPARE(Model().Cells[hidden].Marks, AllowedDigits(Model(), hidden));
    QVERIFY(HiddenWithMarks() > 0);
    QVERIFY(form_->Play()->UndoMI->isEnabled());
    // One undo takes back the whole fill, however many cells it marked.
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(HiddenWithMarks(), 0);
    QCOMPARE(Cell(hidden)->text(), unmarked);
    Key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(HiddenWithMarks() > 0);
    // Undone once more so that the second redo shortcut has something to bring back.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Model().Cells[hidden].Marks, AllowedDigits(Model(), hidden));
    // A new game starts with nothing to undo.
    Key(Qt::Key_F5);
    QVERIFY(!form_->Play()->UndoMI->isEnabled());
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(HiddenWithMarks(), 0);
  }

  void pauseBlanksTheBoardAndStopsTheClockUntilAKey() {
    Start();
    const int solved = First(true);
    // A solved cell shows a digit, so it must not look plain now; otherwise the check during the
    // pause would pass even if nothing were blanked.
    QVERIFY(!Plain(Cell(solved)));
    // Compared pixel by pixel after the pause, to show that the cell comes back exactly as it was.
    const QImage shown = Cell(solved)->grab().toImage();
    QVERIFY(form_->Timer1->isActive());
    const int cursor = form_->CursorCell();
    Key(Qt::Key_P);
    QVERIFY(form_->Session().Paused());
    QVERIFY(!form_->Timer1->isActive());
    // The window's timer and the model's clock are separate, so both are checked.
    QVERIFY(!Model().ClockOn());
    for (TMyButton* cell : form_->Cells())
      QVERIFY2(Plain(cell), qPrintable(cell->objectName()));
    // Minimised and restored, the game stays paused.
    form_->ApplicationMinimized();
    form_->ApplicationRestore();
    QVERIFY(!form_->Timer1->isActive());
    // The key that resumes does nothing else.
    Key(Qt::Key_Right);
    QCOMPARE(form_->CursorCell(), cursor);
    QVERIFY(!form_->Session().Paused());
    QVERIFY(form_->Timer1->isActive());
    QCOMPARE(Cell(solved)->grab().toImage(), shown);
    // A click on the board resumes too, and opens nothing.
    Key(Qt::Key_P);
    QVERIFY(form_->Session().Paused());
    // A hidden cell is clicked on purpose: in play that would ask for the chooser, so the empty
    // request list shows the click was spent on resuming.
    QTest::mouseClick(Cell(First(false)), Qt::LeftButton);
    QVERIFY(!form_->Session().Paused());
    QVERIFY(dialogs_->requests.empty());
  }

  void thePausedGameSavedAtExitComesBackRunningWithItsSeconds() {
    folder_ = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(folder_->path());
    QFile file(folder_->filePath("settings.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[settings]\r\nsavegame=1\r\n");
    // Closed by hand because the object lives to the end of the test, while the first run needs
    // the text on disk.
    file.close();
    // The first run pauses a game and saves it by closing; the second opens the same folder and
    // must find it running.
    for (int run = 0; run < 2; ++run) {
      // The store and the dialogs are declared before the windows that use them, and so are
      // destroyed after them.
      IniFile store = OpenSettingsIni();
      testing::ScriptedDialogs dialogs;
      ProgramWindows program(store, 5u);
      TForm1& form = program.Form();
      form.SetPlayerDialogs(&dialogs);
      form.show();
      QCoreApplication::processEvents();
      if (run == 0) {
        // Set directly to a value a new game would not have by itself, so finding 77 in the second
        // run proves the seconds came from the file.
        form.Model().ElapsedSeconds = 77;
        form.Play()->PauseMIClick();
        QVERIFY(form.Session().Paused());
        QVERIFY(!form.Timer1->isActive());
      } else {
        QVERIFY(!form.Session().Paused());
        QVERIFY(!form.Panel->Blank());
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.Model().ElapsedSeconds, 77);
      }
      form.close();
    }
  }

  void theAidsColoursKeepTheTextReadableUnderEveryLook() {
    Start();
    SkinManager& skins = *form_->Skins;
    QStringList looks{QString()};
    for (const BuiltInSkin& skin : BuiltInSkins())
      looks << QString::fromLatin1(skin.Name);
    for (const QString& look : looks) {
      skins.SetActive(!look.isEmpty());
      if (!look.isEmpty()) skins.SetSkinName(look);
      // Eight hues from 0 to 315, three brightness values and both cell states give 48
      // combinations for each look.
      for (int hue = 0; hue < 360; hue += 45) {
        for (int brightness : {0, 50, 100}) {
          skins.SetHueOffset(hue);
          skins.SetSaturation(brightness);
          const CellLook& cells = skins.Cells();
          for (bool pressed : {false, true}) {
            const QColor face = pressed ? cells.Pressed : cells.Face;
            const QColor text = cells.TextColour(pressed);
            // The bar depends on the cell's own colours without aids, and the 0.01 below it lets a
            // ratio pass that falls short only by rounding.
            const double least = AidTextContrast(face, text) - 0.01;
            const QString where =
                QStringLiteral("%1 hue %2 brightness %3").arg(look).arg(hue).arg(brightness);
            QVERIFY2(Contrast(UnitFace(cells, pressed), text) >= least, qPrintable(where));
            QVERIFY2(Contrast(SameDigitFace(cells, pressed), text) >= least, qPrintable(where));
            // The mark colour is laid over the unit colour of a hidden cell, where both aids meet,
            // so its bar is worked out from that unit colour and not from the bare face.
            const QColor markFace = SameMarkFace(cells, UnitFace(cells, false));
            QVERIFY2(Contrast(markFace, cells.TextColour(false)) >=
                         AidTextContrast(UnitFace(cells, false), cells.TextColour(false)) - 0.01,
                     qPrintable(where));
            const QColor line = ConflictLine(cells, markFace);
            // Black and white pass at any ratio: they are the ends of the scale, where the line
            // can become no darker or lighter.
            QVERIFY2(Contrast(line, markFace) >= 4.5 || line == Qt::black || line == Qt::white,
                     qPrintable(where));
          }
        }
      }
    }
  }
};

}  // namespace sudoku

// QTEST_MAIN defines main, so this file and the other test file, which has one too, must be built
// as separate programs.
QTEST_MAIN(sudoku::PlayAidsTest)
#include "test_PlayAids.moc"
