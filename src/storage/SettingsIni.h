// The program's settings store over settings.ini, and the names and defaults of its keys.
#pragma once

#include "storage/IniFile.h"
#include "storage/SettingsKeys.h"

namespace sudoku {

// The store over <current directory>/settings.ini: its path is fixed now, whatever directory is current
// later. The program makes one at start and hands it to its windows.
IniFile OpenSettingsIni();

}  // namespace sudoku
