// What the settings dialog's remember boxes bring back at the first showing and keep at exit.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "SettingsU.h"
#include "WindowPlaces.h"
#include "storage/IniFile.h"

namespace sudoku {

// The windows' sizes and places from the file, where the boxes ask for them.
void RestoreRememberedWindows(const IniFile& store, const TSettingsF& settings,
                              const RememberedWindows& windows);

// The main window's state at exit, for the boxes to choose from.
struct ExitState {
  int Difficulty = 1;
  bool Training = false;
  RememberedWindows Windows;
  // The language to remember; none leaves the one the file holds.
  std::optional<std::string> Language;
  // Writes the unfinished game, or empties its section.
  std::function<void(IniWriter&)> StoreGame;
};

// Everything the boxes ask for, box by box in the dialog's order, into one batch of writes.
void StoreRemembered(IniWriter& store, const TSettingsF& settings, const ExitState& state);

}  // namespace sudoku
