// Shell "open" through the desktop services.
#include "Shell.h"

#include <QDesktopServices>

namespace sudoku {

void DesktopShell::Open(const QUrl& target) {
  // A missing launcher or an unknown file type is not the player's problem to read about.
  static_cast<void>(QDesktopServices::openUrl(target));
}

}  // namespace sudoku
