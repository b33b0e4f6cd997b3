// Reads and writes what the remember boxes ask for: difficulty and mode, window sizes and places, the
// unfinished game and the language.
#include "RememberBoxes.h"

#include "storage/SettingsKeys.h"

namespace sudoku {

void RestoreRememberedWindows(const IniFile& store, const TSettingsF& settings,
                              const RememberedWindows& windows) {
  if (settings.SaveSizeChb->isChecked()) RestoreWindowSizes(store, windows);
  if (settings.SavePosChb->isChecked()) RestoreWindowPositions(store, windows);
}

void StoreRemembered(IniWriter& store, const TSettingsF& settings, const ExitState& state) {
  if (settings.SaveDiffTrenChb->isChecked()) {
    Write(store, kDifficult, state.Difficulty);
    Write(store, kTrening, state.Training);
  }
  if (settings.SaveSizeChb->isChecked()) StoreWindowSizes(store, state.Windows);
  if (settings.SavePosChb->isChecked()) StoreWindowPositions(store, state.Windows);
  if (settings.SaveGameOnExitChb->isChecked()) state.StoreGame(store);
  if (settings.SaveLangChb->isChecked() && state.Language) Write(store, kSaveLangName, *state.Language);
}

}  // namespace sudoku
