// The main window: menu, clock, training and difficulty controls, and the board of 81 cells.
#pragma once

#include <QLabel>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "AttachedWindows.h"
#include "BoardPanel.h"
#include "DesignedForm.h"
#include "MainMenu.h"
#include "MainWindowSize.h"
#include "MainWindowView.h"
#include "PlayFeatures.h"
#include "SettingsU.h"
#include "TopRow.h"
#include "game/GameSession.h"
#include "game/PlayerDialogs.h"

namespace sudoku {

class LanguageMenu;
class SkinManager;

// The window wires its controls to the game's session; its view (MainWindowView) shows the game.
// The board keeps the keyboard focus in play: it takes it at the first showing and after every dialog, and
// a click on a cell or on the training box or the slider leaves it there (those two take it by Tab only).
// The top row's controls (TimeL, TreningErrL, TreningChb, DifficultL, DifficultValueL, DifficultTB) and the
// menu's items (MainMenu1, NewGameMI, SettingsMI, RecordsMI, LanguagesMI, AboutMI, PlayMI) are the window's
// members through TopRowControls and MainMenuItems.
class TForm1 : public DesignedForm, public TopRowControls, public MainMenuItems {
  Q_OBJECT

 public:
  // `store` is the program's settings file; it outlives the window.
  explicit TForm1(IniFile& store, QWidget* parent = nullptr);
  // A pinned random source for the games, for tests and benchmarks.
  TForm1(IniFile& store, std::uint32_t seed, QWidget* parent = nullptr);
  ~TForm1() override;

  // The other windows, once they exist: they join Windows(), and the chooser's buttons the font colour.
  void AttachWindows(TSetValueF* chooser, TAboutF* about, TRecordsListF* records) {
    windows_->Attach(chooser, about, records);
  }
  // The settings dialog, which holds the look and the remember boxes.
  void AttachSettings(TSettingsF* settings) { windows_->AttachSettings(settings); }
  // What asks the player during play; the program's own Qt dialogs or a test's scripted answers.
  void SetPlayerDialogs(IPlayerDialogs* dialogs);
  // The windows that follow the language and the look; a window made later joins them here.
  WindowList& Windows() { return windows_->List(); }

  GameSession& Session() { return session_; }
  Game& Model() { return session_.Model(); }
  const std::vector<TMyButton*>& Cells() const { return Panel->Cells(); }

  // The grade of a puzzle with one solution, on a line under the board; hidden, with its line, otherwise.
  QLabel* GradeL;
  BoardPanel* Panel;
  QTimer* Timer1;
  // The items of LanguagesMI and their handlers.
  LanguageMenu* Languages() const { return languages_; }
  // The program's one skin manager, off until the settings are loaded.
  SkinManager* Skins;
  // Pixels between the 3 x 3 blocks and around them.
  std::uint32_t BlockGap = kDefaultBlockGap;

  // Reads the section "settings" into the settings dialog, which applies what changes.
  void LoadSettings() { windows_->LoadSettings(); }
  // Writes the settings dialog's values; a refused write raises IniWriteError.
  void SaveSettings() { windows_->SaveSettings(); }
  // What the settings dialog changes on the board.
  IBoardSettings& BoardSettings() { return view_; }
  // The play menu's commands and the board's highlights.
  PlayCommands* Play() const { return features_->Play(); }

  // Handlers.
  void FormShow();
  void FormClose();
  // The saved game of the settings file on the board, or a new game when there is none that passes.
  void RestoreGame();
  // The game into the batch of the close handling when it is unfinished; else the section is emptied, so
  // that the next start makes a new game.
  void StoreGame(IniWriter& store);
  void PanelResize() { view_.PanelResize(); }
  void DifficultTBChange() {
    Guarded([this] { session_.ChangeDifficulty(DifficultTB->value()); });
  }
  void TreningChbClick() {
    Guarded([this] { session_.ChangeTraining(TreningChb->isChecked()); });
  }
  void NewGameMIClick() {
    Guarded([this] { session_.NewGame(); });
  }
  void SettingsMIClick();
  void RecordsMIClick();
  void AboutMIClick();
  void Timer1Timer();
  void ApplicationMinimized() { session_.Pause(); }
  void ApplicationRestore() { session_.Resume(); }
  void Button1MouseDown(TMyButton* cell, MouseButton button) { view_.PressCell(cell->Index(), button); }
  // Esc ends a hint shown, or else minimises the program; F5 starts a new game.
  void FormKeyDown(int key);

  // The keyboard cursor: the cell that the board's keys act on.
  int CursorCell() const { return Panel->CursorCell(); }
  void SetCursorCell(int index) { Panel->SetCursorCell(index); }
  // Writes the interface strings into this window and the other windows.
  void ApplyTexts();
  // The smallest outer size at which every control and the whole board show.
  QSize PlayableMinimum() const { return size_->PlayableMinimum(topRow_, BlockGap); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // DesignedForm
  void FirstShowing() override { FormShow(); }
  void Closing() override {
    FormClose();
    session_.Quit();
  }
  void Minimized() override { ApplicationMinimized(); }
  void Restored() override { ApplicationRestore(); }
  void Placed() override { ApplySizeLimits(); }
  void ClientResized() override {
    topRow_.Follow();
    ApplySizeLimits();
  }

 private:
  // The view reaches the window's handlers, its limits and the play menu's commands.
  friend class MainWindowView;

  void FormCreate();
  void CreateControls();
  void WireHandlers();
  void ApplySizeLimits() { size_->ApplyLimits(topRow_, BlockGap); }
  void ShowGrade();
  void ReturnFocusToBoard() { Panel->TakeFocusBack(); }
  // Runs a handler's rules; an error ends it in the error box and the program goes on.
  void Guarded(const std::function<void()>& handler);
  void ShowError(const std::string& message);
  RememberedWindows Remembered();

  IniFile& store_;
  // Made before the session, which shows the game through it.
  MainWindowView view_{*this};
  GameSession session_;
  IPlayerDialogs* dialogs_ = nullptr;
  TopRow topRow_;
  std::unique_ptr<MainWindowSize> size_;
  std::unique_ptr<AttachedWindows> windows_;
  LanguageMenu* languages_ = nullptr;
  std::unique_ptr<PlayFeatures> features_;
};

}  // namespace sudoku
