// The windows' fonts in one place, and the classic font names mapped onto installed fonts with the same
// metrics.
#pragma once

#include <QFont>

namespace sudoku {

// A font of `family` sized in pixels, as the windows' designed fonts are.
QFont PixelFont(const char* family, int pixels, bool bold = false);
// The small window font of every window: "MS Sans Serif", 11 pixels.
QFont DialogFont();

// Call once, after the application object exists and before any window is made:
// "MS Sans Serif" and "Tahoma" -> sans fonts, "Courier" and "Courier New" -> Liberation Mono,
// "Times New Roman" -> Liberation Serif.
void InstallFontSubstitutions();

}  // namespace sudoku
