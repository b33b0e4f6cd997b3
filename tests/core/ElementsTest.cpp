// The puzzle generator: random picks, the fill under the Sudoku rules and the mask of shown cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/ElementsU.h"

namespace sudoku {
namespace {

using GridArray = decltype(TElements::Grid);

// Draws many times and counts how often each result came up.
template <typename DrawFn>
std::map<int, int> CountDraws(int draws, DrawFn draw) {
  // The map gains a key only when a result comes up, so its size is the number of distinct
  // results; callers rely on that to notice a missing or a surplus one.
  std::map<int, int> counts;
  for (int i = 0; i < draws; ++i)
    ++counts[draw()];
  return counts;
}

// The fill rule in its plainest form, through the public pick only: a fresh generator with the same seed
// must end in exactly the state Generate leaves.
struct PlainFill {
  TElements elements;
  // The index of the attempt that filled the grid, which equals the number of failed attempts
  // before it. It is also 0 when no attempt succeeded, so read it together with complete.
  int result = 0;
  bool complete = false;

  // The generator is seeded once, before the first attempt. Later attempts go on with the same
  // random sequence; starting it again would repeat the same failure each time.
  PlainFill(std::uint32_t seed, int maxAttempts) : elements(seed) {
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
      if (FillOnce()) {
        result = attempt;
        complete = true;
        return;
      }
    }
  }

  bool FillOnce() {
    auto& e = elements;
    // An attempt starts from full sets and an empty grid. After a failure this wipes the digits of
    // the longer or shorter attempt before it.
    e.Reset();
    // Cells are filled along each row, top to bottom. The order matters: the same seed gives the
    // same grid as Generate only if both ask for digits in the same sequence.
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        // BlockFree takes the column's block first and the row's second: column 4, row 2 uses
        // BlockFree[2][1]. It is held by reference so that the update after the pick reaches the
        // table.
        DigitSet& block = e.BlockFree[TElements::BlockOf(c)][TElements::BlockOf(r)];
        // Only digits still free in the row, the column and the block at once may be drawn.
        const int d = e.RandomDigit(static_cast<DigitSet>(e.RowFree[r] & e.ColFree[c] & block));
        // No digit fits, so the attempt ends here with its earlier cells left in place. The test
        // of failed fills compares exactly this partial state.
        if (d == 0) return false;
        e.Grid[c][r] = static_cast<std::uint8_t>(d);
        // The digit leaves all three sets together; if one were skipped, a later cell of that row,
        // column or block could draw it again.
        e.RowFree[r] = WithoutDigit(e.RowFree[r], d);
        e.ColFree[c] = WithoutDigit(e.ColFree[c], d);
        block = WithoutDigit(block, d);
      }
    }
    return true;
  }
};

// Shown is not compared, since PlainFill makes no mask and Generate leaves the mask alone.
void ExpectSameState(const TElements& actual, const TElements& expected) {
  EXPECT_EQ(actual.Grid, expected.Grid);
  EXPECT_EQ(actual.RowFree, expected.RowFree);
  EXPECT_EQ(actual.ColFree, expected.ColFree);
  EXPECT_EQ(actual.BlockFree, expected.BlockFree);
}

int FilledCells(const GridArray& grid) {
  int filled = 0;
  // Cells are numbered from 1 in both directions, so index 0 of either is not counted.
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r)
      filled += grid[c][r] != 0;
  }
  return filled;
}

TEST(ElementsBlockOf, GroupsRowsAndColumnsByThree) {
  // The leading 0 only fills index 0, so that expected[n] belongs to row or column n.
  const int expected[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
  for (int n = 1; n <= 9; ++n)
    EXPECT_EQ(TElements::BlockOf(n), expected[n]) << "n = " << n;
}

TEST(ElementsConstruction, StartsFromAResetGridWithNothingShown) {
  TElements elements(1);
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(elements.RowFree[n], kAllDigits);
    EXPECT_EQ(elements.ColFree[n], kAllDigits);
    // Runs through the nine blocks with a single counter: n = 6 gives [2][3], n = 7 gives [3][1].
    EXPECT_EQ(elements.BlockFree[(n - 1) / 3 + 1][(n - 1) % 3 + 1], kAllDigits);
  }
  EXPECT_EQ(FilledCells(elements.Grid), 0);
  EXPECT_TRUE(std::all_of(elements.Shown.begin(), elements.Shown.end(), [](int s) { return s == 0; }));
  EXPECT_FALSE(elements.GridComplete());
}

