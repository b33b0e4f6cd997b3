// Puzzles as text: the common plain forms read (one line of 81 cells, the 9-line grid, the framed grid, a
// file of many puzzles one a line) and written (the copied line, the saved 9-line grids).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Solver.h"

namespace sudoku {

// Why a text is not a puzzle.
enum class PuzzleTextError {
  None,
  Empty,         // no cell at all
  TooFew,        // fewer than 81 cells
  TooMany,       // more than 81 cells
  BadCharacter,  // neither a digit, a blank (0 . -), a frame character (| + - =) nor white space
  WrongDigit,    // a saved game's played digit that differs from its puzzle's solution
};

// A puzzle read from text, or where and why the reading stopped. Lines count from 1.
struct PuzzleReading {
  SudokuBoard Givens{};
  // The board as played, givens included, when the text holds a second grid (a saved game).
  std::optional<SudokuBoard> Played;
  PuzzleTextError Error = PuzzleTextError::None;
  int Line = 0;         // the line of the error
  int Cells = 0;        // the cells read, for TooFew and TooMany
  std::string Unknown;  // the character that is no cell (one UTF-8 character) for BadCharacter

  bool Ok() const { return Error == PuzzleTextError::None; }
};

// One puzzle from a text: 81 cells, row by row, as digits 1..9 with 0, "." or "-" for an empty cell. White
// space, line breaks and the frame characters "|", "+" and "=" are skipped anywhere, and so is a line of
// dashes and frame characters alone (a frame's rule), unless only counting its dashes as empty cells
// makes 81. A line that starts with "#" is a comment. A second grid of 81 cells after the first is the
// board as played (SaveText's form).
PuzzleReading ReadPuzzleText(std::string_view text);

// The puzzles of a file: one puzzle (any form ReadPuzzleText reads), or a collection of puzzles one a line,
// each line 81 cells with anything after a blank or tab behind them ignored. Empty lines and comments are
// skipped. The first error stops the reading.
struct PuzzleFile {
  std::vector<SudokuBoard> Puzzles;
  std::vector<int> Lines;  // the line of each puzzle in a collection; 1 for a single puzzle
  std::optional<SudokuBoard> Played;
  PuzzleReading Failure;  // Error None when every puzzle was read
};
PuzzleFile ReadPuzzleFile(std::string_view text);

// The givens as one line of 81 characters, "." for an empty cell.
std::string PuzzleLine(const SudokuBoard& givens);
// The 9-line grid form, "." for an empty cell, each line ended by LF.
std::string GridText(const SudokuBoard& board);
// A saved game: a comment, the givens' grid, a comment and the board as played.
std::string SaveText(const SudokuBoard& givens, const SudokuBoard& played);

}  // namespace sudoku
