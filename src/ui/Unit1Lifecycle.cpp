// The main window's first showing and closing: the settings read into the windows, the first game, the
// language, and what the remember boxes ask to be written at exit.
#include <QCloseEvent>
#include <QDebug>
#include <QShowEvent>
#include <QSignalBlocker>

#include "LanguageMenuU.h"
#include "QtPlayerDialogs.h"
#include "RecordsListU.h"
#include "SetValueU.h"
#include "SettingsU.h"
#include "StatisticsCommands.h"
#include "StatisticsWindow.h"
#include "Unit1.h"
#include "WindowPlaces.h"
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
    if (settings_) settings_->FontCOlorCSChange();
    if (settings_ && settings_->SaveSizeChb->isChecked()) RestoreWindowSizes(store_, Remembered());
    if (settings_ && settings_->SavePosChb->isChecked()) RestoreWindowPositions(store_, Remembered());
    if (Read(store_, kSaveGame))
      RestoreGame();
    else
      session_.NewGame();
    languages_->RestoreLanguage(store_);
    PanelResize();
  });
  statistics_->Listen(session_);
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
  // The game has run the mode's and the difficulty's rules already: the controls only show the result.
  const QSignalBlocker quietMode(TreningChb);
  const QSignalBlocker quietDifficulty(DifficultTB);
  TreningChb->setChecked(Model().Training());
  DifficultTB->setValue(Model().DifficultyPosition());
}

// Everything the remember boxes ask for reaches the file as one replacement: a crash half-way through
// leaves the file as it was, never a saved game without its digest or half of a set of keys.
void TForm1::FormClose() {
  if (!shown_ || settings_ == nullptr) return;
  try {
    IniFile::Batch batch(store_);
    if (settings_->SaveDiffTrenChb->isChecked()) StoreDifficultyAndMode(batch);
    if (settings_->SaveSizeChb->isChecked()) StoreWindowSizes(batch, Remembered());
    if (settings_->SavePosChb->isChecked()) StoreWindowPositions(batch, Remembered());
    if (settings_->SaveGameOnExitChb->isChecked()) StoreGame(batch);
    if (settings_->SaveLangChb->isChecked()) RememberLanguage(batch);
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
    statistics_->KeepGameAtExit();
  } else {
    ClearSavedGame(store);
  }
}

void TForm1::StoreDifficultyAndMode(IniWriter& store) const {
  Write(store, kDifficult, DifficultTB->value());
  Write(store, kTrening, TreningChb->isChecked());
}

void TForm1::RememberLanguage(IniWriter& store) const {
  if (const std::optional<std::string> name = languages_->LanguageToStore())
    Write(store, kSaveLangName, *name);
}

RememberedWindows TForm1::Remembered() {
  return {this, chooser_, settings_, records_, statistics_->Window()};
}

void TForm1::showEvent(QShowEvent* event) {
  if (!event->spontaneous() && !shown_) {
    shown_ = true;
    FormShow();
  }
  QMainWindow::showEvent(event);
  ApplySizeLimits();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    FormClose();
    session_.Quit();
  }
  QMainWindow::closeEvent(event);
}

}  // namespace sudoku