TEST(ElementsRandomDigit, EmptySetGivesZeroAndASingleDigitGivesThatDigit) {
  TElements elements(7);
  EXPECT_EQ(elements.RandomDigit(kNoDigits), 0);
  EXPECT_EQ(elements.RandomDigit(1), 0) << "bit 0 is not a digit";
  for (int digit = 1; digit <= 9; ++digit)
    EXPECT_EQ(elements.RandomDigit(DigitBit(digit)), digit);
}

TEST(ElementsRandomDigit, EveryDigitSetYieldsOnlyItsMembersAndEachOfThem) {
  TElements elements(11);
  // Steps of 2 leave bit 0 clear, so every combination of the digits 1 to 9 is tried, the empty
  // one included.
  for (int set = 0; set <= kAllDigits; set += 2) {
    // Sixty draws make it unlikely that one of nine digits stays away, under one chance in a
    // hundred for the full set, and the fixed seed keeps the outcome the same on each run.
    const auto counts = CountDraws(60, [&] { return elements.RandomDigit(static_cast<DigitSet>(set)); });
    for (const auto& [digit, count] : counts) {
      EXPECT_TRUE(set == 0 ? digit == 0 : HasDigit(static_cast<DigitSet>(set), digit))
          << "set " << set << " gave " << digit;
    }
    int members = 0;
    for (int digit = 1; digit <= 9; ++digit)
      members += HasDigit(static_cast<DigitSet>(set), digit);
    // The empty set still yields one distinct result, the 0, hence at least 1.
    EXPECT_EQ(static_cast<int>(counts.size()), std::max(members, 1)) << "set " << set;
  }
}

