// The whole program in a temporary working folder with a real settings.ini and Lang folder: its windows
// made as the program makes them, shown, played, closed, and made again.
#include <QtTest>

#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "LanguageMenuU.h"
#include "ProgramWindows.h"
#include "SkinManager.h"
#include "common/ScriptedDialogs.h"
#include "storage/SavedGame.h"
#include "storage/SettingsIni.h"
#include "texts/Languages.h"

namespace sudoku {

// A window that records the texts it is given.
class TextsProbe : public QWidget {
 public:
  // Each call appends one entry, so the length of the list counts the calls as well as showing
  // their texts. This is no override: QWidget has no such method.
  void ApplyTexts(const InterfaceStrings& texts) { newGame << QString::fromStdString(texts.StrNewGame); }
  QStringList newGame;
};

// Every test runs in a temporary folder made by init. A test writes settings.ini first, then calls
// Start, works on the windows through Form, Settings and Model, and calls Quit or Restart. The
// store outlives Quit, so Stored can still read what the exit wrote. The scripted dialogs belong
// to the test and not to the program, so they too can be examined after the windows are gone.
class ProgramTest : public QObject {
  Q_OBJECT

 private:
  // Members are destroyed in reverse order, so the windows go before the store they were built on,
  // and the folder goes last.
  std::unique_ptr<QTemporaryDir> folder_;
  std::optional<IniFile> store_;
  std::unique_ptr<ProgramWindows> program_;
  testing::ScriptedDialogs dialogs_;

  QString Path(const QString& name) const { return folder_->filePath(name); }

