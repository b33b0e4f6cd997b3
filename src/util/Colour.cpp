// Stored colour values, "#RRGGBB" texts, and hue, brightness and contrast arithmetic in HSL.
#include "util/Colour.h"

#include <algorithm>
#include <cmath>

namespace sudoku {
namespace {

// Converts colours between packed integers, hex texts and RGB bytes, and shifts hue or lightness
// by a round trip through HSL. A shift that comes to nothing returns its input before that trip,
// so rounding cannot alter the colour. Contrast is worked out apart from HSL, from the luminance
// of the RGB channels.
struct Hsl {
  double Hue = 0;         // degrees 0..360; meaningless for a grey
  double Saturation = 0;  // 0..1
  double Lightness = 0;   // 0..1
};

Hsl ToHsl(Rgb colour) {
  const double r = colour.Red / 255.0;
  const double g = colour.Green / 255.0;
  const double b = colour.Blue / 255.0;
  const double high = std::max({r, g, b});
  const double low = std::min({r, g, b});
  Hsl hsl;
  hsl.Lightness = (high + low) / 2;
  const double chroma = high - low;
  // Leaving here for greys keeps both divisions below from a zero divisor: with some chroma, the
  // lightness lies strictly between 0 and 1.
  if (chroma == 0) return hsl;
  hsl.Saturation = chroma / (1 - std::abs(2 * hsl.Lightness - 1));
  double sector = 0;
  if (high == r)
    sector = std::fmod((g - b) / chroma + 6, 6);
  else if (high == g)
    sector = (b - r) / chroma + 2;
  else
    sector = (r - g) / chroma + 4;
  hsl.Hue = sector * 60;
  return hsl;
}

std::uint8_t ToByte(double unit) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

Rgb FromHsl(const Hsl& hsl) {
  const double chroma = (1 - std::abs(2 * hsl.Lightness - 1)) * hsl.Saturation;
  const double sector = hsl.Hue / 60;
  // The middle channel rises and falls between the sector borders: at hue 30 the sector is 0.5 and
  // it gets half the chroma.
  const double second = chroma * (1 - std::abs(std::fmod(sector, 2) - 1));
  double r = 0, g = 0, b = 0;
  // The remainder takes a hue of exactly 360 back to case 0.
  switch (static_cast<int>(sector) % 6) {
    case 0:
      r = chroma, g = second;
      break;
    case 1:
      r = second, g = chroma;
      break;
    case 2:
      g = chroma, b = second;
      break;
    case 3:
      g = second, b = chroma;
      break;
    case 4:
      r = second, b = chroma;
      break;
    default:
      r = chroma, b = second;
      break;
  }
  const double base = hsl.Lightness - chroma / 2;
  return {ToByte(r + base), ToByte(g + base), ToByte(b + base)};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

double Luminance(Rgb colour) {
  const auto channel = [](std::uint8_t value) {
    const double unit = value / 255.0;
    return unit <= 0.03928 ? unit / 12.92 : std::pow((unit + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.Red) + 0.7152 * channel(colour.Green) + 0.0722 * channel(colour.Blue);
}

}  // namespace

Rgb ColourFromValue(int value) {
  if (value < 0 || value > kMaxColourValue) return {};
  // Red sits in the lowest byte, the reverse of the "#RRGGBB" order: 255 is pure red.
  return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
          static_cast<std::uint8_t>((value >> 16) & 0xFF)};
}

int ValueFromColour(Rgb colour) {
  return colour.Red | (colour.Green << 8) | (colour.Blue << 16);
}

std::optional<Rgb> ParseHexColour(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  if (text.size() != 7 || text.front() != '#') return std::nullopt;
  int channels[3] = {};
  for (int n = 0; n < 3; ++n) {
    const int high = HexDigit(text[1 + 2 * n]);
    const int low = HexDigit(text[2 + 2 * n]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[n] = high * 16 + low;
  }
  return Rgb{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
             static_cast<std::uint8_t>(channels[2])};
}

Rgb ShiftHue(Rgb colour, int degrees) {
  // The remainder of a negative number is negative in C++, hence the second turn: -30 becomes 330.
  const int turn = ((degrees % 360) + 360) % 360;
  if (turn == 0) return colour;
  Hsl hsl = ToHsl(colour);
  if (hsl.Saturation == 0) return colour;
  hsl.Hue = std::fmod(hsl.Hue + turn, 360.0);
  return FromHsl(hsl);
}

Rgb Brighten(Rgb colour, int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent == 0) return colour;
  Hsl hsl = ToHsl(colour);
  // Dividing by 200 makes 100 percent go only half the way to white: a lightness of 0.4 ends at
  // 0.7.
  hsl.Lightness += (1 - hsl.Lightness) * percent / 200.0;
  return FromHsl(hsl);
}

Rgb AdjustSkinColour(Rgb colour, int hueOffset, int brightness) {
  return Brighten(ShiftHue(colour, hueOffset), brightness);
}

double ContrastRatio(Rgb first, Rgb second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  // The lighter colour goes on top, so argument order does not matter; the ratio runs from 1 to 21
  // for black with white.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb ReadableOn(Rgb background, Rgb preferred) {
  constexpr double kReadableRatio = 4.5;
  if (ContrastRatio(background, preferred) >= kReadableRatio) return preferred;
  const Rgb black{0, 0, 0};
  const Rgb white{255, 255, 255};
  // The better of the two always reaches at least about 4.58, so the fallback meets the limit on
  // any background; a tie goes to black.
  return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

}  // namespace sudoku
