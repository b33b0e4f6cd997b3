// A puzzle from outside: its check (clashes, solutions, grade), the game it starts, which is kept as
// entered through a save and a restore and never reaches the records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "TempFolder.h"
#include "game/PuzzleCheck.h"
#include "storage/SavedGame.h"
#include "util/functions.h"

namespace sudoku {
namespace {

using testing::FakeView;
using testing::ScriptedDialogs;
using testing::TempFolder;

// A puzzle of 17 givens with a single solution, which is the digit string below. Taking away its
// first given already leaves more than one solution, and the tests use that too.
const std::string kLine = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string kSolution =
    "417369825632158947958724316825437169791586432346912758289643571573291684164875293";

// Cells beyond the end of a short line stay 0, which means empty, and characters after the 81st
// are ignored. Anything but '.' is taken as a digit unchecked, so the lines used here must hold
// digits and dots alone.
SudokuBoard Board(const std::string& line) {
  SudokuBoard board{};
  for (std::size_t k = 0; k < line.size() && k < 81; ++k)
    board[k] = line[k] == '.' ? 0 : static_cast<std::uint8_t>(line[k] - '0');
  return board;
}

std::string Dots(std::size_t count) {
  return std::string(count, '.');
}

// In solutions, 2 stands for "more than one": the empty board expects 2 as well, although it has
// far more. Clashes are cell indexes from 0 in ascending order.
struct CheckCase {
  const char* name;
  std::string line;
  int givens;
  std::vector<int> clashes;
  int solutions;
};

// In the case without a clash, row 1 holds 1 to 8 and needs a 9 in r1c9, but r2c9 already has the
// 9 of that column. No digit repeats, so the clash list is empty and the solution count is still
// 0. A board can be played and has a grade exactly when it has one solution.
TEST(CheckGivensTest, ClashesSolutionsAndGrade) {
  const std::vector<CheckCase> cases = {
      {"one solution", kLine, 17, {}, 1},
      {"a given removed", "." + kLine.substr(1), 16, {}, 2},
      {"empty board", Dots(81), 0, {}, 2},
      {"no solution without a clash",
       "12345678."
       "........9" +
           Dots(63),
       9,
       {},
       0},
      {"twice in a row", "11" + Dots(79), 2, {0, 1}, 0},
      {"twice in a column", "5" + Dots(8) + "5" + Dots(71), 2, {0, 9}, 0},
      {"twice in a box", "7" + Dots(9) + "7" + Dots(70), 2, {0, 10}, 0},
  };
  for (const CheckCase& c : cases) {
    const GivensCheck check = CheckGivens(Board(c.line));
    EXPECT_EQ(check.Givens, c.givens) << c.name;
    EXPECT_EQ(check.Clashes, c.clashes) << c.name;
    EXPECT_EQ(check.Solutions, c.solutions) << c.name;
    EXPECT_EQ(check.Playable(), c.solutions == 1) << c.name;
    EXPECT_EQ(check.Grade.has_value(), c.solutions == 1) << c.name;
  }
}

// The score is a whole number of tenths: 17 here is what the player reads as 1.7. The ASSERT lines
// stop the test before an empty optional would be dereferenced.
TEST(CheckGivensTest, TheOnlySolutionAndTheGradeOfTheEngine) {
  const GivensCheck check = CheckGivens(Board(kLine));
  ASSERT_TRUE(check.Solution);
  EXPECT_EQ(*check.Solution, Board(kSolution));
  ASSERT_TRUE(check.Grade);
  EXPECT_TRUE(check.Grade->Solved);
  EXPECT_EQ(check.Grade->Hardest, Technique::Pointing);
  EXPECT_EQ(check.Grade->Score, 17);
}

// Cell indexes 0 and 1 come out as r1c1 and r1c2. The language is shared by the whole process, so
// it is set back at the end; the checks between are EXPECTs, which do not leave the test early and
// skip that.
TEST(CheckGivensTest, DescriptionForThePlayerInEnglish) {
  ApplyLanguage("English (internal)");
  EXPECT_EQ(DescribeGivens(CheckGivens(Board(kLine)), Texts()),
            "Givens: 17\nOne solution\nHardest technique: Pointing (1.7)");
  EXPECT_EQ(DescribeGivens(CheckGivens(Board("11" + Dots(79))), Texts()),
            "Givens: 2\nA digit repeats in a row, column or box: r1c1, r1c2");
  EXPECT_EQ(DescribeGivens(CheckGivens(Board(Dots(81))), Texts()),
            "Givens: 0\nThe puzzle has several solutions: it cannot be played");
  // The reading is filled in by hand, so the message is tested apart from the code that reads
  // puzzle text.
  PuzzleReading bad;
  bad.Error = PuzzleTextError::BadCharacter;
  bad.Line = 3;
  bad.Unknown = "x";
  EXPECT_EQ(PuzzleErrorText(bad, Texts()),
            "Line 3: a character that is no digit, empty cell or frame: \"x\"");
  ApplyLanguage("rus_int");
}

// The hidden count is 81 less the givens. 61 givens leave 20 hidden, half-way between 18 and 22,
// and go to level 2; 46 leave 35, nearer to 34 than to 38, and go to level 5. Counts beyond either
// end take the end level, so 81 givens give 1 and 0 givens give 10.
TEST(NearestDifficultyTest, TheDesignedLevelWhoseHiddenCountIsNearest) {
  // Hidden counts 18, 22, ..., 54 for levels 1 to 10; a count half-way goes to the harder.
  const std::vector<std::pair<int, int>> cases = {{81, 1}, {63, 1}, {62, 1},  {61, 2},  {59, 2},
                                                  {46, 5}, {45, 6}, {27, 10}, {17, 10}, {0, 10}};
  for (const auto& [givens, level] : cases)
    EXPECT_EQ(NearestDifficulty(givens), level) << givens << " givens";
}

class EnteredGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplyLanguage("English (internal)");
    session.SetDialogs(&dialogs);
  }
  void TearDown() override { ApplyLanguage("rus_int"); }

