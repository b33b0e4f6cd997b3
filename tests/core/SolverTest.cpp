// The solution counter: boards with one, several and no solutions, the empty and the full board, limits.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/Solver.h"

namespace sudoku {
namespace {

// 81 characters, row by row; '.' for an empty cell.
SudokuBoard Board(std::string_view text) {
  SudokuBoard board{};
  for (std::size_t cell = 0; cell < board.size(); ++cell)
    board[cell] = static_cast<std::uint8_t>(text.at(cell) == '.' ? 0 : text.at(cell) - '0');
  return board;
}

constexpr std::string_view kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr std::string_view kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The solution with the rectangle of rows 4 and 5, columns 6 and 9 cleared: its 1s and 3s can swap.
constexpr std::string_view kTwoWays =
    "53467891267219534819834256785976.42.42685.79.713924856961537284287419635345286179";
// No two equal digits in a unit, but the top left cell sees every digit: 1..8 in its row, 9 in its column.
constexpr std::string_view kDeadCell =
    ".12345678"
    "9........"
    "........."
    "........."
    "........."
    "........."
    "........."
    "........."
    ".........";
constexpr std::string_view kEmpty =
    ".................................................................................";

std::string WithCell(std::string_view text, int cell, char digit) {
  std::string changed(text);
  changed[static_cast<std::size_t>(cell)] = digit;
  return changed;
}

TEST(CountSolutions, CountsUpToTheLimitAndNoFurther) {
  struct Case {
    const char* name;
    std::string board;
    int limit;
    int expected;
  };
  const Case cases[] = {
      {"one solution", std::string(kPuzzle), 2, 1},
      {"one solution, high limit", std::string(kPuzzle), 100, 1},
      {"exactly two", std::string(kTwoWays), 2, 2},
      {"exactly two, high limit", std::string(kTwoWays), 100, 2},
      {"two, limit one", std::string(kTwoWays), 1, 1},
      {"empty board", std::string(kEmpty), 2, 2},
      {"empty board, limit 1000", std::string(kEmpty), 1000, 1000},
      {"full board", std::string(kSolution), 2, 1},
      {"full board with two equal digits in a row", WithCell(kSolution, 0, '3'), 2, 0},
      {"givens that clash in a column", WithCell(kPuzzle, 9 * 8, '5'), 2, 0},
      {"givens that clash in a block only", WithCell(kPuzzle, 10, '8'), 2, 0},
      {"a cell with no candidate", std::string(kDeadCell), 2, 0},
      {"a wrong given that clashes only later", WithCell(kPuzzle, 2, '1'), 2, 0},
      {"a limit of zero", std::string(kPuzzle), 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountSolutions(Board(c.board), c.limit), c.expected) << c.name;
}

TEST(CountSolutions, RefusesADigitAboveNine) {
  SudokuBoard board = Board(kPuzzle);
  board[2] = 10;
  EXPECT_EQ(CountSolutions(board, 2), 0);
}

TEST(CountSolutions, LeavesTheBoardAsItWas) {
  const SudokuBoard board = Board(kTwoWays);
  const SudokuBoard copy = board;
  CountSolutions(board, 10);
  EXPECT_EQ(board, copy);
}

}  // namespace
}  // namespace sudoku
