// Reads the font configuration on a thread of its own while the application connects to the window system.
#include "FontConfigWarmUp.h"

#include <system_error>

#ifdef SUDOKU_FONTCONFIG_WARM_UP
#include <fontconfig/fontconfig.h>
#endif

namespace sudoku {

FontConfigWarmUp::FontConfigWarmUp() {
#ifdef SUDOKU_FONTCONFIG_WARM_UP
  try {
    // fontconfig keeps the configuration it reads for the whole process; Qt's first font database query
    // finds it read.
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: Qt reads the configuration itself when it first needs it.
  }
#endif
}

FontConfigWarmUp::~FontConfigWarmUp() {
  Wait();
}

void FontConfigWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace sudoku
