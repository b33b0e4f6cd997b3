// A game is a value: a copy is a full snapshot, and whatever happens to the copy leaves the original alone.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "GameTestSupport.h"
#include "SavedGameCompare.h"

namespace sudoku {
namespace {

using testing::FirstHiddenCell;

// Plays a game a little, copies it, runs one operation on the copy and compares the original with
// a snapshot taken beforehand. It then starts a new game on the original and on a copy of the
// snapshot, so random state shared between copies would show up as different grids. A second test
// looks the other way and checks that construction and assignment carry the state over. Both tests
// judge equality through ExpectSameState.
static_assert(std::is_copy_constructible_v<Game> && std::is_copy_assignable_v<Game>);

// The last hidden cell: the original's marks are in the first.
int LastHiddenCell(const Game& game) {
  for (int k = kCellCount - 1; k >= 0; --k)
    if (!game.Cells[k].Solved) return k;
  // Callers use the result as an index without checking it, so they need a game with a hidden cell
  // left.
  return -1;
}

// The saved form alone is not enough: the mistake count, the shown cells and the label texts are
// compared on the live games.
void ExpectSameState(const Game& actual, const Game& expected, const char* what) {
  testing::ExpectSameGame(actual.Saved(), expected.Saved());
  EXPECT_EQ(actual.Saved().Given, expected.Saved().Given) << what;
  EXPECT_EQ(actual.Saved().Marks, expected.Saved().Marks) << what;
  for (int k = 0; k < kCellCount; ++k) {
    // The second argument must be false here: with true a cell counts as pressed even when
    // unsolved, and a difference in Solved would be hidden.
    EXPECT_EQ(CellPressed(actual.Cells[k], false), CellPressed(expected.Cells[k], false))
        << what << " cell " << k;
    EXPECT_EQ(CellText(actual.Cells[k]), CellText(expected.Cells[k])) << what << " cell " << k;
    // Storing an empty set leaves an untouched cell without marks, so only this flag records that
    // it happened.
    EXPECT_EQ(actual.Cells[k].MarksStored, expected.Cells[k].MarksStored) << what << " cell " << k;
  }
  EXPECT_EQ(actual.Elements.Grid, expected.Elements.Grid) << what;
  EXPECT_EQ(actual.Elements.Shown, expected.Elements.Shown) << what;
  EXPECT_EQ(actual.MistakeCount, expected.MistakeCount) << what;
  EXPECT_EQ(actual.DifficultyPosition(), expected.DifficultyPosition()) << what;
  EXPECT_EQ(actual.DifficultValueLText(), expected.DifficultValueLText()) << what;
  EXPECT_EQ(actual.TreningErrLText(), expected.TreningErrLText()) << what;
  EXPECT_EQ(actual.TimeLText(), expected.TimeLText()) << what;
  EXPECT_EQ(actual.ClockOn(), expected.ClockOn()) << what;
  EXPECT_EQ(actual.UniquePuzzles(), expected.UniquePuzzles()) << what;
}

TEST(GameCopy, OperationsOnACopyLeaveTheOriginalUnchanged) {
  struct Case {
    const char* name;
    std::function<void(Game&)> operation;
  };
  const Case cases[] = {
      {"new game", [](Game& g) { g.StartNewGame(); }},
      {"difficulty", [](Game& g) { g.DifficultTBChange(9); }},
      {"training on", [](Game& g) { g.TreningChbClick(true); }},
      {"training off", [](Game& g) { g.TreningChbClick(false); }},
      {"right digit",
       [](Game& g) { g.JudgeDigit(FirstHiddenCell(g), g.Cells[FirstHiddenCell(g)].Solution); }},
      {"wrong digit in training",
       [](Game& g) {
         g.TreningChbClick(true);
         g.JudgeDigit(FirstHiddenCell(g), testing::WrongDigitFor(g.Cells[FirstHiddenCell(g)]));
       }},
      {"marks", [](Game& g) { g.StoreMarks(FirstHiddenCell(g), DigitBit(3) | DigitBit(8)); }},
      {"marks stored and cleared in an untouched cell",
       [](Game& g) { g.StoreMarks(LastHiddenCell(g), kNoDigits); }},
      {"opened cell", [](Game& g) { g.OpenCell(FirstHiddenCell(g)); }},
      {"clock tick", [](Game& g) { g.Timer1Timer(); }},
      {"clock stopped", [](Game& g) { g.SwitchClock(false); }},
      {"cleared cell", [](Game& g) { g.ClearCell(0); }},
      {"unique puzzles", [](Game& g) { g.SetUniquePuzzles(true); }},
      {"restored",
       [](Game& g) {
         // These values differ from the original's difficulty 6, single tick and mark 2, so a leak
         // would be visible.
         SavedGame saved = g.Saved();
         saved.Difficulty = 2;
         saved.Seconds = 4000;
         saved.Marks.fill(DigitBit(1));
         g.Restore(saved);
       }},
  };
  for (const Case& c : cases) {
    // A fresh game with the same seed for each case keeps one operation from affecting the next.
    Game original(2024);
    original.DifficultTBChange(6);
    original.StoreMarks(FirstHiddenCell(original), DigitBit(2));
    original.Timer1Timer();
    const Game snapshot = original;
    Game copy = original;
    c.operation(copy);
    ExpectSameState(original, snapshot, c.name);
    // The copy draws its random numbers on its own: the original's next game is the snapshot's next game.
    Game next = snapshot;
    // This comes after the comparison because it replaces the original's board.
    original.StartNewGame();
    next.StartNewGame();
    EXPECT_EQ(original.Elements.Grid, next.Elements.Grid) << c.name;
  }
}

TEST(GameCopy, ACopyIsTheWholeGame) {
  Game original(7);
  original.DifficultTBChange(4);
  original.TreningChbClick(true);
  original.JudgeDigit(FirstHiddenCell(original),
                      testing::WrongDigitFor(original.Cells[FirstHiddenCell(original)]));
  // The wrong digit left the first hidden cell unsolved, so these marks go into that same cell.
  original.StoreMarks(FirstHiddenCell(original), DigitBit(6));
  original.StoreMarks(LastHiddenCell(original), kNoDigits);
  ASSERT_TRUE(original.Cells[LastHiddenCell(original)].MarksStored);
  // Another seed gives this game its own random state before the assignment overwrites it.
  Game assigned(99);
  assigned = original;
  ExpectSameState(Game(original), original, "constructed");
  ExpectSameState(assigned, original, "assigned");
}

}  // namespace
}  // namespace sudoku
