// The statistics window fed from a settings file: its table, its chart, the reset, and the program's
// menu item and game ends that fill it.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "OuterSizer.h"
#include "ProgramWindows.h"
#include "StatisticsWindow.h"
#include "TimesChart.h"
#include "common/ScriptedDialogs.h"
#include "storage/SettingsIni.h"
#include "storage/StatsSection.h"
#include "support/ModalDriver.h"
#include "texts/Languages.h"

namespace sudoku {
namespace {

// Difficulty 3 has twenty won games' times; difficulty 4 only the first and the last of them, so that
// its chart's axes and best line are the same and only the points between differ.
QByteArray Fixture() {
  // Builds one date:seconds list. k runs 0 to 19, so the day 10 + k always has two digits and the
  // dates go from 20240110 to 20240129. For k = 6 the time is 100 + 222 % 200 = 122. The last one
  // is 60, the lowest of all, which agrees with d3n_best.
  QByteArray times3;
  for (int k = 0; k < 20; ++k) {
    if (k > 0) times3 += ',';
    times3 += QByteArray("202401") + QByteArray::number(10 + k) + ':' +
              QByteArray::number(k == 19 ? 60 : 100 + (k * 37) % 200);
  }
  return QByteArray(
             "[global]\n"
             "difficult=3\n"
             "[stats]\n"
             "d3n_started=26\n"
             "d3n_won=21\n"
             "d3n_lost=3\n"
             "d3n_abandoned=2\n"
             "d3n_hints=4\n"
             "d3n_timedwins=20\n"
             "d3n_totaltime=2400\n"
             "d3n_best=60\n"
             "d3n_streak=5\n"
             "d3n_beststreak=9\n"
             "d3n_times=") +
         times3 +
         "\n"
         "d4n_best=60\n"
         "d4n_times=20240110:100,20240129:60\n"
         "d3t_won=7\n";
}

// Counts exact matches only, so a pixel blended with its background at a smoothed edge is left
// out.
int PixelsOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      count += image.pixel(x, y) == colour ? 1 : 0;
  }
  return count;
}

// The right digit into the first hidden cell: the game is then one the player touched.
void EnterRightDigit(TForm1& form) {
  // The digit is taken from the cell's own solution and goes in through the session. Only one cell
  // is filled per call, and if every cell is already solved nothing is entered.
  const Game& game = form.Model();
  for (int k = 0; k < kCellCount; ++k) {
    if (!game.Cells[k].Solved) {
      form.Session().Enter(k, game.Cells[k].Solution);
      return;
    }
  }
}

}  // namespace

