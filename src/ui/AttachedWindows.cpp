// Keeps the main window's links to the other windows and the settings dialog's
// reads and writes.
#include "AttachedWindows.h"

#include "AboutU.h"
#include "RecordsListU.h"
#include "SetValueU.h"
#include "SettingsU.h"
#include "SkinManager.h"
#include "storage/SettingsSection.h"

namespace sudoku {

// Keeps plain pointers to the other windows and enters each in the window list as it is attached.
// The pointers are null until Attach and AttachSettings run, and loading or saving does nothing
// without a settings dialog.
AttachedWindows::AttachedWindows(SkinManager& skins, IniFile& store)
    : skins_(skins), store_(store), list_(skins) {}

void AttachedWindows::Attach(TSetValueF* chooser, TAboutF* about, TRecordsListF* records) {
  chooser_ = chooser;
  about_ = about;
  records_ = records;
  list_.Add(chooser);
  list_.Add(about);
  list_.Add(records);
  // The colour registration below calls into the chooser, so it is skipped when there is none.
  if (chooser == nullptr) return;
  for (int digit = 1; digit <= 9; ++digit) {
    skins_.AddFontColourWidget(chooser->DigitButton(digit));
    skins_.AddFontColourWidget(chooser->MarkButton(digit));
  }
}

void AttachedWindows::AttachSettings(TSettingsF* settings) {
  settings_ = settings;
  list_.Add(settings);
  // The section is read when the dialog asks, with the skin name of that moment. The callback
  // holds `this`, so this object must outlive its use.
  settings->SetRestoreSource([this] { return ReadSettingsSection(store_, skins_.SkinName().toStdString()); });
}

RememberedWindows AttachedWindows::Remembered(QWidget* main) const {
  return {main, chooser_, settings_, records_};
}

void AttachedWindows::LoadSettings() const {
  if (settings_) settings_->ShowValues(ReadSettingsSection(store_, skins_.SkinName().toStdString()));
}

void AttachedWindows::SaveSettings() const {
  if (settings_) WriteSettingsSection(store_, settings_->Values());
}

}  // namespace sudoku