TEST(ElementsRandomDigit, DrawsMembersEquallyOften) {
  struct Case {
    DigitSet set;
    std::vector<int> members;
  };
  const Case cases[] = {
      {static_cast<DigitSet>(DigitBit(2) | DigitBit(7)), {2, 7}},
      {static_cast<DigitSet>(DigitBit(1) | DigitBit(5) | DigitBit(9)), {1, 5, 9}},
      {kAllDigits, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  TElements elements(2024);
  for (const auto& test : cases) {
    const int draws = 20000;
    const auto counts = CountDraws(draws, [&] { return elements.RandomDigit(test.set); });
    const int expected = draws / static_cast<int>(test.members.size());
    // Stops before the lookups below, because at() throws for a digit that was not drawn.
    ASSERT_EQ(counts.size(), test.members.size());
    for (int digit : test.members) {
      // The margin is a twentieth: for all nine digits 20000 / 9 = 2222 draws are expected, give
      // or take 111.
      EXPECT_NEAR(counts.at(digit), expected, expected / 20) << "set " << test.set << ", digit " << digit;
    }
  }
}

TEST(ElementsRandomCell, EmptySetGivesZeroAndASingleCellGivesThatCell) {
  TElements elements(3);
  // An empty set gives 0, which is also the number of the first cell, so a caller must know that
  // the set has members before trusting the result.
  EXPECT_EQ(elements.RandomCell(std::bitset<81>()), 0);
  // Cells 63 and 64 lie on either side of the 64-bit boundary, where a pick that works word by
  // word changes words.
  for (int cell : {0, 1, 40, 63, 64, 80}) {
    std::bitset<81> single;
    single.set(cell);
    EXPECT_EQ(elements.RandomCell(single), cell);
  }
}

TEST(ElementsRandomCell, DrawsMembersEquallyOften) {
  TElements elements(99);
  std::bitset<81> pair;
  pair.set(2).set(77);
  const auto pairCounts = CountDraws(20000, [&] { return elements.RandomCell(pair); });
  ASSERT_EQ(pairCounts.size(), 2u);
  EXPECT_NEAR(pairCounts.at(2), 10000, 500);
  EXPECT_NEAR(pairCounts.at(77), 10000, 500);

  std::bitset<81> all;
  all.set();
  const auto allCounts = CountDraws(81 * 400, [&] { return elements.RandomCell(all); });
  ASSERT_EQ(allCounts.size(), 81u);
  // About 400 draws fall on each cell with a usual spread near 20, so a margin of 100 leaves room
  // for chance while still showing a neglected cell.
  for (const auto& [cell, count] : allCounts)
    EXPECT_NEAR(count, 400, 100) << "cell " << cell;
}

TEST(ElementsGenerate, FillsAValidGridForManySeeds) {
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    TElements elements(seed);
    const int failed = elements.Generate();
    // Stops at an incomplete grid, because the checks below hold only for a full one.
    ASSERT_TRUE(elements.GridComplete()) << "seed " << seed;
    EXPECT_GE(failed, 0);
    for (int n = 1; n <= 9; ++n) {
      EXPECT_EQ(elements.RowFree[n], kNoDigits) << "seed " << seed << ", row " << n;
      EXPECT_EQ(elements.ColFree[n], kNoDigits) << "seed " << seed << ", column " << n;
      EXPECT_EQ(elements.BlockFree[(n - 1) / 3 + 1][(n - 1) % 3 + 1], kNoDigits) << "seed " << seed;
    }
    // Each row, column and block must hold every digit 1..9: the union of its digits is the full set.
    std::array<DigitSet, 10> rows{}, columns{};
    std::array<DigitSet, 10> blocks{};
    for (int c = 1; c <= 9; ++c) {
      for (int r = 1; r <= 9; ++r) {
        const int d = elements.Grid[c][r];
        // The digit is checked before it is used to build a set, where a value outside 1 to 9
        // would mean nothing.
        ASSERT_TRUE(d >= 1 && d <= 9) << "seed " << seed;
        rows[r] = WithDigit(rows[r], d);
        columns[c] = WithDigit(columns[c], d);
        // Numbers the blocks 1 to 9 along the rows: row 5, column 8 gives (2 - 1) * 3 + 3 = 6.
        const int block = (TElements::BlockOf(r) - 1) * 3 + TElements::BlockOf(c);
        blocks[block] = WithDigit(blocks[block], d);
      }
    }
    for (int n = 1; n <= 9; ++n) {
      EXPECT_EQ(rows[n], kAllDigits) << "seed " << seed << ", row " << n;
      EXPECT_EQ(columns[n], kAllDigits) << "seed " << seed << ", column " << n;
      EXPECT_EQ(blocks[n], kAllDigits) << "seed " << seed << ", block " << n;
    }
  }
}

TEST(ElementsGenerate, FollowsThePlainFillRuleExactly) {
  for (std::uint32_t seed : {1u, 5u, 42u, 31337u}) {
    TElements elements(seed);
    const int result = elements.Generate();
    const PlainFill plain(seed, TElements::kMaxAttempts);
    ASSERT_TRUE(plain.complete);
    // A result above 0 shows that these seeds go through failed attempts, so the comparison covers
    // starting over as well as filling.
    EXPECT_GT(result, 0) << "seed " << seed;
    EXPECT_EQ(result, plain.result) << "seed " << seed;
    ExpectSameState(elements, plain.elements);
  }
}

TEST(ElementsGenerate, ReturnsZeroWhenTheFirstAttemptSucceeds) {
  // A seed whose very first attempt fills the grid, found with the plain rule and checked here.
  constexpr std::uint32_t kLuckySeed = 153;
  const PlainFill plain(kLuckySeed, 1);
  ASSERT_TRUE(plain.complete) << "the seed no longer fills at its first attempt";

  TElements elements(kLuckySeed);
  EXPECT_EQ(elements.Generate(), 0);
  // Generate also returns 0 when every attempt fails; GridComplete is what tells the two apart.
  EXPECT_TRUE(elements.GridComplete());
  ExpectSameState(elements, plain.elements);
}

// When every attempt fails the grid holds the last attempt up to its stop and 0 after it, even where an
// earlier, longer attempt had placed digits.
TEST(ElementsGenerate, LeavesThePartialLastAttemptWhenEveryAttemptFails) {
  for (int maxAttempts : {1, 2, 5, 40}) {
    for (std::uint32_t seed = 1; seed < 30; ++seed) {
      const PlainFill plain(seed, maxAttempts);
      // Some seeds fill the grid within the larger limits; they don't belong to this test.
      if (plain.complete) continue;
      TElements elements(seed, maxAttempts);
      EXPECT_EQ(elements.Generate(), 0);
      EXPECT_FALSE(elements.GridComplete());
      ExpectSameState(elements, plain.elements);
      EXPECT_LT(FilledCells(elements.Grid), 81);
    }
  }
}

TEST(ElementsGenerate, StartsEachCallAfresh) {
  TElements elements(8);
  ASSERT_GE(elements.Generate(), 0);
  const GridArray first = elements.Grid;
  elements.Generate();
  EXPECT_TRUE(elements.GridComplete());
  // The second call continues the random sequence instead of restarting it from the seed, so it
  // arrives at another grid.
  EXPECT_NE(elements.Grid, first);
  elements.Reset();
  EXPECT_FALSE(elements.GridComplete());
  EXPECT_EQ(FilledCells(elements.Grid), 0);
}

TEST(ElementsMakeMask, ShowsExactlyTheCellsNotHidden) {
  TElements elements(5);
  // 0 and 80 are the ends of the accepted range; at least one cell stays shown.
  for (int hidden : {0, 80, 54, 18}) {
    elements.MakeMask(hidden);
    EXPECT_EQ(std::count(elements.Shown.begin(), elements.Shown.end(), 1), 81 - hidden) << hidden;
    EXPECT_EQ(std::count(elements.Shown.begin(), elements.Shown.end(), 0), hidden) << hidden;
  }
}

TEST(ElementsMakeMask, RejectsCountsOutsideTheBoardAndLeavesEveryCellHidden) {
  TElements elements(5);
  for (int hidden : {81, 255, -1}) {
    // A valid mask with 63 shown cells comes first, so the all-hidden result below must come from
    // the refused call and not from an earlier state.
    elements.MakeMask(18);
    EXPECT_THROW(elements.MakeMask(hidden), std::out_of_range) << hidden;
    EXPECT_TRUE(std::all_of(elements.Shown.begin(), elements.Shown.end(), [](int s) { return s == 0; }));
  }
}

TEST(ElementsMakeMask, ChoosesEveryCellAlike) {
  TElements elements(77);
  std::array<int, 81> shownCount{};
  const int masks = 4000;
  for (int i = 0; i < masks; ++i) {
    elements.MakeMask(54);
    for (int k = 0; k < 81; ++k)
      shownCount[k] += elements.Shown[k];
  }
  // Each mask shows 81 - 54 = 27 cells, so a cell should be shown 4000 * 27 / 81 = 1333 times,
  // within 133.
  const int expected = masks * 27 / 81;
  for (int k = 0; k < 81; ++k)
    EXPECT_NEAR(shownCount[k], expected, expected / 10) << "cell " << k;
}

// Grid and mask can be made in either order, and one can be renewed while the other is kept.
TEST(ElementsMakeMask, AndGenerateLeaveEachOthersDataAlone) {
  TElements elements(12);
  elements.Generate();
  const GridArray grid = elements.Grid;
  elements.MakeMask(30);
  EXPECT_EQ(elements.Grid, grid);

  const auto shown = elements.Shown;
  elements.Generate();
  EXPECT_EQ(elements.Shown, shown);
}

}  // namespace
}  // namespace sudoku
