// Each technique on a small board built to need it, and on a near copy where it must not fire.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Techniques.h"

namespace sudoku {
namespace {

// Runs the finder of one solving technique at a time on two boards, one that holds its pattern and
// one that just misses it. Rows, columns and boxes are written from 1 here and turned into the
// engine's zero-based numbers, so row 2, column 2 is cell 10. A table entry carves its boards out
// of full candidates through Pencil, whose calls only remove and can therefore be chained in any
// order. The parameterised test at the end takes each entry, builds the first board, checks the
// step found, and then expects no step from the second board.
int Cell(int row, int column) {
  return (row - 1) * 9 + column - 1;
}

// Builders of candidate patterns on a board where every cell starts with all nine candidates.
struct Pencil {
  CandidateBoard board;

  // The cell keeps exactly these digits.
  Pencil& Keep(int cell, std::initializer_list<int> digits) {
    // Removes the other digits instead of setting these, so a digit that an earlier call
    // eliminated does not come back.
    for (int digit = 1; digit <= 9; ++digit)
      if (std::find(digits.begin(), digits.end(), digit) == digits.end()) board.Eliminate(cell, digit);
    return *this;
  }
  // The digit stays a candidate only in these cells of the unit.
  Pencil& Only(int unit, int digit, std::initializer_list<int> cells) {
    // Cells outside the unit are left alone. Their remaining candidates are what most of the
    // eliminations below rely on.
    for (const int cell : UnitCells(unit))
      if (std::find(cells.begin(), cells.end(), cell) == cells.end()) board.Eliminate(cell, digit);
    return *this;
  }
};

int Row(int row) {
  return RowUnit(row - 1);
}
int Column(int column) {
  return ColumnUnit(column - 1);
}
int Box(int box) {
  return BoxUnit(box - 1);
}

// One row of the table. A technique that solves a cell fills `placements`; one that only removes
// candidates leaves it empty.
struct Case {
  const char* name;
  Technique technique;
  std::function<void(Pencil&)> pattern;
  // Compared as a whole, so an extra placement, or a missing one, fails the case.
  std::vector<CellDigit> placements;
  std::vector<CellDigit> eliminations;    // each of these must be among the step's
  std::function<void(Pencil&)> nearMiss;  // the pattern with one candidate more or in another place
};

CellDigit At(int row, int column, int digit) {
  // The casts are needed because braces do not allow an int variable to narrow to a byte.
  return {static_cast<std::uint8_t>(Cell(row, column)), static_cast<std::uint8_t>(digit)};
}

const Case kCases[] = {
    {"NakedSingle",
     Technique::NakedSingle,
     [](Pencil& p) { p.Keep(Cell(2, 2), {4}); },
     {At(2, 2, 4)},
     {},
     [](Pencil& p) {
       p.Keep(Cell(2, 2), {4, 5});
     }},
    {"HiddenSingle",
     Technique::HiddenSingle,
     [](Pencil& p) { p.Only(Box(1), 7, {Cell(2, 2)}); },
     {At(2, 2, 7)},
     {},
     [](Pencil& p) {
       // With 7 possible in two cells of the box, neither is forced.
       p.Only(Box(1), 7, {Cell(2, 2), Cell(2, 3)});
     }},
    {"Pointing",
     Technique::Pointing,
     [](Pencil& p) {
       p.Only(Box(1), 3, {Cell(1, 1), Cell(1, 2)});
     },
     {},
     {At(1, 4, 3), At(1, 9, 3)},
     [](Pencil& p) {
       // The two 3s still point along row 1, but the rest of the row has already lost its 3s, so
       // there is nothing to eliminate and no step may be reported.
       p.Only(Box(1), 3, {Cell(1, 1), Cell(1, 2)}).Only(Row(1), 3, {Cell(1, 1), Cell(1, 2)});
     }},
    {"Claiming",
     Technique::Claiming,
     [](Pencil& p) {
       p.Only(Row(1), 3, {Cell(1, 1), Cell(1, 2), Cell(1, 3)});
     },
     {},
     {At(2, 1, 3), At(3, 3, 3)},
     [](Pencil& p) {
       // The row still claims the 3s of box 1, but rows 2 and 3 of the box hold none, so the step
       // would be empty.
       p.Only(Row(1), 3, {Cell(1, 1), Cell(1, 2), Cell(1, 3)})
           .Only(Box(1), 3, {Cell(1, 1), Cell(1, 2), Cell(1, 3)});
     }},
    {"NakedPair",
     Technique::NakedPair,
     [](Pencil& p) {
       // The two cells share a row but not a box, so the pair clears 1 and 2 from the rest of row
       // 1 only.
       p.Keep(Cell(1, 1), {1, 2}).Keep(Cell(1, 5), {1, 2});
     },
     {},
     {At(1, 2, 1), At(1, 9, 2)},
     [](Pencil& p) {
       // Two cells now span three digits, 1, 2 and 3, so they no longer lock a pair.
       p.Keep(Cell(1, 1), {1, 2}).Keep(Cell(1, 5), {1, 3});
     }},
    {"HiddenPair",
     Technique::HiddenPair,
     [](Pencil& p) {
       // Digits 1 and 2 must fill these two cells, so the cells lose 3 to 9. The eliminations fall
       // inside the pattern, not around it as with a naked pair.
       p.Only(Row(1), 1, {Cell(1, 1), Cell(1, 5)}).Only(Row(1), 2, {Cell(1, 1), Cell(1, 5)});
     },
     {},
     {At(1, 1, 9), At(1, 5, 3)},
     [](Pencil& p) {
       p.Only(Row(1), 1, {Cell(1, 1), Cell(1, 5)}).Only(Row(1), 2, {Cell(1, 1), Cell(1, 5), Cell(1, 8)});
     }},
    {"NakedTriple",
     Technique::NakedTriple,
     [](Pencil& p) {
       // No cell holds all three digits. What counts is that the union over three cells is exactly
       // 1, 2 and 3.
       p.Keep(Cell(1, 1), {1, 2}).Keep(Cell(1, 4), {2, 3}).Keep(Cell(1, 7), {1, 3});
     },
     {},
     {At(1, 2, 1), At(1, 9, 3)},
     [](Pencil& p) {
       // The union grows to 1, 2, 3 and 4, which is four digits for three cells.
       p.Keep(Cell(1, 1), {1, 2}).Keep(Cell(1, 4), {2, 3}).Keep(Cell(1, 7), {1, 4});
     }},
    {"HiddenTriple",
     Technique::HiddenTriple,
     [](Pencil& p) {
       for (const int digit : {1, 2, 3})
         p.Only(Row(1), digit, {Cell(1, 1), Cell(1, 4), Cell(1, 7)});
     },
     {},
     {At(1, 1, 9), At(1, 7, 4)},
     [](Pencil& p) {
       for (const int digit : {1, 2})
         p.Only(Row(1), digit, {Cell(1, 1), Cell(1, 4), Cell(1, 7)});
       // A fourth cell for digit 3 means that the three digits no longer fill three cells between
       // them.
       p.Only(Row(1), 3, {Cell(1, 1), Cell(1, 2), Cell(1, 4), Cell(1, 7)});
     }},
    {"NakedQuad",
     Technique::NakedQuad,
     [](Pencil& p) {
       // Each digit sits in just two of the four cells, so a finder that expects full cells would
       // miss this quad.
       p.Keep(Cell(1, 1), {1, 2}).Keep(Cell(1, 3), {2, 3}).Keep(Cell(1, 5), {3, 4}).Keep(Cell(1, 7), {1, 4});
     },
     {},
     {At(1, 2, 1), At(1, 9, 4)},
     [](Pencil& p) {
       p.Keep(Cell(1, 1), {1, 2}).Keep(Cell(1, 3), {2, 3}).Keep(Cell(1, 5), {3, 4}).Keep(Cell(1, 7), {1, 5});
     }},
    {"HiddenQuad",
     Technique::HiddenQuad,
     [](Pencil& p) {
       for (const int digit : {1, 2, 3, 4})
         p.Only(Row(1), digit, {Cell(1, 1), Cell(1, 3), Cell(1, 5), Cell(1, 7)});
     },
     {},
     {At(1, 1, 9), At(1, 7, 5)},
     [](Pencil& p) {
       for (const int digit : {1, 2, 3})
         p.Only(Row(1), digit, {Cell(1, 1), Cell(1, 3), Cell(1, 5), Cell(1, 7)});
       // Digit 4 can also go to column 2, giving four digits five possible cells.
       p.Only(Row(1), 4, {Cell(1, 1), Cell(1, 2), Cell(1, 3), Cell(1, 5), Cell(1, 7)});
     }},
    {"XWing",
     Technique::XWing,
     [](Pencil& p) {
       // Rows 1 and 5 both need their 5 in column 2 or 7, so they use up both columns, and the
       // other rows lose 5 there.
       p.Only(Row(1), 5, {Cell(1, 2), Cell(1, 7)}).Only(Row(5), 5, {Cell(5, 2), Cell(5, 7)});
     },
     {},
     {At(3, 2, 5), At(9, 7, 5)},
     [](Pencil& p) {
       p.Only(Row(1), 5, {Cell(1, 2), Cell(1, 7)}).Only(Row(5), 5, {Cell(5, 2), Cell(5, 4), Cell(5, 7)});
     }},
    {"Swordfish",
     Technique::Swordfish,
     [](Pencil& p) {
       // Each row has only two of the three columns: 2 and 5, then 5 and 8, then 2 and 8. Together
       // they cover exactly three columns for three rows.
       p.Only(Row(1), 5, {Cell(1, 2), Cell(1, 5)}).Only(Row(4), 5, {Cell(4, 5), Cell(4, 8)});
       p.Only(Row(7), 5, {Cell(7, 2), Cell(7, 8)});
     },
     {},
     {At(2, 2, 5), At(9, 8, 5)},
     [](Pencil& p) {
       p.Only(Row(1), 5, {Cell(1, 2), Cell(1, 5)}).Only(Row(4), 5, {Cell(4, 5), Cell(4, 8)});
       // Column 9 makes four columns for three rows, so no column is certain to be used up.
       p.Only(Row(7), 5, {Cell(7, 2), Cell(7, 8), Cell(7, 9)});
     }},
    {"Jellyfish",
     Technique::Jellyfish,
     [](Pencil& p) {
       // The rows use columns 1 and 3, 3 and 5, 5 and 7, and 1 and 7: four columns for four rows,
       // with two cells in each row.
       p.Only(Row(1), 5, {Cell(1, 1), Cell(1, 3)}).Only(Row(3), 5, {Cell(3, 3), Cell(3, 5)});
       p.Only(Row(5), 5, {Cell(5, 5), Cell(5, 7)}).Only(Row(7), 5, {Cell(7, 1), Cell(7, 7)});
     },
     {},
     {At(2, 1, 5), At(9, 7, 5)},
     [](Pencil& p) {
       p.Only(Row(1), 5, {Cell(1, 1), Cell(1, 3)}).Only(Row(3), 5, {Cell(3, 3), Cell(3, 5)});
       p.Only(Row(5), 5, {Cell(5, 5), Cell(5, 7)}).Only(Row(7), 5, {Cell(7, 1), Cell(7, 7), Cell(7, 9)});
     }},
    {"Skyscraper",
     Technique::Skyscraper,
     [](Pencil& p) {
       // Column 2 can hold only one 5, so r1c5 or r6c6 must be 5. The expected cells see both:
       // r2c6 and r3c6 by box 2 and column 6, r4c5 and r5c5 by box 5 and column 5.
       p.Only(Row(1), 5, {Cell(1, 2), Cell(1, 5)}).Only(Row(6), 5, {Cell(6, 2), Cell(6, 6)});
     },
     {},
     {At(2, 6, 5), At(3, 6, 5), At(4, 5, 5), At(5, 5, 5)},
     [](Pencil& p) {
       // Moving one end from column 2 to column 3 leaves the two rows without a shared column.
       p.Only(Row(1), 5, {Cell(1, 3), Cell(1, 5)}).Only(Row(6), 5, {Cell(6, 2), Cell(6, 6)});
     }},
    {"TwoStringKite",
     Technique::TwoStringKite,
     [](Pencil& p) {
       // r1c2 and r3c1 share box 1 and cannot both be 5, so r1c7 or r7c1 is. r7c7 sees both of
       // those.
       p.Only(Row(1), 5, {Cell(1, 2), Cell(1, 7)}).Only(Column(1), 5, {Cell(3, 1), Cell(7, 1)});
     },
     {},
     {At(7, 7, 5)},
     [](Pencil& p) {
       // r5c1 lies in box 4, so it no longer sees r1c2 and the two strings are not tied together.
       p.Only(Row(1), 5, {Cell(1, 2), Cell(1, 7)}).Only(Column(1), 5, {Cell(5, 1), Cell(7, 1)});
     }},
    {"XYWing",
     Technique::XYWing,
     [](Pencil& p) {
       // If r1c1 is 1, then r1c5 is 3; if it is 2, then r5c1 is 3. Either way r5c5, which sees
       // both, cannot be 3.
       p.Keep(Cell(1, 1), {1, 2}).Keep(Cell(1, 5), {1, 3}).Keep(Cell(5, 1), {2, 3});
     },
     {},
     {At(5, 5, 3)},
     [](Pencil& p) {
       p.Keep(Cell(1, 1), {1, 2}).Keep(Cell(1, 5), {1, 3}).Keep(Cell(5, 1), {2, 4});
     }},
    {"XYZWing",
     Technique::XYZWing,
     [](Pencil& p) {
       // The pivot r1c1 may itself be 3, so a cell loses 3 only if it sees all three cells. That
       // leaves r1c2 and r1c3, in both row 1 and box 1.
       p.Keep(Cell(1, 1), {1, 2, 3}).Keep(Cell(1, 5), {1, 3}).Keep(Cell(2, 2), {2, 3});
     },
     {},
     {At(1, 2, 3), At(1, 3, 3)},
     [](Pencil& p) {
       p.Keep(Cell(1, 1), {1, 2, 3}).Keep(Cell(1, 5), {1, 3}).Keep(Cell(2, 2), {2, 4});
     }},
    {"WWing",
     Technique::WWing,
     [](Pencil& p) {
       // Row 3 places its 1 in c2 or c5. The first makes r1c1 a 2 through box 1, the second makes
       // r5c5 a 2 through column 5, so cells seeing both lose 2.
       p.Keep(Cell(1, 1), {1, 2}).Keep(Cell(5, 5), {1, 2}).Only(Row(3), 1, {Cell(3, 2), Cell(3, 5)});
     },
     {},
     {At(1, 5, 2), At(5, 1, 2)},
     [](Pencil& p) {
       p.Keep(Cell(1, 1), {1, 2})
           .Keep(Cell(5, 5), {1, 2})
           .Only(Row(3), 1, {Cell(3, 2), Cell(3, 5), Cell(3, 8)});
     }},
    {"SimpleColouring",
     Technique::SimpleColouring,
     [](Pencil& p) {
       // The links run r1c1, r1c5, r4c5, r6c6 with alternating colours. The two ends differ in
       // colour, so one of them is 5, and r6c1 sees both.
       p.Only(Row(1), 5, {Cell(1, 1), Cell(1, 5)}).Only(Column(5), 5, {Cell(1, 5), Cell(4, 5)});
       p.Only(Box(5), 5, {Cell(4, 5), Cell(6, 6)});
     },
     {},
     {At(6, 1, 5)},
     [](Pencil& p) {
       p.Only(Row(1), 5, {Cell(1, 1), Cell(1, 5)}).Only(Column(5), 5, {Cell(1, 5), Cell(4, 5)});
       // A third place for 5 in box 5 breaks the last link, and the chain that remains ends in two
       // cells of the same colour.
       p.Only(Box(5), 5, {Cell(4, 5), Cell(5, 4), Cell(6, 6)});
     }},
    {"XChain",
     Technique::XChain,
     [](Pencil& p) {
       // The same board as for SimpleColouring serves here, since each finder is called on its own
       // and the chain fits both techniques.
       p.Only(Row(1), 5, {Cell(1, 1), Cell(1, 5)}).Only(Column(5), 5, {Cell(1, 5), Cell(4, 5)});
       p.Only(Box(5), 5, {Cell(4, 5), Cell(6, 6)});
     },
     {},
     {At(6, 1, 5)},
     [](Pencil& p) {
       p.Only(Row(1), 5, {Cell(1, 1), Cell(1, 5)}).Only(Column(5), 5, {Cell(1, 5), Cell(4, 5)});
       p.Only(Box(5), 5, {Cell(4, 5), Cell(5, 4), Cell(6, 6)});
     }},
    {"XYChain",
     Technique::XYChain,
     [](Pencil& p) {
       // If r1c1 is not 1 it is 2, which makes r1c5 3, r5c5 4 and r5c9 1. So one end is always 1,
       // and r1c9 and r5c1 see both ends.
       p.Keep(Cell(1, 1), {1, 2}).Keep(Cell(1, 5), {2, 3}).Keep(Cell(5, 5), {3, 4}).Keep(Cell(5, 9), {1, 4});
     },
     {},
     {At(1, 9, 1), At(5, 1, 1)},
     [](Pencil& p) {
       p.Keep(Cell(1, 1), {1, 2}).Keep(Cell(1, 5), {2, 3}).Keep(Cell(5, 5), {3, 4}).Keep(Cell(5, 9), {4, 5});
     }},
    {"AlternatingChain",
     Technique::AlternatingChain,
     [](Pencil& p) {
       // If r1c1 is not 1 it is 2, so r1c6 is not 2, r5c6 is 2, and r5c2 must be 1. This chain
       // changes digit as well as cell.
       p.Keep(Cell(1, 1), {1, 2}).Keep(Cell(5, 2), {1, 2}).Only(Column(6), 2, {Cell(1, 6), Cell(5, 6)});
     },
     {},
     {At(5, 1, 1), At(1, 2, 1), At(2, 2, 1), At(3, 2, 1)},
     [](Pencil& p) {
       p.Keep(Cell(1, 1), {1, 2})
           .Keep(Cell(5, 2), {1, 2})
           .Only(Column(6), 2, {Cell(1, 6), Cell(5, 6), Cell(8, 6)});
     }},
};

class TechniqueCase : public testing::TestWithParam<Case> {};

TEST_P(TechniqueCase, FindsItsPatternAndNothingWithoutIt) {
  const Case& c = GetParam();
  Pencil pencil;
  c.pattern(pencil);
  // Calling the finder directly keeps an easier technique that also fits the board from answering
  // first.
  const auto step = FinderOf(c.technique)(pencil.board);
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->technique, c.technique);
  EXPECT_EQ(step->placements, c.placements);
  for (const CellDigit& expected : c.eliminations)
    EXPECT_NE(std::find(step->eliminations.begin(), step->eliminations.end(), expected),
              step->eliminations.end())
        << "r" << RowOf(expected.cell) + 1 << "c" << ColumnOf(expected.cell) + 1 << " "
        << int(expected.digit);
  // A step may list more eliminations than the table names, but each one must still be a candidate
  // on the board.
  for (const CellDigit& elimination : step->eliminations)
    EXPECT_TRUE(pencil.board.Has(elimination.cell, elimination.digit));
  EXPECT_FALSE(step->cells.empty());

  // A new board is needed because the eliminations of the first pattern cannot be taken back.
  Pencil nearMiss;
  c.nearMiss(nearMiss);
  EXPECT_FALSE(FinderOf(c.technique)(nearMiss.board).has_value());
}

INSTANTIATE_TEST_SUITE_P(Ladder, TechniqueCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // names in the table must have no spaces.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace sudoku
