// The program-wide settings store over settings.ini, and the names and defaults of its keys.
#pragma once

#include "storage/IniFile.h"

namespace sudoku {

// Creates the store over <current directory>/settings.ini unless it exists already.
void CreateSettingsIni();
// The store; CreateSettingsIni must have run.
IniFile& SettingsIni();

}  // namespace sudoku