// Each test works on a settings.ini in a temporary folder of its own, so nothing written by one
// test reaches the next. Checks on stored values open the file afresh instead of asking store_,
// and so see what was really written.
class StatisticsWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  // Opened on the file as it stands at that moment, so a test that calls WriteFile with other
  // contents has to emplace it again before building a window.
  std::optional<IniFile> store_;

  // A file that can't be opened gives the same empty result as an empty file.
  QByteArray FileBytes() const {
    QFile file(folder_->filePath("settings.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Replaces the whole file. The QVERIFY inside returns from this helper alone: the failure is
  // recorded, but the caller runs on.
  void WriteFile(const QByteArray& bytes) const {
    QFile file(folder_->filePath("settings.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Difficulties count from 1 and rows from 0, so difficulty 3 is read from row 2. The item must
  // exist, as its pointer is used unchecked.
  static QString Cell(const StatisticsWindow& window, int difficulty, int column) {
    return window.FiguresTable->item(difficulty - 1, column)->text();
  }

 private slots:
  // Runs once before all tests. The column title "Won" expected below is the English text.
  void initTestCase() { ApplyLanguage("English (internal)"); }

  // The order matters: OpenSettingsIni is given no path, so the folder is made current and the
  // file written before the store is opened.
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(folder_->path()));
    WriteFile(Fixture());
    store_.emplace(OpenSettingsIni());
  }

  // Undoes init in reverse. The store goes first, and the process leaves the folder before it is
  // deleted, since some platforms refuse to remove a current directory.
  void cleanup() {
    store_.reset();
    QDir::setCurrent(QDir::tempPath());
    folder_.reset();
  }

  void tableShowsEachDifficultysFigures() {
    StatisticsWindow window(*store_);
    window.ApplyTexts(Texts());
    window.show();
    QTRY_VERIFY(window.isVisible());
    // The average in column 7 is the total over the timed wins, not over all wins: 2400 / 20 = 120
    // seconds, shown as 0:02:00. Dividing by the 21 wins would give about 114.
    const QStringList expected = {"3", "26", "21", "3", "2", "4", "0:01:00", "0:02:00", "5", "9"};
    for (int column = 0; column < expected.size(); ++column)
      QCOMPARE(Cell(window, 3, column), expected[column]);
    // The fixture has no keys for difficulty 7: a missing count shows as 0, a missing best time as
    // a dash.
    QCOMPARE(Cell(window, 7, 1), QString("0"));
    QCOMPARE(Cell(window, 7, 6), QString("-"));
    QCOMPARE(window.FiguresTable->horizontalHeaderItem(2)->text(), QString("Won"));
    // Training has its own figures and no streaks.
    window.ModeCB->setCurrentIndex(1);
    // This is d3t_won, while the 21 seen before came from d3n_won.
    QCOMPARE(Cell(window, 3, 2), QString("7"));
    QVERIFY(window.FiguresTable->isColumnHidden(8));
    QVERIFY(window.FiguresTable->isColumnHidden(9));
  }

  void chartDrawsThePointsOfTheChosenDifficulty() {
    StatisticsWindow window(*store_);
    window.ApplyTexts(Texts());
    // Pure red on white gives the drawing a colour that PixelsOf can count exactly.
    QPalette red = window.Chart->palette();
    red.setColor(QPalette::Text, Qt::red);
    red.setColor(QPalette::Base, Qt::white);
    window.Chart->setPalette(red);
    window.show();
    QTRY_VERIFY(window.isVisible());
    // Choosing a row charts that difficulty.
    window.FiguresTable->setCurrentCell(2, 0);
    QCOMPARE(window.ChartDifficultyCB->currentIndex(), 2);
    QCOMPARE(window.Chart->PointCount(), std::size_t{20});
    const int many = PixelsOf(window.Chart->grab().toImage(), qRgb(255, 0, 0));
    // Index 3 is difficulty 4, with its two times.
    window.ChartDifficultyCB->setCurrentIndex(3);
    QCOMPARE(window.Chart->PointCount(), std::size_t{2});
    const int two = PixelsOf(window.Chart->grab().toImage(), qRgb(255, 0, 0));
    // Twenty points against two leaves 18 more, and each is expected to add over ten red pixels on
    // average. If the two-point chart had 300, the full one would need at least 481.
    QVERIFY2(many > two + 18 * 10, qPrintable(QString("%1 against %2").arg(many).arg(two)));
    window.ChartDifficultyCB->setCurrentIndex(4);
    QCOMPARE(window.Chart->PointCount(), std::size_t{0});
  }

  void resetAsksThenEmptiesTheFiguresAlone() {
    StatisticsWindow window(*store_);
    window.ApplyTexts(Texts());
    QStringList asked;
    bool answer = false;
    // The lambda holds answer by reference, so setting it to true later changes the reply to the
    // second click.
    window.SetResetQuestion([&](const QString& question) {
      asked << question;
      return answer;
    });
    window.show();
    QTRY_VERIFY(window.isVisible());
    // Taken after the window is shown, so the comparison covers just the refused reset.
    const QByteArray before = FileBytes();
    QTest::mouseClick(window.ResetB, Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(FileBytes(), before);
    QCOMPARE(Cell(window, 3, 2), QString("21"));

    answer = true;
    QTest::mouseClick(window.ResetB, Qt::LeftButton);
    QCOMPARE(Cell(window, 3, 2), QString("0"));
    QCOMPARE(window.Chart->PointCount(), std::size_t{0});
    QVERIFY(ReadStatistics(IniFile(folder_->filePath("settings.ini").toStdString())) == Statistics{});
    // Only the beginning is compared: the other section must survive unchanged, whatever follows
    // the [stats] line.
    QVERIFY(FileBytes().startsWith("[global]\ndifficult=3\n[stats]\n"));
  }

  // The window is made at the first opening from the menu, and takes the main window's language.
  void menuItemOpensTheWindowMadeWhenFirstOpened() {
    ProgramWindows program(*store_, 5u);
    program.Form().show();
    QTRY_VERIFY(program.Form().isVisible());
    QVERIFY(program.Form().findChild<StatisticsWindow*>() == nullptr);
    auto* item = program.Form().PlayMI->findChild<QAction*>("StatisticsMI");
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QString::fromUtf8("Статистика"));
    QString title;
    // The handler is set before the trigger because the window opens modally. Accepting it there
    // ends the dialog, and the title can be compared afterwards.
    testing::OnNextModal([&](QWidget* shown) {
      title = shown->windowTitle();
      static_cast<QDialog*>(shown)->accept();
    });
    item->trigger();
    QCOMPARE(title, QString::fromUtf8("Статистика"));
    QVERIFY(program.Form().findChild<StatisticsWindow*>() != nullptr);
  }

  // Under the remember boxes the window opens at the size and place it was left, and they are written at
  // exit.
  void sizeAndPlaceAreRememberedOnceMade() {
    WriteFile(
        "[global]\nstatform_width=700\nstatform_height=500\nstatform_left=150\nstatform_top=90\n"
        "[settings]\nsavesize=1\nsavepos=1\n");
    store_.emplace(OpenSettingsIni());
    {
      // The inner block destroys the program before the file is read back.
      ProgramWindows program(*store_, 5u);
      program.Form().show();
      QTRY_VERIFY(program.Form().isVisible());
      QRect opened;
      testing::OnNextModal([&](QWidget* shown) {
        // The geometry is noted before the handler changes it, so the first checks concern the
        // restored values and the later ones the new size and place.
        opened = shown->frameGeometry();
        OuterSizer::Of(shown)->Set(660, 480);
        shown->move(170, 110);
        static_cast<QDialog*>(shown)->accept();
      });
      program.Form().PlayMI->findChild<QAction*>("StatisticsMI")->trigger();
      QCOMPARE(opened.size(), QSize(700, 500));
      QCOMPARE(opened.topLeft(), QPoint(150, 90));
      program.Form().close();
    }
    const IniFile stored(folder_->filePath("settings.ini").toStdString());
    QCOMPARE(stored.ReadInteger("global", "statform_width", 0), 660);
    QCOMPARE(stored.ReadInteger("global", "statform_height", 0), 480);
    QCOMPARE(stored.ReadInteger("global", "statform_left", 0), 170);
    QCOMPARE(stored.ReadInteger("global", "statform_top", 0), 110);
  }

  // A fresh file counts nothing and writes nothing until the player ticks the menu's counting item.
  void countingIsOffUntilThePlayerTicksIt() {
    WriteFile("[global]\ndifficult=3\n");
    store_.emplace(OpenSettingsIni());
    ProgramWindows program(*store_, 5u);
    testing::ScriptedDialogs dialogs;
    program.Form().SetPlayerDialogs(&dialogs);
    program.Form().show();
    QTRY_VERIFY(program.Form().isVisible());
    auto* item = program.Form().findChild<QAction*>("CountGamesMI");
    QVERIFY(item);
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    const auto enterRight = [&] { EnterRightDigit(program.Form()); };
    // One touched game is left with counting off, and the file must stay the same byte for byte.
    enterRight();
    program.Form().NewGameMIClick();
    QCOMPARE(FileBytes(), QByteArray("[global]\ndifficult=3\n"));

    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(StatisticsCounting(IniFile(folder_->filePath("settings.ini").toStdString())));
    // A second game is touched and left. The count of 1 shows that the earlier one was not added
    // afterwards.
    enterRight();
    program.Form().NewGameMIClick();
    QCOMPARE(ReadStatsRecord(IniFile(folder_->filePath("settings.ini").toStdString()), 3, false).Abandoned,
             1);
  }

  // A game played and then left counts once; a game kept at exit does not count until it ends.
  void programCountsGamesLeftAndNotTheOneKeptAtExit_data() {
    QTest::addColumn<bool>("keep");
    QTest::newRow("kept at exit") << true;
    QTest::newRow("not kept") << false;
  }
  void programCountsGamesLeftAndNotTheOneKeptAtExit() {
    QFETCH(bool, keep);
    WriteFile("[global]\ndifficult=3\n[settings]\nsavegame=" + QByteArray(keep ? "1" : "0") +
              "\n[stats]\ncounting=1\n");
    store_.emplace(OpenSettingsIni());
    {
      testing::ScriptedDialogs dialogs;
      ProgramWindows program(*store_, 5u);
      program.Form().SetPlayerDialogs(&dialogs);
      program.Form().show();
      QTRY_VERIFY(program.Form().isVisible());
      const auto enterRight = [&] { EnterRightDigit(program.Form()); };
      // The first game is left through the new game command, the second by closing the program.
      // With savegame=1 only the first counts, giving 1; with savegame=0 both do, giving 2.
      enterRight();
      program.Form().NewGameMIClick();
      enterRight();
      program.Form().close();
    }
    const ModeStats stats =
        ReadStatsRecord(IniFile(folder_->filePath("settings.ini").toStdString()), 3, false);
    QCOMPARE(stats.Abandoned, keep ? 1 : 2);
    QCOMPARE(stats.Started, keep ? 1 : 2);
  }
};

}  // namespace sudoku

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(sudoku::StatisticsWindowTest)
#include "test_StatisticsWindow.moc"
