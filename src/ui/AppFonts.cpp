// Font substitutions for the families the windows ask for by name.
#include "AppFonts.h"

#include <QFont>

namespace sudoku {

QFont PixelFont(const char* family, int pixels, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont DialogFont() {
  return PixelFont("MS Sans Serif", 11);
}

void InstallFontSubstitutions() {
  struct Substitution {
    const char* family;
    const char* installed;
  };
  // Without these, fontconfig picks whatever it likes for the names a Linux desktop lacks
  // (a different monospaced font for "Courier", a wide sans for "MS Sans Serif").
  static constexpr Substitution kSubstitutions[] = {
      {"MS Sans Serif", "Liberation Sans"},
      {"Courier", "Liberation Mono"},
      {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"Tahoma", "DejaVu Sans"},
  };
  for (const Substitution& substitution : kSubstitutions) {
    QFont::insertSubstitution(substitution.family, substitution.installed);
  }
}

}  // namespace sudoku
