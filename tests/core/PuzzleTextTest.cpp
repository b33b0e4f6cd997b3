// Reading puzzles from text: every common form, blanks, frames, and texts that are no puzzle; files of
// many puzzles; the copied line and the saved grids read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/PuzzleText.h"

namespace sudoku {
namespace {

// Row by row, with a dot for an empty cell: character k is the cell in row k / 9 and column k % 9,
// both counted from 0.
const std::string kLine = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// The line must hold at least 81 characters, as the loop reads that many whatever its length. A
// dot becomes 0, and any other character is turned into a number by subtracting '0', so "4" gives
// 4.
SudokuBoard Board(const std::string& line) {
  SudokuBoard board{};
  for (int k = 0; k < 81; ++k)
    board[k] = line[k] == '.' ? 0 : static_cast<std::uint8_t>(line[k] - '0');
  return board;
}

// The puzzle as 9 lines of 9, each cell passed through `cell` and the blocks joined by `joint`.
std::string Rows(const std::string& line, char blank, const std::string& joint, const std::string& rule) {
  std::string text;
  for (int row = 0; row < 9; ++row) {
    // The rule goes before rows 3 and 6, so it stands between the blocks and not at the outer
    // edges. It has to bring its own line break; an empty rule adds nothing.
    if (row == 3 || row == 6) text += rule;
    for (int column = 0; column < 9; ++column) {
      if (column == 3 || column == 6) text += joint;
      const char c = line[row * 9 + column];
      text += c == '.' ? blank : c;
    }
    // With an empty joint a row takes 11 bytes, nine cells and two for the line break; the "grid
    // too short" case below cuts by that number.
    text += "\r\n";
  }
  return text;
}

// Works on its own copy of the text, so the caller's line stays as it is for the next case.
std::string Replaced(std::string text, char from, char to) {
  for (char& c : text)
    if (c == from) c = to;
  return text;
}

struct GoodCase {
  const char* name;
  std::string text;
};

TEST(PuzzleTextTest, EveryFormReadsAsTheSamePuzzle) {
  const std::vector<GoodCase> cases = {
      {"dots", kLine},
      {"zeros", Replaced(kLine, '.', '0')},
      {"dashes", Replaced(kLine, '.', '-')},
      {"line with blanks around", "  " + kLine + " \n\n"},
      {"9-line grid", Rows(kLine, '.', "", "")},
      {"9-line grid with zeros and blanks", Rows(kLine, '0', " ", "\n")},
      {"framed .ss form", Rows(kLine, '.', "|", "---+---+---\n")},
      {"framed with borders", "+-------+-------+-------+\n" +
                                  Rows(kLine, '.', " | ", "|-------+-------+-------|\n") +
                                  "+-------+-------+-------+\n"},
      {"dashes with a rule line", Rows(kLine, '-', "|", "===+===+===\n")},
      {"comment line", "# from the newspaper\n" + kLine},
  };
  for (const GoodCase& c : cases) {
    const PuzzleReading reading = ReadPuzzleText(c.text);
    EXPECT_TRUE(reading.Ok()) << c.name;
    EXPECT_EQ(reading.Givens, Board(kLine)) << c.name;
    // A single grid must leave the played board unset, which tells it from a saved text that holds
    // both grids.
    EXPECT_FALSE(reading.Played) << c.name;
  }
}

TEST(PuzzleTextTest, ARowOfDashesAloneCountsAsEmptyCellsWhenOnlyThatMakes81) {
  // Nine dashes in a row look just like a frame line. Without them the text holds 8 * 9 = 72 cells
  // and with them 81, so here they have to be read as cells.
  const std::string line = "........." + kLine.substr(9);
  const PuzzleReading reading = ReadPuzzleText(Rows(line, '-', "", ""));
  ASSERT_TRUE(reading.Ok());
  EXPECT_EQ(reading.Givens, Board(line));
}

struct BadCase {
  const char* name;
  std::string text;
  PuzzleTextError error;
  int line;
  // Compared only for TooFew and TooMany; the cases with another error carry 0 as a filler.
  int cells;
  // A string and not a char, since one character may take several bytes: "ж" takes two in UTF-8.
  std::string unknown;
};

TEST(PuzzleTextTest, TextsThatAreNoPuzzleSayWhyAndWhere) {
  const std::vector<BadCase> cases = {
      {"empty", "", PuzzleTextError::Empty, 1, 0, ""},
      {"frame alone", "+---+\n|   |\n", PuzzleTextError::Empty, 3, 0, ""},
      {"too short", kLine.substr(1), PuzzleTextError::TooFew, 1, 80, ""},
      {"grid too short", Rows(kLine, '.', "", "").substr(0, 8 * 11), PuzzleTextError::TooFew, 8, 72, ""},
      {"too long", kLine + "5", PuzzleTextError::TooMany, 1, 82, ""},
      {"too long on its last line", Rows(kLine, '.', "", "") + "1", PuzzleTextError::TooMany, 10, 82, ""},
      {"a letter", "4.....8.5\n.3.......\n...7x....\n", PuzzleTextError::BadCharacter, 3, 0, "x"},
      {"a Cyrillic letter", "4.....8.5 ж", PuzzleTextError::BadCharacter, 1, 0, "ж"},
  };
  for (const BadCase& c : cases) {
    const PuzzleReading reading = ReadPuzzleText(c.text);
    EXPECT_EQ(reading.Error, c.error) << c.name;
    EXPECT_EQ(reading.Line, c.line) << c.name;
    EXPECT_EQ(reading.Unknown, c.unknown) << c.name;
    if (c.error == PuzzleTextError::TooFew || c.error == PuzzleTextError::TooMany) {
      EXPECT_EQ(reading.Cells, c.cells) << c.name;
    }
  }
}

TEST(PuzzleTextTest, SavedGridsReadBackWithTheBoardAsPlayed) {
  SudokuBoard played = Board(kLine);
  // Cells 1 and 80 are empty in kLine, so the played board only adds digits and keeps the givens.
  played[1] = 1;
  played[80] = 3;
  const std::string text = SaveText(Board(kLine), played);
  EXPECT_EQ(text.substr(0, text.find('\n')), "# Sudoku: the puzzle");
  const PuzzleReading reading = ReadPuzzleText(text);
  ASSERT_TRUE(reading.Ok());
  EXPECT_EQ(reading.Givens, Board(kLine));
  ASSERT_TRUE(reading.Played);
  EXPECT_EQ(*reading.Played, played);

  // The two grids of one saved text must come out as one puzzle with its played board, not as two
  // puzzles.
  const PuzzleFile file = ReadPuzzleFile(text);
  ASSERT_TRUE(file.Failure.Ok());
  ASSERT_EQ(file.Puzzles.size(), 1u);
  EXPECT_EQ(file.Puzzles[0], Board(kLine));
  EXPECT_EQ(file.Played, played);
}

TEST(PuzzleTextTest, APlayedBoardThatChangesAGivenIsRefusedOnItsLine) {
  SudokuBoard played = Board(kLine);
  played[9 * 3 + 1] = 9;  // row 4 holds the given 2 there
  const PuzzleReading reading = ReadPuzzleText(SaveText(Board(kLine), played));
  EXPECT_EQ(reading.Error, PuzzleTextError::WrongDigit);
  // The line is counted through the whole text: a heading, nine rows of the puzzle, a second
  // heading and four rows of the played board make 15.
  EXPECT_EQ(reading.Line, 1 + 9 + 1 + 4);
}

TEST(PuzzleTextTest, CopiedLineAndGridText) {
  EXPECT_EQ(PuzzleLine(Board(kLine)), kLine);
  EXPECT_EQ(ReadPuzzleText(GridText(Board(kLine))).Givens, Board(kLine));
  // Two rows of nine cells with a one-byte line break each make the 20 characters compared.
  EXPECT_EQ(GridText(Board(kLine)).substr(0, 20), "4.....8.5\n.3.......\n");
}

const std::string kSecond =
    "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....";
const std::string kThird =
    "6.....8.3.4.7.................5.4.7.3..2.....1.6.......2.....5.....8.6......1....";

TEST(PuzzleFileTest, ACollectionGivesEveryLineWithItsNumber) {
  // The comment and the blank line give no puzzle but still count as lines, hence 2, 4 and 5
  // below. A blank or a tab after the 81 cells ends the puzzle, so the digits of "3.4" are not
  // taken as cells.
  const std::string text = "# three puzzles\n" + kLine + "\n\n" + Replaced(kSecond, '.', '0') +
                           " rated 3.4\r\n" + kThird + "\tfrom a forum\n";
  const PuzzleFile file = ReadPuzzleFile(text);
  ASSERT_TRUE(file.Failure.Ok());
  ASSERT_EQ(file.Puzzles.size(), 3u);
  EXPECT_EQ(file.Puzzles[0], Board(kLine));
  EXPECT_EQ(file.Puzzles[1], Board(kSecond));
  EXPECT_EQ(file.Puzzles[2], Board(kThird));
  EXPECT_EQ(file.Lines, (std::vector<int>{2, 4, 5}));
  EXPECT_FALSE(file.Played);
}

TEST(PuzzleFileTest, ABadLineOfACollectionIsNamedAndNothingIsRead) {
  // kSecond without its first three characters leaves 78 cells. In the last case no blank parts
  // "rated" from the cells, so its first letter is an unknown character and not the start of a
  // remark.
  const std::vector<BadCase> cases = {
      {"short line", kLine + "\n" + kSecond.substr(3) + "\n" + kThird, PuzzleTextError::TooFew, 2, 78, ""},
      {"a letter", kLine + "\n" + kSecond + "\nX" + kThird, PuzzleTextError::BadCharacter, 3, 0, "X"},
      {"glued comment", kLine + "\n" + kSecond + "rated\n", PuzzleTextError::BadCharacter, 2, 0, "r"},
  };
  for (const BadCase& c : cases) {
    const PuzzleFile file = ReadPuzzleFile(c.text);
    EXPECT_EQ(file.Failure.Error, c.error) << c.name;
    EXPECT_EQ(file.Failure.Line, c.line) << c.name;
    // The first line is a whole puzzle in each case and is still not handed out: one bad line
    // leaves the result empty.
    EXPECT_TRUE(file.Puzzles.empty()) << c.name;
  }
}

TEST(PuzzleFileTest, OneGridFileIsOnePuzzle) {
  // The lines of nine cells must be joined into one puzzle and not refused as collection lines
  // that are too short.
  const PuzzleFile file = ReadPuzzleFile(Rows(kLine, '.', "|", "---+---+---\n"));
  ASSERT_TRUE(file.Failure.Ok());
  ASSERT_EQ(file.Puzzles.size(), 1u);
  EXPECT_EQ(file.Puzzles[0], Board(kLine));
}

}  // namespace
}  // namespace sudoku
