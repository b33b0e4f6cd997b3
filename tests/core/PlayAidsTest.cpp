// The play aids on a small position: which cells light up around the cursor, which marks are conflicts,
// the candidates filled in, and the marks a placed digit cleans up.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/PlayAids.h"

namespace sudoku {
namespace {

// A valid grid: row r is 1..9 shifted by 3r + r/3.
int GridDigit(int cell) {
  const int r = cell / 9;
  const int c = cell % 9;
  // Cell 10 is r = 1, c = 1: (3 + 0 + 1) % 9 + 1 = 5. The r / 3 term is needed because 3r repeats
  // modulo 9 after three rows; without it rows 0, 3 and 6 would be the same.
  return (r * 3 + r / 3 + c) % 9 + 1;
}

DigitSet Digits(std::initializer_list<int> digits) {
  DigitSet set = kNoDigits;
  for (int d : digits)
    set = WithDigit(set, d);
  return set;
}

// Solved: r1c2 = 2, r1c3 = 3, r2c2 = 5, r2c8 = 2, r5c5 = 9, r9c9 = 8. Marks on r1c1, r2c1 and r9c1.
Game Position() {
  Game game(7);
  for (int k = 0; k < kCellCount; ++k)
    game.Cells[k].Solution = static_cast<std::uint8_t>(GridDigit(k));
  for (int k : {1, 2, 10, 16, 40, 80})
    game.OpenCell(k);
  // The marks are chosen against the open cells. In r1c1 the 2 clashes with r1c2 and in r2c1 the 5
  // clashes with r2c2, while r9c1 sees only the 8 of r9c9, so its 2 and 9 clash with nothing.
  // Changing a mark or an open cell shifts the expected values of several tests.
  game.SetCellMarks(0, Digits({1, 2, 4}));
  game.SetCellMarks(9, Digits({4, 5, 7}));
  game.SetCellMarks(72, Digits({2, 9}));
  return game;
}

// Collects the cells where one flag is set. The flag is passed as a pointer to member, so the same
// loop serves Unit and SameDigit.
std::set<int> Lit(const AidBoard& aids, bool AidEmphasis::*field) {
  std::set<int> cells;
  for (int k = 0; k < kCellCount; ++k)
    if (aids[k].*field) cells.insert(k);
  return cells;
}

struct MarksAt {
  int cell;
  DigitSet marks;
};

// Lists the cells with a non-empty set in the given field, in ascending cell order; the expected
// lists below must be written in that order too.
std::vector<MarksAt> MarksOf(const AidBoard& aids, DigitSet AidEmphasis::*field) {
  std::vector<MarksAt> marks;
  for (int k = 0; k < kCellCount; ++k)
    if (aids[k].*field != kNoDigits) marks.push_back({k, aids[k].*field});
  return marks;
}

// Each case compares all four kinds of emphasis, so an option that lights something it was not
// asked for fails as well. The first three options are, in order, same digit, units and conflicts.
TEST(PlayAids, LightTheCellsAndMarksEachOptionAsks) {
  // 21 cells: 9 of the row, 8 more of the column and 4 more of the block. The cursor's own cell is
  // among them.
  const std::set<int> unitsOfFirstCell{0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 18,
                                       27, 36, 45, 54, 63, 72, 10, 11, 19, 20};
  const std::set<int> unitsOfCentre{36, 37, 38, 39, 40, 41, 42, 43, 44, 4, 13,
                                    22, 31, 49, 58, 67, 76, 30, 32, 48, 50};
  struct Case {
    const char* name;
    AidOptions options;
    int cursor;
    std::set<int> units;
    std::set<int> same;
    // Marks equal to the cursor's digit, whether they clash or not: with the cursor on the 2 of
    // r1c2, the 2 in r9c1 is lit although no solved 2 shares a house with it.
    std::vector<std::pair<int, DigitSet>> sameMarks;
    std::vector<std::pair<int, DigitSet>> conflicts;
  };
  const Case cases[] = {
      {"all off: the designed board", {}, 1, {}, {}, {}, {}},
      {"units of a hidden cursor cell", {false, true, false, false}, 0, unitsOfFirstCell, {}, {}, {}},
      {"units of the centre", {false, true, false, false}, 40, unitsOfCentre, {}, {}, {}},
      {"same digit in cells and in marks",
       {true, false, false, false},
       1,
       {},
       {1, 16},
       {{0, Digits({2})}, {72, Digits({2})}},
       {}},
      {"a hidden cursor cell has no digit to light", {true, false, false, false}, 0, {}, {}, {}, {}},
      {"a digit in one cell and one mark",
       {true, false, false, false},
       40,
       {},
       {40},
       {{72, Digits({9})}},
       {}},
      {"conflicts wherever the cursor is",
       {false, false, true, false},
       40,
       {},
       {},
       {},
       {{0, Digits({2})}, {9, Digits({5})}}},
      {"a cursor off the board lights no unit", {true, true, false, false}, -1, {}, {}, {}, {}},
  };
  const Game game = Position();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AidBoard aids = AidEmphasisFor(game, c.cursor, c.options);
    EXPECT_EQ(Lit(aids, &AidEmphasis::Unit), c.units);
    EXPECT_EQ(Lit(aids, &AidEmphasis::SameDigit), c.same);
    // MarksAt has no equality operator, so its items are turned into pairs, which compare by
    // themselves.
    std::vector<std::pair<int, DigitSet>> sameMarks;
    for (const MarksAt& m : MarksOf(aids, &AidEmphasis::SameMarks))
      sameMarks.emplace_back(m.cell, m.marks);
    EXPECT_EQ(sameMarks, c.sameMarks);
    std::vector<std::pair<int, DigitSet>> conflicts;
    for (const MarksAt& m : MarksOf(aids, &AidEmphasis::ConflictMarks))
      conflicts.emplace_back(m.cell, m.marks);
    EXPECT_EQ(conflicts, c.conflicts);
  }
}

// r1c1 sees 2 and 3 in its row and 5 in its block, which leaves 1, 4, 6, 7, 8 and 9. r5c9 sees 9
// in its row and 8 in its column. The marks already in a cell play no part.
TEST(PlayAids, AllowedDigitsAreThoseNoSolvedPeerHolds) {
  const Game game = Position();
  EXPECT_EQ(AllowedDigits(game, 0), Digits({1, 4, 6, 7, 8, 9}));
  EXPECT_EQ(AllowedDigits(game, 9), Digits({1, 4, 6, 7, 8, 9}));
  EXPECT_EQ(AllowedDigits(game, 44), Digits({1, 2, 3, 4, 5, 6, 7}));
}

// Filling replaces the marks rather than adding to them: r1c1 held 1, 2 and 4, and the 2 is gone
// afterwards. The return value tells whether anything changed, and the cell's text must follow its
// marks.
TEST(PlayAids, FillCandidatesSetsEveryHiddenCellAndLeavesSolvedOnes) {
  Game game = Position();
  ASSERT_TRUE(FillCandidates(game));
  for (int k = 0; k < kCellCount; ++k) {
    const GameCell& cell = game.Cells[k];
    if (cell.Solved)
      EXPECT_EQ(cell.Marks, kNoDigits) << k;
    else
      EXPECT_EQ(cell.Marks, AllowedDigits(game, k)) << k;
  }
  EXPECT_EQ(CellText(game.Cells[0]), MarksText(Digits({1, 4, 6, 7, 8, 9})));
  EXPECT_FALSE(FillCandidates(game)) << "a second fill changes nothing";
}

// The solutions are set but no cell is open, so nothing may be ruled out; a narrower set would
// give the hidden solution away.
TEST(PlayAids, FillCandidatesOnAnEmptyBoardAllowsEveryDigit) {
  Game game(7);
  for (int k = 0; k < kCellCount; ++k)
    game.Cells[k].Solution = static_cast<std::uint8_t>(GridDigit(k));
  ASSERT_TRUE(FillCandidates(game));
  for (const GameCell& cell : game.Cells)
    EXPECT_EQ(cell.Marks, kAllDigits);
}

// One marked cell stands in each kind of house of r1c1 and one outside them all. Just the placed 1
// goes, so {1, 6} becomes {6}. r3c3 loses its last mark and must then show the text of a cell
// without marks. As with filling, the result is false when nothing changed.
TEST(PlayAids, APlacedDigitLeavesTheMarksOfItsHousesOnly) {
  Game game = Position();
  game.SetCellMarks(8, Digits({1, 6}));   // same row as r1c1
  game.SetCellMarks(20, Digits({1}));     // same block
  game.SetCellMarks(27, Digits({1, 2}));  // same column
  game.SetCellMarks(44, Digits({1}));     // elsewhere
  game.OpenCell(0);                       // the digit 1
  ASSERT_TRUE(CleanMarksAround(game, 0));
  EXPECT_EQ(game.Cells[8].Marks, Digits({6}));
  EXPECT_EQ(game.Cells[20].Marks, kNoDigits);
  EXPECT_EQ(CellText(game.Cells[20]), MarksText(kNoDigits));
  EXPECT_EQ(game.Cells[27].Marks, Digits({2}));
  EXPECT_EQ(game.Cells[44].Marks, Digits({1}));
  EXPECT_FALSE(CleanMarksAround(game, 0)) << "nothing left to clean";
  EXPECT_FALSE(CleanMarksAround(game, 44)) << "a hidden cell cleans nothing";
}

}  // namespace
}  // namespace sudoku
