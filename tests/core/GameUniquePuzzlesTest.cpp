// The option for puzzles with one solution: on, every difficulty keeps its count and one solution; off,
// every game is the designed one, draw for draw.
#include <gtest/gtest.h>

#include <string>

#include "GameTestSupport.h"
#include "engine/Ladder.h"
#include "engine/Solver.h"
#include "engine/UniquePuzzle.h"

namespace sudoku {
namespace {

using testing::FakeView;
using testing::HiddenCount;
using testing::UnusedStore;

// The givens of the board as the player sees them.
SudokuBoard ShownBoard(const Game& game) {
  SudokuBoard board{};
  for (int k = 0; k < kCellCount; ++k)
    board[k] = game.Cells[k].Solved ? game.Cells[k].Solution : 0;
  return board;
}

// The solution digits then the mask, as one text: a fingerprint of a game.
std::string Fingerprint(const Game& game) {
  std::string text;
  for (const GameCell& cell : game.Cells)
    text += static_cast<char>('0' + cell.Solution);
  text += '/';
  for (const GameCell& cell : game.Cells)
    text += cell.Solved ? '1' : '0';
  return text;
}

void ExpectSameAsElements(const Game& game, const TElements& elements) {
  EXPECT_EQ(game.Elements.Grid, elements.Grid);
  EXPECT_EQ(game.Elements.Shown, elements.Shown);
}

TEST(UniquePuzzles, IsOffUnlessSet) {
  FakeView view;
  GameSession session{view, UnusedStore(), 1};
  Game& game = session.Model();
  EXPECT_FALSE(game.UniquePuzzles());
}

// The first game of seed 1234 at difficulty 5, as the designed generator has always made it.
TEST(UniquePuzzles, OffTheSeededGameIsTheOneItAlwaysWas) {
  FakeView view;
  GameSession session{view, UnusedStore(), 1234};
  Game& game = session.Model();
  session.ChangeDifficulty(5);
  EXPECT_EQ(Fingerprint(game),
            "617428359395716284428395716931587642856243971742961835564832197273159468189674523/"
            "001000110000111011101001101111000111111111011011111101111011100110110101010000000");
}

TEST(UniquePuzzles, OffEveryGameTakesTheDesignedDraws) {
  FakeView view;
  GameSession session{view, UnusedStore(), 2009};
  Game& game = session.Model();
  TElements elements(2009);
  // Each value differs from the one shown before, so each change starts a game.
  for (int difficulty : {4, 1, 10, 7}) {
    session.ChangeDifficulty(difficulty);
    elements.Generate();
    elements.MakeMask(4 * difficulty + 14);
    ExpectSameAsElements(game, elements);
  }
}

TEST(UniquePuzzles, OnEveryDifficultyHidesItsCountAndKeepsOneSolution) {
  FakeView view;
  GameSession session{view, UnusedStore(), 31};
  Game& game = session.Model();
  game.SetUniquePuzzles(true);
  for (int difficulty = 1; difficulty <= 10; ++difficulty) {
    session.ChangeDifficulty(difficulty);
    for (int round = 0; round < 5; ++round) {
      session.NewGame();
      EXPECT_EQ(HiddenCount(game), 4 * difficulty + 14) << difficulty;
      EXPECT_EQ(CountSolutions(ShownBoard(game), 2), 1) << difficulty;
      for (int k = 0; k < kCellCount; ++k) {
        const ColRow place = Game::IndexToColRow(k);
        EXPECT_EQ(game.Cells[k].Solution, game.Elements.Grid[place.Column][place.Row]);
        EXPECT_EQ(game.Cells[k].Solved, game.Elements.Shown[k] == 1);
      }
    }
  }
}

TEST(UniquePuzzles, TurningItOffAgainGoesBackToTheDesignedGame) {
  FakeView view;
  GameSession session{view, UnusedStore(), 606};
  Game& game = session.Model();
  TElements elements(606);
  game.SetUniquePuzzles(true);
  session.ChangeDifficulty(10);
  MakeUniquePuzzle(elements, 54);
  ExpectSameAsElements(game, elements);
  game.SetUniquePuzzles(false);
  session.NewGame();
  elements.Generate();
  elements.MakeMask(54);
  ExpectSameAsElements(game, elements);
}

TEST(UniquePuzzles, ByLogicEveryDifficultyHidesItsCountAndTheLadderSolvesIt) {
  FakeView view;
  GameSession session{view, UnusedStore(), 32};
  Game& game = session.Model();
  game.SetUniquePuzzles(kLogicPuzzles);
  for (int difficulty = 1; difficulty <= 10; ++difficulty) {
    game.DifficultTBChange(difficulty);
    for (int round = 0; round < 3; ++round) {
      game.StartNewGame();
      EXPECT_EQ(HiddenCount(game), 4 * difficulty + 14) << difficulty;
      EXPECT_EQ(CountSolutions(ShownBoard(game), 2), 1) << difficulty;
      ASSERT_TRUE(game.Grade().has_value());
      EXPECT_TRUE(game.Grade()->Solved) << difficulty;
      EXPECT_EQ(GradePuzzle(ShownBoard(game)).Hardest, game.Grade()->Hardest);
    }
  }
}

TEST(UniquePuzzles, TheGradeIsKeptUnderAChoiceWithOneSolutionOnly) {
  FakeView view;
  GameSession session{view, UnusedStore(), 33};
  Game& game = session.Model();
  game.DifficultTBChange(10);
  EXPECT_FALSE(game.Grade().has_value());
  game.SetUniquePuzzles(kOneSolutionPuzzles);
  game.StartNewGame();
  ASSERT_TRUE(game.Grade().has_value());
  EXPECT_EQ(game.Grade()->Solved, GradePuzzle(ShownBoard(game)).Solved);
  const SavedGame saved = game.Saved();
  game.SetUniquePuzzles(kAnyPuzzles);
  game.StartNewGame();
  EXPECT_FALSE(game.Grade().has_value());
  // A restored game with one solution is graded again by its open cells.
  game.SetUniquePuzzles(kLogicPuzzles);
  game.Restore(saved);
  ASSERT_TRUE(game.Grade().has_value());
  EXPECT_EQ(game.Grade()->Score, GradePuzzle(ShownBoard(game)).Score);
}

}  // namespace
}  // namespace sudoku
