// The program's other windows as the main window uses them, each following the
// language and the look.
#pragma once

#include <QWidget>
#include <memory>

#include "WindowList.h"
#include "WindowPlaces.h"
#include "storage/IniFile.h"

namespace sudoku {

class SkinManager;
class TAboutF;
class TRecordsListF;
class TSetValueF;
class TSettingsF;

// The chooser, the settings dialog, the about box and the records window, once
// they exist; each joins the window list, and the chooser's buttons take the
// font colour too.
class AttachedWindows {
 public:
  // `store` is the settings file the dialog's section is read from and written
  // to.
  AttachedWindows(SkinManager& skins, IniFile& store);

  void Attach(TSetValueF* chooser, TAboutF* about, TRecordsListF* records);
  void AttachSettings(TSettingsF* settings);

  TSettingsF* Settings() const { return settings_; }
  TAboutF* About() const { return about_; }
  WindowList& List() { return list_; }
  // The windows whose sizes and places the settings file remembers, `main`
  // first.
  RememberedWindows Remembered(QWidget* main) const;

  // The section "settings" into the dialog, which applies what changes.
  void LoadSettings() const;
  // The dialog's values into the file; a refused write raises IniWriteError.
  void SaveSettings() const;

 private:
  SkinManager& skins_;
  IniFile& store_;
  WindowList list_;
  TSetValueF* chooser_ = nullptr;
  TSettingsF* settings_ = nullptr;
  TAboutF* about_ = nullptr;
  TRecordsListF* records_ = nullptr;
};

}  // namespace sudoku
