// Remembered window rectangles kept usable: minimum size, the available area, places far off the screen.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "game/WindowFit.h"

namespace sudoku {

// Printed by the failure messages of this file only (static: found by argument lookup, kept to this file).
[[maybe_unused]] static void PrintTo(const Rect& r, std::ostream* out) {
  *out << "{" << r.Left << ", " << r.Top << ", " << r.Width << ", " << r.Height << "}";
}

namespace {

// A 1024 x 768 screen with a 30-pixel panel at its bottom.
constexpr Rect kAvailable{0, 0, 1024, 738};

// A remembered rectangle and the one expected on kAvailable, both as left, top, width and height.
struct FitCase {
  const char* what;
  Rect remembered;
  Rect shown;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const FitCase& fitCase, std::ostream* out) {
  *out << fitCase.what;
}

class FitToScreenTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToScreenTable, GivesAWindowThatShowsWhole) {
  EXPECT_EQ(FitToScreen(GetParam().remembered, kAvailable), GetParam().shown) << GetParam().what;
}

// The size is settled before the place. A 450 x 450 window far to the right and below ends at 1024
// - 450 = 574 and 738 - 450 = 288. Sizes that are too small grow to 200 x 150, so the smallest
// integer as a height gives 150 and a top of 738 - 150 = 588.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, FitToScreenTable,
    ::testing::Values(FitCase{"usable stays as it is", {100, 70, 450, 450}, {100, 70, 450, 450}},
                      FitCase{"negative width", {100, 70, -5, 450}, {100, 70, 200, 450}},
                      FitCase{"zero size", {100, 70, 0, 0}, {100, 70, 200, 150}},
                      FitCase{"huge size", {100, 70, 100000, 100000}, {0, 0, 1024, 738}},
                      FitCase{"far left and above", {-100000, -100000, 450, 450}, {0, 0, 450, 450}},
                      FitCase{"far right and below", {100000, 100000, 450, 450}, {574, 288, 450, 450}},
                      FitCase{"partly off the right edge", {900, 70, 450, 450}, {574, 70, 450, 450}},
                      FitCase{"extreme integers", {INT_MIN, INT_MAX, INT_MAX, INT_MIN}, {0, 588, 1024, 150}},
                      FitCase{"exactly the area", {0, 0, 1024, 738}, {0, 0, 1024, 738}}));

struct LengthCase {
  const char* what;
  int stored;
  int kept;
};

class RememberedLengthTable : public ::testing::TestWithParam<LengthCase> {};

// Designed 450, playable from 428.
TEST_P(RememberedLengthTable, KeepsOnlyAPlayableLength) {
  // A length below the minimum returns to the designed one instead of being raised to the minimum:
  // 427 gives 450, while 428 stays. There is no upper limit at 450, so 600 is kept.
  EXPECT_EQ(RememberedLength(GetParam().stored, 450, 428), GetParam().kept) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(MainWindowWidth, RememberedLengthTable,
                         ::testing::Values(LengthCase{"negative", -5, 450}, LengthCase{"zero", 0, 450},
                                           LengthCase{"below the playable minimum", 427, 450},
                                           LengthCase{"the playable minimum", 428, 428},
                                           LengthCase{"larger than designed", 600, 600},
                                           LengthCase{"smallest integer", INT_MIN, 450}));

TEST(FitToScreen, KeepsAPlaceOnAScreenRightOfThePrimary) {
  // This area starts at x = 1024, so a left edge of 1100 is kept and one of 100 moves to 1024, not
  // to 0.
  const Rect second{1024, 0, 1280, 1024};
  EXPECT_EQ(FitToScreen({1100, 50, 500, 500}, second), (Rect{1100, 50, 500, 500}));
  EXPECT_EQ(FitToScreen({100, 50, 500, 500}, second), (Rect{1024, 50, 500, 500}));
}

TEST(FitToScreen, AreaSmallerThanTheMinimumGivesTheWholeArea) {
  // The area wins over the 200 x 150 minimum, so the window never sticks out.
  EXPECT_EQ(FitToScreen({10, 10, 0, 0}, {0, 0, 150, 100}), (Rect{0, 0, 150, 100}));
  // Even an empty area gives a window of one pixel, not of zero size.
  EXPECT_EQ(FitToScreen({10, 10, 50, 50}, {0, 0, 0, 0}), (Rect{0, 0, 1, 1}));
}

TEST(FitToScreen, TakesTheMinimumTheCallerGives) {
  // The last two arguments replace the default minimum width and height, so 100 x 100 grows to 379
  // x 302.
  EXPECT_EQ(FitToScreen({0, 0, 100, 100}, kAvailable, 379, 302), (Rect{0, 0, 379, 302}));
}

}  // namespace
}  // namespace sudoku
