// The integer conversion behind the records table's error for hand-edited times.
#include <gtest/gtest.h>

#include "util/Errors.h"

namespace sudoku {
namespace {

// Feeds StrToInt whole decimal texts up to the largest 32-bit int, then malformed ones, which must
// raise a ConversionError quoting the text.
TEST(StrToInt, ReadsWholeDecimalNumbers) {
  EXPECT_EQ(StrToInt("312"), 312);
  EXPECT_EQ(StrToInt("-7"), -7);
  EXPECT_EQ(StrToInt("+7"), 7);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
}

TEST(StrToInt, RejectsAnythingElseWithTheMessageShownToThePlayer) {
  for (const char* text : {"", "12a", "a12", " 12", "0x10", "2147483648", "+", "-", "+-5", "--5"}) {
    try {
      StrToInt(text);
      // ADD_FAILURE records the wrongly accepted text without leaving the loop, so the texts after
      // it are still tried.
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace sudoku
