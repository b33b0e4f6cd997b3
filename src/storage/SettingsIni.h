// The program-wide settings store over settings.ini, and the names and defaults of its keys.
#pragma once

#include "storage/IniFile.h"
#include "storage/SettingsKeys.h"

namespace sudoku {

// Creates the store over <current directory>/settings.ini unless it exists already.
void CreateSettingsIni();
// The store; CreateSettingsIni must have run (std::logic_error otherwise).
IniFile& SettingsIni();
// Drops the store, so that the next CreateSettingsIni makes a new one over the directory current then.
// For tests, which change directories; references to the old store must not be used afterwards.
void ResetSettingsIni();

}  // namespace sudoku
