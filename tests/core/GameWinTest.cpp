// The report of a won game: training message, the record prompt, the records table and a damaged record.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "GameTestSupport.h"
#include "game/RecordsTable.h"
#include "texts/Languages.h"
#include "util/Errors.h"
#include "util/functions.h"

namespace sudoku {
namespace {

using testing::FakeView;
using testing::ScriptedDialogs;
using Kinds = std::vector<std::string>;

// Plays the end of a won game through GameSession::ShowWin with scripted dialogs and a settings
// file in a temporary folder, then checks the dialogs shown, their texts and the record left
// behind. The fixture sets difficulty 4 and 312 clock ticks, so an expected time of 0:05:12 is 5 *
// 60 + 12. Declaration order matters: the store takes its path from folder, the session takes view
// and store, and game refers into the session.
class ShowWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplyLanguage("rus_int");
    std::filesystem::create_directories(folder);
    // The session gets a pointer to dialogs, which is declared before it and so destroyed after
    // it.
    session.SetDialogs(&dialogs);
    session.ChangeDifficulty(4);  // place 7
    for (int i = 0; i < 312; ++i)
      game.Timer1Timer();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void StoreRecord(const std::string& name, int seconds) { WritePlace(store, 7, name, seconds); }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sudoku-win-" + std::to_string(std::random_device{}()));
  IniFile store{folder / "settings.ini"};
  FakeView view;
  ScriptedDialogs dialogs;
  GameSession session{view, store, 7};
  Game& game = session.Model();
};

TEST_F(ShowWinTest, TrainingWinShowsTimeAndMistakesAndTouchesNoRecord) {
  session.ChangeTraining(true);
  for (int i = 0; i < 3; ++i)
    game.CountMistake();
  session.ShowWin();
  EXPECT_EQ(dialogs.Kinds(), Kinds{"inform"});
  EXPECT_EQ(dialogs.shown[0].caption, "Победа");
  EXPECT_EQ(dialogs.shown[0].text, "Вы победили!!! Время прохождения: 0:05:12. Кол-во ошибок: 3");
  // No file at all means that neither the switch to training nor the win wrote to the store.
  EXPECT_FALSE(std::filesystem::exists(folder / "settings.ini"));
  EXPECT_FALSE(game.ClockOn());
}

TEST_F(ShowWinTest, FirstWinOffersThePlaceWithTheFourLinePrompt) {
  dialogs.typedName = "Player";
  session.ShowWin();
  // The inner parentheses keep the comma in the braces from splitting the macro's arguments.
  EXPECT_EQ(dialogs.Kinds(), (Kinds{"input", "records"}));
  EXPECT_EQ(dialogs.shown[0].caption, "Победа");
  EXPECT_EQ(dialogs.shown[0].text,
            "Вы победили!!!\r\n"
            "Вы показали результат 0:05:12 (312 сек.)\r\n"
            "Это лучше предыдущего 0:00:00 (0 сек.) Который показал(а) --------------------.\r\n"
            "Введите свое имя:");
  const RecordPlace place = ReadPlace(store, 7);
  EXPECT_EQ(place.Name, "Player");
  EXPECT_EQ(place.Seconds, 312);
}

// The comparison is strict: 312 against a stored 312 brings the plain message, 312 against 313 the
// prompt.
TEST_F(ShowWinTest, EqualTimeIsNotBetterOneSecondLessIs) {
  StoreRecord("Ann", 312);
  session.ShowWin();
  EXPECT_EQ(dialogs.Kinds(), Kinds{"inform"});
  EXPECT_EQ(dialogs.shown[0].text, "Вы победили!!!");

  StoreRecord("Ann", 313);
  // shown keeps growing, so the first inform would otherwise stand before input and records.
  dialogs.shown.clear();
  dialogs.typedName = "Bob";
  session.ShowWin();
  EXPECT_EQ(dialogs.Kinds(), (Kinds{"input", "records"}));
  EXPECT_NE(dialogs.shown[0].text.find("Это лучше предыдущего 0:05:13 (313 сек.) Который показал(а) Ann."),
            std::string::npos);
  EXPECT_EQ(ReadPlace(store, 7).Name, "Bob");
}

// Taken as a real time, 0 could not be beaten by 312 and the prompt would not appear.
TEST_F(ShowWinTest, StoredTimeOfZeroCountsAsEmpty) {
  StoreRecord("Ghost", 0);
  dialogs.typedName = "Eve";
  session.ShowWin();
  EXPECT_EQ(dialogs.Kinds(), (Kinds{"input", "records"}));
  EXPECT_EQ(ReadPlace(store, 7).Seconds, 312);
}

TEST_F(ShowWinTest, NameIsTrimmedAndABlankAnswerStoresNothingButShowsTheRecords) {
  struct Case {
    std::string typed, stored;
  };
  for (const Case& c : {Case{"  Max\t ", "Max"}, Case{"   ", ""}, Case{"", ""}, Case{"A#B", "A№B"}}) {
    // Back to 400 on each pass: after Max is stored with 312, an equal 312 would bring no prompt
    // for the next case.
    StoreRecord("Old", 400);
    dialogs.shown.clear();
    dialogs.typedName = c.typed;
    session.ShowWin();
    EXPECT_EQ(dialogs.Kinds(), (Kinds{"input", "records"})) << c.typed;
    const RecordPlace place = ReadPlace(store, 7);
    EXPECT_EQ(place.Name, c.stored.empty() ? "Old" : c.stored) << c.typed;
    EXPECT_EQ(place.Seconds, c.stored.empty() ? 400 : 312) << c.typed;
  }
}

TEST_F(ShowWinTest, DifficultyTenUsesTheFirstPlace) {
  session.ChangeDifficulty(10);
  for (int i = 0; i < 5; ++i)
    game.Timer1Timer();
  dialogs.typedName = "Top";
  session.ShowWin();
  EXPECT_EQ(ReadPlace(store, 1).Name, "Top");
  EXPECT_EQ(ReadPlace(store, 7).Seconds, 0);
}

TEST_F(ShowWinTest, DamagedRecordEndsTheReportWithTheConversionError) {
  // Written straight to the store because StoreRecord takes the seconds as an int and cannot make
  // 12x.
  store.WriteString("rec", "7", XorText("Ann#12x", PlaceByte(7)));
  EXPECT_THROW(session.ShowWin(), ConversionError);
  EXPECT_TRUE(dialogs.shown.empty());
  // The clock is off although the report broke off on the exception.
  EXPECT_FALSE(game.ClockOn());
}

TEST_F(ShowWinTest, DamagedRecordEndsTheWinningPressBeforeTheNewGameQuestion) {
  store.WriteString("rec", "7", XorText("Ann#12x", PlaceByte(7)));
  const int cell = testing::FirstHiddenCell(game);
  testing::SolveAllBut(game, cell);
  dialogs.chooserAnswers.push_back({game.Cells[cell].Solution, kNoDigits});
  EXPECT_THROW(session.Press(cell, MouseButton::Left, CellFrame{100, 50, {10, 10, 48, 42}}), ConversionError);
  // Only the chooser appeared: the exception leaves Press before any win message or new-game
  // question.
  EXPECT_EQ(dialogs.Kinds(), Kinds{"choose"});
  EXPECT_TRUE(game.CheckWin());  // the solved board stays until the player starts a new game
  EXPECT_FALSE(game.ClockOn());
}

}  // namespace
}  // namespace sudoku
