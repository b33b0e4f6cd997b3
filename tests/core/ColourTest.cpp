// Stored colour values, "#RRGGBB" texts, hue and brightness, and readable text colours.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "util/Colour.h"

namespace sudoku {
namespace {

// A stored value holds blue, green, red from its high byte to its low one, the reverse of the hex
// text order: red 0x12, green 0x34, blue 0x56 become 0x563412. Values that are negative or above
// 0xFFFFFF give a default Rgb instead of having their extra bits cut off.
TEST(ColourTest, StoredValuesKeepRedInTheLowByteAndRefuseOtherForms) {
  EXPECT_EQ(ColourFromValue(0x0000FF), (Rgb{0xFF, 0, 0}));
  EXPECT_EQ(ColourFromValue(0x00FF00), (Rgb{0, 0xFF, 0}));
  EXPECT_EQ(ColourFromValue(0xFF0000), (Rgb{0, 0, 0xFF}));
  EXPECT_EQ(ValueFromColour({0x12, 0x34, 0x56}), 0x563412);
  for (const int notAColour : {-1, -16777216, 0x1000000, 0x7FFFFFFF})
    EXPECT_EQ(ColourFromValue(notAColour), Rgb{}) << notAColour;
}

// Blanks around the text are accepted, blanks inside it are not. "# 1A2B3" has the seven
// characters of a good text, so checking the length and the hash alone would let it through.
TEST(ColourTest, HexTextsParseOnlyAsHashAndSixDigits) {
  EXPECT_EQ(ParseHexColour("#1a2B3c"), (Rgb{0x1A, 0x2B, 0x3C}));
  EXPECT_EQ(ParseHexColour("  #FFFFFF\t"), (Rgb{255, 255, 255}));
  for (const char* bad : {"", "#", "1A2B3C", "#1A2B3", "#1A2B3C4", "#GG0000", "# 1A2B3", "red"})
    EXPECT_FALSE(ParseHexColour(bad).has_value()) << bad;
}

struct HueCase {
  Rgb Colour;
  int Degrees;
  Rgb Expected;
};

// Each HueCase in the list below becomes a test of its own, so one wrong colour doesn't hide the
// results of the others.
class HueShiftTest : public ::testing::TestWithParam<HueCase> {};

TEST_P(HueShiftTest, TurnsTheHue) {
  EXPECT_EQ(ShiftHue(GetParam().Colour, GetParam().Degrees), GetParam().Expected);
}

// Degrees count modulo a full turn: 480 acts as 120, and -120 as 240. Colours with three equal
// channels have no hue, so every angle must leave them unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, HueShiftTest,
                         ::testing::Values(HueCase{{255, 0, 0}, 120, {0, 255, 0}},  // red to green
                                           HueCase{{255, 0, 0}, 240, {0, 0, 255}},
                                           HueCase{{255, 0, 0}, 360, {255, 0, 0}},  // a full turn
                                           HueCase{{255, 0, 0}, 480, {0, 255, 0}},  // wraps past 360
                                           HueCase{{255, 0, 0}, -120, {0, 0, 255}},
                                           HueCase{{210, 180, 140}, 0, {210, 180, 140}},
                                           HueCase{{128, 128, 128}, 90, {128, 128, 128}},  // grey stays
                                           HueCase{{0, 0, 0}, 200, {0, 0, 0}},
                                           HueCase{{255, 255, 255}, 45, {255, 255, 255}}));

TEST(ColourTest, NoChangeAtZeroAndAFullTurnForAnyColour) {
  // The fixed seed makes each run check the same 5000 colours, so a failure can be repeated.
  std::mt19937 random(7);
  for (int n = 0; n < 5000; ++n) {
    // Each cast keeps the low byte of a draw. Braces evaluate their items from left to right, so
    // the draws reach the channels in a fixed order.
    const Rgb colour{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                     static_cast<std::uint8_t>(random())};
    EXPECT_EQ(AdjustSkinColour(colour, 0, 0), colour);
    EXPECT_EQ(AdjustSkinColour(colour, 360, 0), colour);
    // Turning there and back again loses at most a rounding step per channel.
    const Rgb back = ShiftHue(ShiftHue(colour, 100), 260);
    // 100 and 260 degrees add up to a full turn, but the colour between them is rounded to whole
    // channel values, hence the margin of 2.
    EXPECT_NEAR(back.Red, colour.Red, 2);
    EXPECT_NEAR(back.Green, colour.Green, 2);
    EXPECT_NEAR(back.Blue, colour.Blue, 2);
  }
}

TEST(ColourTest, BrightnessMovesTowardsWhiteUpToHalfWay) {
  // Full brightness covers half the distance to white: 255 / 2 = 127.5, rounded up to 128.
  EXPECT_EQ(Brighten({0, 0, 0}, 100), (Rgb{128, 128, 128}));
  EXPECT_EQ(Brighten({0, 0, 0}, 250), (Rgb{128, 128, 128}));  // clamped to 100
  EXPECT_EQ(Brighten({0, 0, 0}, -5), (Rgb{0, 0, 0}));
  EXPECT_EQ(Brighten({255, 255, 255}, 60), (Rgb{255, 255, 255}));
  const Rgb tan{210, 180, 140};
  const Rgb lighter = Brighten(tan, 50);
  // The sum is compared because the test asks only for a lighter colour overall, not for exact
  // channel values.
  EXPECT_GT(lighter.Red + lighter.Green + lighter.Blue, tan.Red + tan.Green + tan.Blue);
  // Grey stays grey as it lightens.
  const Rgb grey = Brighten({100, 100, 100}, 40);
  EXPECT_EQ(grey.Red, grey.Green);
  EXPECT_EQ(grey.Green, grey.Blue);
}

// The first argument is the background and the second the wanted text colour. Navy on white is
// kept; light grey on a lighter grey turns black, and dark blue on a dark ground turns white. The
// highest ratio, white against black, is (1 + 0.05) / (0 + 0.05) = 21.
TEST(ColourTest, ReadableKeepsAGoodTextColourAndReplacesAPoorOne) {
  EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
  EXPECT_EQ(ReadableOn({255, 255, 255}, {0, 0, 128}), (Rgb{0, 0, 128}));
  EXPECT_EQ(ReadableOn({240, 240, 240}, {200, 200, 200}), (Rgb{0, 0, 0}));
  EXPECT_EQ(ReadableOn({20, 30, 60}, {40, 40, 80}), (Rgb{255, 255, 255}));
}

// The contrast of every grey and of every shade of each channel against black follows the relative
// luminance formula, channel value by channel value.
TEST(ColourTest, ContrastFollowsTheLuminanceFormulaForEveryChannelValue) {
  // Turns a channel value into its linear share of light. The straight part reaches up to 10 (10 /
  // 255 = 0.0392); from 11 on the power curve applies, so the loop below crosses the switch
  // between them.
  const auto share = [](int value) {
    const double unit = value / 255.0;
    return unit <= 0.03928 ? unit / 12.92 : std::pow((unit + 0.055) / 1.055, 2.4);
  };
  const Rgb black{0, 0, 0};
  // The counter is an int because a byte would wrap from 255 to 0 and the loop would not end.
  for (int value = 0; value <= 255; ++value) {
    const auto v = static_cast<std::uint8_t>(value);
    const double grey = 0.2126 * share(value) + 0.7152 * share(value) + 0.0722 * share(value);
    // Black has luminance 0, so the lower part of each expected ratio is just 0.05.
    EXPECT_NEAR(ContrastRatio({v, v, v}, black), (grey + 0.05) / 0.05, 1e-12) << value;
    EXPECT_NEAR(ContrastRatio({v, 0, 0}, black), (0.2126 * share(value) + 0.05) / 0.05, 1e-12) << value;
    EXPECT_NEAR(ContrastRatio({0, v, 0}, black), (0.7152 * share(value) + 0.05) / 0.05, 1e-12) << value;
    EXPECT_NEAR(ContrastRatio({0, 0, v}, black), (0.0722 * share(value) + 0.05) / 0.05, 1e-12) << value;
  }
}

}  // namespace
}  // namespace sudoku
