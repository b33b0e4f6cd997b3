// The settings store, fixed to the directory current when it is opened.
#include "storage/SettingsIni.h"

#include <filesystem>

namespace sudoku {

IniFile OpenSettingsIni() {
  return IniFile(std::filesystem::current_path() / "settings.ini");
}

}  // namespace sudoku
