// The windows' fonts in one place, and the classic font names mapped onto installed fonts with the same
// metrics.
#pragma once

#include <QFont>
#include <QString>

namespace sudoku {

// The family to put in a font that the windows ask for by a classic name ("MS Sans Serif", "Tahoma",
// "Times New Roman", "Courier", "Courier New"): the name itself where a font of that name is installed,
// otherwise the installed family that stands in for it. Any other name comes back unchanged.
QString InstalledFamily(const QString& family);
// A font of `family` (through InstalledFamily) sized in pixels, as the windows' designed fonts are.
QFont PixelFont(const char* family, int pixels, bool bold = false);
// The small window font of every window: "MS Sans Serif", 11 pixels.
QFont DialogFont();

// Call once, after the application object exists and before any window is made: the same stand-ins as
// substitutions, for any font that still names a classic family.
void InstallFontSubstitutions();

}  // namespace sudoku
