// What a saved game holds, as a plain value: the board, the mode, the difficulty, the seconds and the hints.
#pragma once

#include <array>
#include <cstdint>

#include "util/CellCount.h"
#include "util/DigitSet.h"

namespace sudoku {

struct SavedGame {
  std::array<std::uint8_t, kCellCount> Solution{};  // by cell index, digits 1..9
  std::array<bool, kCellCount> Solved{};            // by cell index
  std::array<bool, kCellCount> Given{};             // by cell index: shown from the start of the game
  std::array<DigitSet, kCellCount> Marks{};         // by cell index: the pencil marks
  bool Training = false;
  int Difficulty = 1;    // 1..10
  int Seconds = 0;       // never negative
  int Hints = 0;         // hints given in the game; never negative
  bool Entered = false;  // a puzzle entered or opened from outside, which never enters the records
};

}  // namespace sudoku
