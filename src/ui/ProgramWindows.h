// The program's five windows, made once in their order and wired to each other, as the game runs them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "AboutU.h"
#include "QtPlayerDialogs.h"
#include "RecordsListU.h"
#include "SetValueU.h"
#include "SettingsU.h"
#include "Shell.h"
#include "Unit1.h"
#include "storage/FileSync.h"
#include "storage/IniFile.h"

namespace sudoku {

class ProgramWindows {
 public:
  // `store` is the settings file of the run; `seed` pins the games' random source (for tests).
  // While they live, a write of the store that waits for another writer's lock keeps the windows drawn.
  explicit ProgramWindows(IniFile& store, std::optional<std::uint32_t> seed = std::nullopt);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // Shows the main window; the windows get the program's icon once it is painted (see ApplyProgramIcon).
  void Show();

  TForm1& Form() { return *form_; }
  TSetValueF& Chooser() { return *chooser_; }
  TSettingsF& Settings() { return *settings_; }
  TAboutF& About() { return *about_; }
  TRecordsListF& Records() { return *records_; }

 private:
  LockWait previousWait_;
  DesktopShell shell_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TSetValueF> chooser_;
  std::unique_ptr<TSettingsF> settings_;
  std::unique_ptr<TAboutF> about_;
  std::unique_ptr<TRecordsListF> records_;
  std::unique_ptr<QtPlayerDialogs> dialogs_;
};

}  // namespace sudoku
