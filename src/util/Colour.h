// Colours as the settings file stores them (0x00BBGGRR), and the hue and brightness arithmetic of skins.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sudoku {

struct Rgb {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  bool operator==(const Rgb&) const = default;
};

// A stored colour value: 0x00BBGGRR, red in the low byte, 0 is black.
inline constexpr int kBlackColourValue = 0;
inline constexpr int kMaxColourValue = 0xFFFFFF;

// A stored value that is not of the form 0x00BBGGRR (negative, or above 0xFFFFFF) is black.
Rgb ColourFromValue(int value);
int ValueFromColour(Rgb colour);

// "#RRGGBB" (either letter case, blanks around it allowed); nothing for any other text.
std::optional<Rgb> ParseHexColour(std::string_view text);

// Turns the hue of `colour` by `degrees` (any integer; 360 is a full turn). A grey has no hue and stays.
Rgb ShiftHue(Rgb colour, int degrees);
// Moves the lightness of `colour` towards white: 0 changes nothing, 100 goes half of the way.
// Values outside 0..100 count as the nearest end.
Rgb Brighten(Rgb colour, int percent);
// A skin colour as the hue and brightness sliders show it.
Rgb AdjustSkinColour(Rgb colour, int hueOffset, int brightness);

// WCAG contrast ratio of two colours, 1 (same) to 21 (black on white).
double ContrastRatio(Rgb first, Rgb second);
// `preferred` when it reads well on `background` (ratio at least 4.5), otherwise black or white,
// whichever reads better.
Rgb ReadableOn(Rgb background, Rgb preferred);

}  // namespace sudoku
