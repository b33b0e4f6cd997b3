// The main window's first showing and closing: the settings read into the windows, the first game, the
// language, and what the remember boxes ask to be written at exit.
#include <QDebug>

#include "LanguageMenuU.h"
#include "RememberBoxes.h"
#include "SettingsU.h"
#include "StatisticsWindow.h"
#include "Unit1.h"
#include "storage/SavedGame.h"
#include "storage/SettingsKeys.h"
#include "texts/Languages.h"

namespace sudoku {

void TForm1::FormShow() {
  Guarded([this] {
    ApplyLanguage("rus_int");
    ApplyTexts();
    if (store_.Damaged()) ShowError(Texts().StrSettingsDamaged + "\r\n" + store_.FullPathText());
    // Each of these runs its change handler when it changes the control, as a player's change would.
    DifficultTB->setValue(Read(store_, kDifficult));
    TreningChb->setChecked(Read(store_, kTrening));
    LoadSettings();
    if (TSettingsF* settings = windows_->Settings()) {
      settings->FontCOlorCSChange();
      RestoreRememberedWindows(store_, *settings, Remembered());
    }
    if (Read(store_, kSaveGame))
      RestoreGame();
    else
      session_.NewGame();
    languages_->RestoreLanguage(store_);
    PanelResize();
  });
  features_->Listen(session_);
  ReturnFocusToBoard();
}

void TForm1::RestoreGame() {
  const SavedGameReading reading = ExamineSavedGame(store_);
  if (!reading.Game) {
    // The player sees a new game whatever the reason; the log tells a damaged section from a missing one.
    qInfo("saved game not restored: %s", SavedGameRefusalName(reading.Refusal).data());
    session_.NewGame();
    return;
  }
  session_.Restore(*reading.Game);
  topRow_.ShowModeOf(Model());
}

// Everything the remember boxes ask for reaches the file as one replacement: a crash half-way through
// leaves the file as it was, never a saved game without its digest or half of a set of keys.
void TForm1::FormClose() {
  if (!Shown() || windows_->Settings() == nullptr) return;
  try {
    IniFile::Batch batch(store_);
    StoreRemembered(batch, *windows_->Settings(),
                    {DifficultTB->value(), TreningChb->isChecked(), Remembered(),
                     languages_->LanguageToStore(), [this](IniWriter& game) { StoreGame(game); }});
    batch.Commit();
  } catch (const std::exception& error) {
    // The file keeps what it held; the program still closes.
    ShowError(error.what());
  }
}

// A won or lost game is over: kept, it would come back finished with its clock running.
void TForm1::StoreGame(IniWriter& store) {
  if (session_.GameInProgress()) {
    StoreSavedGame(store, Model().Saved());
    features_->KeepGameAtExit();
  } else {
    ClearSavedGame(store);
  }
}

RememberedWindows TForm1::Remembered() {
  RememberedWindows windows = windows_->Remembered(this);
  windows.Statistics = features_->Statistics();
  return windows;
}

}  // namespace sudoku
