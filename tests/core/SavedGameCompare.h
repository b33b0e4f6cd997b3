// Compares two saved games field by field, so that a failure names the field that differs.
#pragma once

#include <gtest/gtest.h>

#include "storage/SavedGame.h"

namespace sudoku::testing {

inline void ExpectSameGame(const SavedGame& actual, const SavedGame& expected) {
  EXPECT_EQ(actual.Solution, expected.Solution);
  EXPECT_EQ(actual.Solved, expected.Solved);
  EXPECT_EQ(actual.Training, expected.Training);
  EXPECT_EQ(actual.Difficulty, expected.Difficulty);
  EXPECT_EQ(actual.Seconds, expected.Seconds);
  EXPECT_EQ(actual.Entered, expected.Entered);
}

}  // namespace sudoku::testing
