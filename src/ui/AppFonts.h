// Maps the window fonts' classic names onto installed fonts with the same metrics.
#pragma once

namespace sudoku {

// Call once, after the application object exists and before any window is made:
// "MS Sans Serif" and "Tahoma" -> sans fonts, "Courier" and "Courier New" -> Liberation Mono,
// "Times New Roman" -> Liberation Serif.
void InstallFontSubstitutions();

}  // namespace sudoku