  // An entered puzzle starts through Restore, the same way a saved game comes back, and takes over
  // the session's current training setting. Without played digits the game begins with the givens
  // alone.
  void Start(const std::optional<SudokuBoard>& played = std::nullopt) {
    const GivensCheck check = CheckGivens(Board(kLine));
    session.Restore(EnteredGame(Board(kLine), check, session.Model().Training(), played));
  }

  // The order of these members matters: store needs the folder's path, session needs view and
  // store, and game refers into session. dialogs stands before session so that the pointer handed
  // over in SetUp stays valid as long as the session lives.
  TempFolder folder;
  IniFile store{folder / "settings.ini"};
  FakeView view;
  ScriptedDialogs dialogs;
  GameSession session{view, store, 5};
  Game& game = session.Model();
};

// Givens start solved and the other cells hidden, while each cell has its solution from the start.
// 17 givens leave 64 hidden cells, beyond the 54 of the hardest level, hence difficulty 10.
TEST_F(EnteredGameTest, StartsWithTheGivensShownTheNearestDifficultyAndTheGrade) {
  Start();
  for (int k = 0; k < 81; ++k) {
    EXPECT_EQ(game.Cells[k].Solution, kSolution[k] - '0') << k;
    EXPECT_EQ(game.Cells[k].Given, kLine[k] != '.') << k;
    EXPECT_EQ(game.Cells[k].Solved, kLine[k] != '.') << k;
  }
  EXPECT_TRUE(game.Entered());
  EXPECT_EQ(game.GameDifficulty, 10);
  EXPECT_EQ(game.DifficultValueLText(), "10");
  ASSERT_TRUE(game.Grade());
  EXPECT_EQ(game.Grade()->Hardest, Technique::Pointing);
  EXPECT_EQ(game.ElapsedSeconds, 0);
  EXPECT_TRUE(session.GameInProgress());
}

// The solution begins 4, 1, 7: the 1 in cell 1 agrees and starts solved, though not as a given,
// and the 9 in cell 2 does not and is dropped without counting as a move.
TEST_F(EnteredGameTest, PlayedDigitsThatAgreeWithTheSolutionStartSolved) {
  SudokuBoard played = Board(kLine);
  played[1] = 1;  // right
  played[2] = 9;  // wrong: left open
  Start(played);
  EXPECT_TRUE(game.Cells[1].Solved);
  EXPECT_FALSE(game.Cells[1].Given);
  EXPECT_FALSE(game.Cells[2].Solved);
  ASSERT_TRUE(game.Grade());
  EXPECT_EQ(game.Grade()->Score, 17);  // the puzzle's grade, not the position's
}

// With one cell left, its right digit wins the game. The single answer false declines the question
// that follows, which gives WonQuit. That settings.ini does not exist afterwards shows that the
// win wrote nothing to the store, records included.
TEST_F(EnteredGameTest, AWinSaysTheRecordsAreNotForItAndTouchesThemNot) {
  Start();
  const int last = testing::FirstHiddenCell(game);
  testing::SolveAllBut(game, last);
  dialogs.yesNoAnswers = {false};
  EXPECT_EQ(session.Enter(last, game.Cells[last].Solution), PressOutcome::WonQuit);
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown[0].kind, "inform");
  EXPECT_EQ(dialogs.shown[0].text,
            "You Win!!! Time: 0:00:00.\r\nA puzzle entered from outside never enters the records table.");
  EXPECT_FALSE(std::filesystem::exists(folder / "settings.ini"));
}

// The mark must make the whole round: from the game to the store, back into a game after NewGame
// has cleared it, and out again. The later save without it must also overwrite the earlier one, or
// the next restore would take an ordinary game for an entered one.
TEST_F(EnteredGameTest, KeptEnteredThroughTheSavedGameAndForgottenByANewGame) {
  Start();
  StoreSavedGame(store, game.Saved());
  const std::optional<SavedGame> read = ReadSavedGame(store);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->Entered);
  session.NewGame();
  EXPECT_FALSE(game.Entered());
  session.Restore(*read);
  EXPECT_TRUE(game.Entered());
  EXPECT_TRUE(game.Grade().has_value());
  StoreSavedGame(store, game.Saved());
  EXPECT_NE(store.ReadString("save", "saveentered", ""), "");
  session.NewGame();
  StoreSavedGame(store, game.Saved());
  // The default "?" differs from the expected empty value on purpose, so that a missing key is not
  // mistaken for one stored empty. The check before it uses "" because there a value must be
  // present.
  EXPECT_EQ(store.ReadString("save", "saveentered", "?"), "");
  EXPECT_FALSE(ReadSavedGame(store)->Entered);
}

}  // namespace
}  // namespace sudoku
