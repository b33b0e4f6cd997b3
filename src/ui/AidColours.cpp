// The play aids' colours.
#include "AidColours.h"

#include <algorithm>

#include "util/Colour.h"

namespace sudoku {
namespace {

// Mixes a cell's face with the look's highlight colour as strongly as the text on it allows. The
// three face functions differ in the starting face and the upper limit, and ReadableTint does the
// search for them against the floor from AidTextContrast. ConflictLine mixes nothing and takes its
// colour from ReadableOn.
constexpr double kReadable = 4.5;
constexpr double kTintStep = 0.05;

Rgb ToRgb(const QColor& colour) {
  return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
          static_cast<std::uint8_t>(colour.blue())};
}

QColor Mix(const QColor& from, const QColor& to, double amount) {
  // Adding 0.5 before the cut rounds to the nearest value: from 200 to 100 at 0.25 is 175.5, cut
  // to 175.
  const auto channel = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount + 0.5); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

}  // namespace

double AidTextContrast(const QColor& face, const QColor& text) {
  return std::min(kReadable, ContrastRatio(ToRgb(face), ToRgb(text)));
}

QColor ReadableTint(const QColor& face, const QColor& tint, const QColor& text, double most) {
  const double least = AidTextContrast(face, text);
  // The strongest tint is tried first: from 0.25 down to 0.20, 0.15 and so on.
  for (double amount = most; amount > 0; amount -= kTintStep) {
    const QColor tinted = Mix(face, tint, amount);
    if (ContrastRatio(ToRgb(tinted), ToRgb(text)) >= least) return tinted;
  }
  // The plain face meets the floor, as `least` is never above its own contrast.
  return face;
}

QColor UnitFace(const CellLook& look, bool pressed) {
  return ReadableTint(pressed ? look.Pressed : look.Face, look.Highlight, look.TextColour(pressed), 0.25);
}

QColor SameDigitFace(const CellLook& look, bool pressed) {
  return ReadableTint(pressed ? look.Pressed : look.Face, look.Highlight, look.TextColour(pressed), 0.55);
}

QColor SameMarkFace(const CellLook& look, const QColor& under) {
  return ReadableTint(under, look.Highlight, look.TextColour(false), 0.55);
}

QColor ConflictLine(const CellLook& look, const QColor& under) {
  const Rgb line = ReadableOn(ToRgb(under), ToRgb(look.Highlight));
  return QColor(line.Red, line.Green, line.Blue);
}

}  // namespace sudoku