  // The folder part of a name such as Lang/Deutsch.lng is created first, since opening a file does
  // not make its folder. A failing QVERIFY here leaves only this helper: the failure is recorded,
  // but the calling test runs on.
  void WriteFile(const QString& name, const QByteArray& bytes) {
    QDir(folder_->path()).mkpath(QFileInfo(Path(name)).path());
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Opened without the Text flag, so line ends are compared byte for byte. A file that cannot be
  // opened gives the same empty result as an empty one.
  QByteArray FileBytes() {
    QFile file(Path("settings.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Starts the program as it starts: the store over the working folder, the windows, the first showing.
  void Start() {
    // This destroys the store of the run before, so the windows using it must already be gone.
    // Restart keeps that order by quitting first.
    store_.emplace(OpenSettingsIni());
    // Answers queued and boxes recorded in an earlier run are dropped here. Queue answers after
    // Start, and look at the recorded boxes before the next one. Assigning in place keeps the
    // address given to the form valid.
    dialogs_ = testing::ScriptedDialogs();
    program_ = std::make_unique<ProgramWindows>(*store_, 5u);
    // The script is in place before the first showing, so a box raised during it is answered by
    // the test.
    Form().SetPlayerDialogs(&dialogs_);
    program_->Show();
    // Handles the events already queued by the showing, so that sizes and places can be read at
    // once.
    QCoreApplication::processEvents();
  }

  void Quit() {
    // The form is closed while everything still exists, because the exit writing belongs to
    // closing; only then are the windows destroyed.
    Form().close();
    program_.reset();
  }

  void Restart() {
    Quit();
    Start();
  }

  TForm1& Form() { return program_->Form(); }
  TSettingsF& Settings() { return program_->Settings(); }
  Game& Model() { return Form().Model(); }
  // The fallback tells a key that is absent from one stored empty: a finished game leaves save0 as
  // an empty string, not as "<missing>".
  std::string Stored(std::string_view section, std::string_view key) {
    return store_->ReadString(section, key, "<missing>");
  }

  // Gives the lowest cell index not yet solved, or -1 when the board is full. The answer changes
  // as cells are solved, so a test that needs the same cell later keeps the index.
  int FirstHidden() {
    for (int n = 0; n < kCellCount; ++n)
      if (!Model().Cells[n].Solved) return n;
    return -1;
  }

  // The texts stand in the order of the menu's actions, so an index found here can be used on the
  // actions too.
  QStringList MenuTexts() {
    QStringList texts;
    for (QAction* item : Form().LanguagesMI->actions())
      texts << item->text();
    return texts;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    // This must come before Start, because the settings file and the Lang folder are looked up
    // from the working folder.
    QVERIFY(QDir::setCurrent(folder_->path()));
    // The texts in force outlive the windows, so a language chosen by one test would otherwise
    // carry over into the next.
    ApplyLanguage("rus_int");
  }

  void cleanup() {
    // Windows are still open here when a test ended without quitting, also after a failed check.
    // They are closed before the store is reset.
    if (program_) Quit();
    store_.reset();
    // Leaves the temporary folder before the next init replaces and removes it.
    QDir::setCurrent(QDir::tempPath());
  }

  void aFirstStartRunsOnDefaultsAndWritesNoFile() {
    Start();
    QCOMPARE(Form().DifficultTB->value(), 5);
    QVERIFY(!Form().TreningChb->isChecked());
    QCOMPARE(Form().BlockGap, 10u);
    QVERIFY(!Form().Skins->Active());
    QCOMPARE(Form().frameGeometry().size(), QSize(450, 450));
    QVERIFY(Form().Languages()->CheckedItem() == nullptr);
    Quit();
    QVERIFY(!QFile::exists(Path("settings.ini")));
  }

  void withEveryBoxOffNothingIsWrittenAtExit() {
    // None of the boxes has a key here, so all are off. Comparing the whole file also shows that
    // sections, order and line ends are untouched.
    WriteFile("settings.ini", "[rec]\r\n1=x\r\n[save]\r\nsave0=abc\r\n");
    Start();
    Form().DifficultTB->setValue(9);
    Quit();
    QCOMPARE(FileBytes(), QByteArray("[rec]\r\n1=x\r\n[save]\r\nsave0=abc\r\n"));
  }

  void difficultyAndModeAreReadWhateverTheirBoxSays() {
    // The box governs writing and not reading: the 8 is shown although savedifftren is 0, and the
    // 3 set afterwards does not replace it at exit.
    WriteFile("settings.ini", "[global]\r\ndifficult=8\r\ntrening=1\r\n[settings]\r\nsavedifftren=0\r\n");
    Start();
    QCOMPARE(Form().DifficultTB->value(), 8);
    QVERIFY(Form().TreningChb->isChecked());
    Form().DifficultTB->setValue(3);
    Quit();
    QCOMPARE(Stored("global", "difficult"), std::string("8"));
  }

  void storedDifficultyIsClampedByTheTrackBar_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("shown");
    // The bar runs from 1 to 10, so 0 becomes 1 and 42 becomes 10. Text that is no number gives 5,
    // the same as having no key at all.
    QTest::newRow("zero") << QByteArray("0") << 1;
    QTest::newRow("forty-two") << QByteArray("42") << 10;
    QTest::newRow("not a number") << QByteArray("hard") << 5;
  }
  void storedDifficultyIsClampedByTheTrackBar() {
    QFETCH(QByteArray, stored);
    QFETCH(int, shown);
    WriteFile("settings.ini", "[global]\r\ndifficult=" + stored + "\r\n");
    Start();
    QCOMPARE(Form().DifficultTB->value(), shown);
    // The game must follow the value the bar settled on, not the raw stored one: for 42 both hold
    // 10.
    QCOMPARE(int(Model().GameDifficulty), shown);
  }

  void rememberedSizesAndPlacesComeBackAndMissingOnesKeepTheirDefaults() {
    // Of all the sizes and places only one height is stored, so the other values checked below are
    // defaults, even with both boxes on.
    WriteFile("settings.ini", "[settings]\r\nsavesize=1\r\nsavepos=1\r\n[global]\r\nrecform_height=330\r\n");
    Start();
    QCOMPARE(Form().frameGeometry().size(), QSize(450, 450));
    QCOMPARE(program_->Records().frameGeometry().height(), 330);
    QCOMPARE(program_->Chooser().frameGeometry().size(), QSize(128, 138));
    QCOMPARE(Settings().pos(), QPoint(100, 70));
    Form().resize(520, 480);
    Settings().move(140, 90);
    Restart();
    QCOMPARE(Form().frameGeometry().size(), QSize(520, 480));
    QCOMPARE(Settings().pos(), QPoint(140, 90));
    // This key was not in the file at first. The exit writes the sizes of windows nobody resized
    // as well, here the default width of 128.
    QCOMPARE(Stored("global", "setform_width"), std::string("128"));
  }

  void unusableRememberedSizesAndPlacesOfTheOtherWindowsStillShowThem() {
    // The values cover each way of being unusable: negative, zero, far too large, and places
    // beyond the right and top edges.
    WriteFile("settings.ini",
              "[settings]\r\nsavesize=1\r\nsavepos=1\r\n[global]\r\nsetform_width=-5\r\n"
              "recform_width=100000\r\nrecform_height=0\r\nsettingsform_left=50000\r\nrecform_top=-900\r\n");
    Start();
    // The test counts on a screen of 1024 by 768 with its corner at the origin.
    const QRect screen(0, 0, 1024, 768);
    // The casts give the list a single element type; the three window classes differ, so it could
    // not be deduced without them.
    for (QWidget* window : {static_cast<QWidget*>(&program_->Chooser()), static_cast<QWidget*>(&Settings()),
                            static_cast<QWidget*>(&program_->Records())}) {
      const QRect frame = window->frameGeometry();
      QVERIFY2(screen.contains(frame), qPrintable(window->objectName()));
      // Stored widths and heights of -5 and 0 must come out as at least 96, while 100000 must be
      // cut down to fit the screen.
      QVERIFY2(frame.width() >= 96 && frame.height() >= 96, qPrintable(window->objectName()));
    }
    QCOMPARE(Stored("global", "setform_width"), std::string("-5"));  // the file keeps its values
  }

  void aBoxUntickedAndCancelledStillStopsItsWriteAtThisExit() {
    WriteFile("settings.ini", "[settings]\r\nsavesize=1\r\n[global]\r\nform_width=500\r\n");
    Start();
    QCOMPARE(Form().frameGeometry().width(), 500);
    // Cancelling does not store the unticked box, yet its state at exit still counts. So 600 is
    // not written, and the next start reads savesize=1 and shows 500 again.
    Settings().SaveSizeChb->setChecked(false);
    Settings().CancelBClick();
    Form().resize(600, 450);
    Restart();
    QCOMPARE(Stored("global", "form_width"), std::string("500"));
    QCOMPARE(Form().frameGeometry().width(), 500);  // the file still says savesize=1
  }

  void theLanguageMenuListsTheFilesAndShowsTheirNamesAsTheyStand() {
    WriteFile("Lang/Deutsch.lng", "[main]\r\nlng_menu_newgame=Neues Spiel\r\n");
    WriteFile("Lang/A&B.lng", "[main]\r\n");
    WriteFile(QString("Lang/Two\nLines.lng"), "[main]\r\n");
    Start();
    const QStringList texts = MenuTexts();
    // Two built-in languages and two of the three files make 4: the file with a line break in its
    // name is not listed.
    QCOMPARE(texts.size(), 4);
    // Only the built-in entries are checked by position; the files are looked up by text, so their
    // order is left open.
    QCOMPARE(texts.mid(0, 2), QStringList({QString::fromUtf8("Русский (Russian)"), "English (internal)"}));
    QVERIFY(texts.contains("Deutsch"));
    // A single ampersand in an action's text marks a mnemonic, so it is doubled to be shown as
    // itself.
    QVERIFY(texts.contains("A&&B"));  // shown as "A&B", no mnemonic
    for (QAction* item : Form().LanguagesMI->actions()) {
      QVERIFY(item->isCheckable());
      QVERIFY(!item->isChecked());
    }
    Form().LanguagesMI->actions().at(texts.indexOf("Deutsch"))->trigger();
    QCOMPARE(Form().NewGameMI->text(), QString("Neues Spiel"));
  }

  void theChosenLanguageIsRememberedAndComesBackMarked() {
    WriteFile("settings.ini", "[settings]\r\nsavelang=1\r\n");
    Start();
    Form().LanguagesMI->actions().at(1)->trigger();
    QCOMPARE(Form().NewGameMI->text(), QString("New Game"));
    Restart();
    // The entry is stored under the name the menu shows, which is also how it is found and marked
    // at the next start.
    QCOMPARE(Stored("settings", "savelangname"), std::string("English (internal)"));
    QCOMPARE(Form().NewGameMI->text(), QString("New Game"));
    QVERIFY(Form().LanguagesMI->actions().at(1)->isChecked());

    Form().LanguagesMI->actions().at(0)->trigger();
    Quit();
    QCOMPARE(Stored("settings", "savelangname"), std::string("Русский (Russian)"));
  }

  void aRememberedLanguageWithoutItsFileLeavesRussianUnmarkedAndIsKept() {
    // With no file of that name the texts stay Russian, but no entry is marked, since the player
    // did not choose Russian. The stored name survives the exit even though savelang is on.
    WriteFile("settings.ini", "[settings]\r\nsavelang=1\r\nsavelangname=Gone\r\n");
    Start();
    QVERIFY(Form().Languages()->CheckedItem() == nullptr);
    QCOMPARE(Form().NewGameMI->text(), QString::fromUtf8("Новая игра"));
    Quit();
    QCOMPARE(Stored("settings", "savelangname"), std::string("Gone"));
  }

  // A window made while the program runs (as a window is made when first opened) joins the window list
  // once: it takes the texts shown now at once, then every change of language, and the look in force.
  void aWindowAddedLaterTakesTheTextsAtOnceAndAtEveryChange() {
    WriteFile("settings.ini", "[settings]\r\nuseskin=1\r\nskinname=HeroesStyle (internal)\r\n");
    Start();
    QVERIFY(Form().Skins->Skinned());
    TextsProbe late;
    Form().Windows().Add(&late);
    // Exactly one entry means that joining the list applied the texts once.
    QCOMPARE(late.newGame, QStringList{QString::fromUtf8("Новая игра")});
    QCOMPARE(late.palette().color(QPalette::Window), Settings().palette().color(QPalette::Window));
    Form().LanguagesMI->actions().at(1)->trigger();
    // Two entries and not three: a window registered twice would have received the change twice.
    QCOMPARE(late.newGame, QStringList({QString::fromUtf8("Новая игра"), "New Game"}));
  }

  void aStoredGameComesBackWithItsClockGivensAndMarks() {
    WriteFile("settings.ini", "[settings]\r\nsavegame=1\r\n[global]\r\ndifficult=3\r\n");
    Start();
    const int cell = FirstHidden();
    // The right digit solves the cell without making it a given. FirstHidden on the next line
    // therefore finds another cell, and the marks go there.
    QCOMPARE(Model().JudgeDigit(cell, Model().Cells[cell].Solution), Verdict::Right);
    Model().SetCellMarks(FirstHidden(), 0b110);
    Form().TreningChb->setChecked(true);
    Model().CountMistake();
    Model().ElapsedSeconds = 125;
    // The state is taken before quitting, as Restart destroys this model and Model() then refers
    // to a new one.
    const SavedGame before = Model().Saved();
    Restart();
    const SavedGame after = Model().Saved();
    QCOMPARE(after.Solution, before.Solution);
    QCOMPARE(after.Solved, before.Solved);
    QVERIFY(Form().TreningChb->isChecked());
    QCOMPARE(Form().DifficultTB->value(), 3);
    QCOMPARE(Model().ElapsedSeconds, 125);
    QVERIFY(Form().Timer1->isActive());
    QCOMPARE(Model().MistakeCount, 0);  // mistakes are not carried over; givens and marks are
    QCOMPARE(Model().Cells[FirstHidden()].Marks, DigitSet(0b110));
    QCOMPARE(after.Given, before.Given);
    QCOMPARE(after.Marks, before.Marks);
    // Solved but not given: a digit the player entered must not come back as part of the puzzle.
    QVERIFY(Model().Cells[cell].Solved && !Model().Cells[cell].Given);
  }

  void aWonGameComesBackWholeAndTakesNoInput() {
    WriteFile("settings.ini", "[settings]\r\nsavegame=1\r\n");
    Start();
    // The loop ends because each opened cell counts as solved, so FirstHidden moves on until it
    // gives -1.
    for (int n = FirstHidden(); n >= 0; n = FirstHidden())
      Model().OpenCell(n);
    Restart();
    QCOMPARE(FirstHidden(), -1);
    QCOMPARE(Form().Session().Enter(0, 1), PressOutcome::Ignored);
  }

  // A finished game is not kept as unfinished: the next start makes a new game.
  void aGameLostOrWonAndEndedWithNoIsNotKept_data() {
    QTest::addColumn<bool>("won");
    QTest::newRow("lost") << false;
    QTest::newRow("won") << true;
  }

  void aGameLostOrWonAndEndedWithNoIsNotKept() {
    QFETCH(bool, won);
    WriteFile("settings.ini", "[settings]\r\nsavegame=1\r\n");
    Start();
    const int cell = FirstHidden();
    // To win, every hidden cell but one is opened, so that the one right digit ends the game. To
    // lose, the board stays as it is and one wrong digit is enough.
    if (won) {
      for (int n = 0; n < kCellCount; ++n)
        if (n != cell && !Model().Cells[n].Solved) Model().OpenCell(n);
    }
    const int solution = Model().Cells[cell].Solution;
    Model().ElapsedSeconds = 77;
    // The wrong digit is the next one in a circle: 4 gives 5, and 9 gives 9 % 9 + 1 = 1. It stays
    // within 1 to 9 and always differs from the solution.
    dialogs_.chooserAnswers.push_back({won ? solution : solution % 9 + 1, 0});
    dialogs_.yesNoAnswers.push_back(false);
    Form().Button1MouseDown(Form().Cells().at(cell), MouseButton::Left);
    QVERIFY(!Form().isVisible());  // the player chose to quit
    // The form has already closed itself after the No, so the windows are destroyed directly and
    // not through Quit.
    program_.reset();
    QCOMPARE(ExamineSavedGame(*store_).Refusal, SavedGameRefusal::Digest);
    QCOMPARE(Stored("save", "save0"), std::string());
    Start();
    // A kept game would bring back the 77 seconds set above.
    QCOMPARE(Model().ElapsedSeconds, 0);
    QVERIFY(FirstHidden() >= 0);
  }

  void aSectionWhoseDigestFailsGivesANewGame() {
    WriteFile("settings.ini", "[settings]\r\nsavegame=1\r\n");
    Start();
    Model().ElapsedSeconds = 77;
    Restart();
    // Shows first that an intact section does restore the 77 seconds, so the 0 at the end can only
    // come from the altered one.
    QCOMPARE(Model().ElapsedSeconds, 77);
    Quit();
    // Putting a character in front of one value changes the section without renewing its digest.
    store_->WriteString("save", "save5", "1" + store_->ReadString("save", "save5", ""));
    QCOMPARE(ExamineSavedGame(*store_).Refusal, SavedGameRefusal::Digest);
    Start();
    QCOMPARE(Model().ElapsedSeconds, 0);
  }

  void theSectionIsLeftAloneWhileTheBoxIsOff() {
    // With savegame absent the section is neither read at start nor rewritten at exit, although
    // its content is no usable game.
    WriteFile("settings.ini", "[save]\r\nsave0=kept\r\nsave9=1\r\n");
    Start();
    QVERIFY(Form().Timer1->isActive());
    QCOMPARE(Model().ElapsedSeconds, 0);
    Quit();
    QCOMPARE(FileBytes(), QByteArray("[save]\r\nsave0=kept\r\nsave9=1\r\n"));
  }

  void everyBoxTickedWritesEverythingInOneGo() {
    Start();
    for (QCheckBox* box : {Settings().SaveSizeChb, Settings().SavePosChb, Settings().SaveDiffTrenChb,
                           Settings().SaveGameOnExitChb, Settings().SaveLangChb})
      box->setChecked(true);
    Settings().SaveBClick();
    Form().SaveSettings();
    Form().LanguagesMI->actions().at(1)->trigger();
    // Set after SaveSettings, so the 7 read back below does not come from that call.
    Form().DifficultTB->setValue(7);
    Quit();
    for (const char* key : {"difficult", "trening", "form_width", "form_height", "setform_width",
                            "recform_width", "form_left", "settingsform_left", "recform_top"})
      QVERIFY2(Stored("global", key) != "<missing>", key);
    QVERIFY(ReadSavedGame(*store_).has_value());
    QCOMPARE(Stored("settings", "savelangname"), std::string("English (internal)"));
    QCOMPARE(Stored("global", "difficult"), std::string("7"));
  }

  void aRefusedWriteAtExitIsShownAndLeavesTheFileAsItWas() {
    // Two boxes are on, so the exit has several things to write; the comparison at the end shows
    // that not even a part of them arrived.
    const QByteArray ini = "[settings]\r\nsavedifftren=1\r\nsavegame=1\r\n";
    WriteFile("settings.ini", ini);
    Start();
    QFile::setPermissions(Path("settings.ini"), QFile::ReadOwner);
    Quit();
    QCOMPARE(dialogs_.Kinds().back(), std::string("error"));
    QVERIFY(QString::fromStdString(dialogs_.shown.back().text).startsWith("Unable to write to "));
    QFile::setPermissions(Path("settings.ini"), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(FileBytes(), ini);
  }
};

}  // namespace sudoku

// Creates the application object that widgets need and runs each private slot between init and
// cleanup, once per row where a _data slot supplies rows. As the class with Q_OBJECT stands in a
// .cpp file, its .moc file is included after it.
QTEST_MAIN(sudoku::ProgramTest)
#include "test_Program.moc"
