// The main window: menu, clock, training and difficulty controls, and the board of 81 cells.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "Anchors.h"
#include "BoardPanel.h"
#include "OuterSizer.h"
#include "SettingsU.h"
#include "TopRowFit.h"
#include "game/GameSession.h"
#include "game/PlayerDialogs.h"

namespace sudoku {

class TSetValueF;
class TAboutF;
class TRecordsListF;
class SkinManager;
class LanguageMenu;
class StatisticsCommands;
struct RememberedWindows;

// The window wires the board's signals and its controls to the game's session and shows what it holds.
// The board keeps the keyboard focus in play: it takes it at the first showing and after every dialog, and
// a click on a cell or on the training box or the slider leaves it there (those two take it by Tab only).
class TForm1 : public QMainWindow, private IGameView, public IBoardSettings {
  Q_OBJECT

 public:
  // `store` is the program's settings file; it outlives the window.
  explicit TForm1(IniFile& store, QWidget* parent = nullptr);
  // A pinned random source for the games, for tests and benchmarks.
  TForm1(IniFile& store, std::uint32_t seed, QWidget* parent = nullptr);
  ~TForm1() override;

  // The other windows whose texts the main window sets, once they exist.
  void AttachWindows(TSetValueF* chooser, TAboutF* about, TRecordsListF* records);
  // The settings dialog, which holds the look and the remember boxes.
  void AttachSettings(TSettingsF* settings);
  // What asks the player during play; the program's own Qt dialogs or a test's scripted answers.
  void SetPlayerDialogs(IPlayerDialogs* dialogs);

  GameSession& Session() { return session_; }
  Game& Model() { return session_.Model(); }
  const std::vector<TMyButton*>& Cells() const { return Panel->Cells(); }

  QLabel* TimeL;
  QLabel* TreningErrL;
  QCheckBox* TreningChb;
  QLabel* DifficultL;
  QLabel* DifficultValueL;
  // The grade of a puzzle with one solution: the hardest technique it needs, on a line under the board;
  // hidden, with its line, under any puzzle.
  QLabel* GradeL;
  QSlider* DifficultTB;
  BoardPanel* Panel;
  QTimer* Timer1;
  QMenuBar* MainMenu1;
  QAction* NewGameMI;
  QAction* SettingsMI;
  QAction* RecordsMI;
  QMenu* LanguagesMI;
  // The items of LanguagesMI and their handlers.
  LanguageMenu* Languages() const { return languages_; }
  QAction* AboutMI;
  // The play commands: hints, aids, puzzles in and out, statistics.
  QMenu* PlayMI;
  // The program's one skin manager, off until the settings are loaded.
  SkinManager* Skins;

  // Pixels between the 3 x 3 blocks and around them.
  std::uint32_t BlockGap = kDefaultBlockGap;

  // Reads the section "settings" into the settings dialog, which applies what changes.
  void LoadSettings();
  // Writes the settings dialog's values; a refused write raises IniWriteError.
  void SaveSettings();
  // IBoardSettings
  void SetBlockGap(int pixels) override;
  void SetUniquePuzzles(int choice) override { Model().SetUniquePuzzles(choice); }

  // Handlers.
  void FormShow();
  void FormClose();
  // The saved game of the settings file on the board, or a new game when there is none that passes.
  void RestoreGame();
  // The game into the batch of the close handling when it is unfinished; else the section is emptied, so
  // that the next start makes a new game.
  void StoreGame(IniWriter& store);
  void PanelResize() override;
  void DifficultTBChange();
  void TreningChbClick();
  void NewGameMIClick();
  void SettingsMIClick();
  void RecordsMIClick();
  void AboutMIClick();
  void Timer1Timer();
  void ApplicationMinimized();
  void ApplicationRestore();
  void Button1MouseDown(TMyButton* cell, MouseButton button);
  // Esc minimises the program, F5 starts a new game.
  void FormKeyDown(int key);

  // The keyboard cursor: the cell that the board's keys act on.
  int CursorCell() const { return Panel->CursorCell(); }
  void SetCursorCell(int index) { Panel->SetCursorCell(index); }

  // Writes the interface strings into this window and the attached ones.
  void ApplyTexts();

  // The smallest outer size at which every control and the whole board show.
  QSize PlayableMinimum() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // IGameView
  int PanelCellCount() const override;
  void ShowCell(int index) override;
  void SetClockRunning(bool on) override;
  void BoardReplaced() override;

  void FormCreate();
  void CreateControls();
  void CreateMenu();
  void CreateGradeLine();
  void WireBoard();
  void PlaceWindow();
  void ReadGeometrySettings();
  QSize ScreenRoom() const;
  void ApplySizeLimits();
  void PlaceTopRow();
  void WireHandlers();
  void ShowLabels();
  void FitLabels();
  void ShowGrade();
  void FitLabel(QLabel* label, int designedWidth);
  void PressCell(int index, MouseButton button);
  void EnterDigit(int index, int digit);
  // Closes the program after a game's end that the player answered with quitting.
  void Conclude(PressOutcome outcome);
  void ReturnFocusToBoard();
  // Runs a handler's rules; an error ends it in the error box and the program goes on.
  void Guarded(const std::function<void()>& handler);
  void ShowError(const std::string& message);
  void StoreDifficultyAndMode(IniWriter& store) const;
  void RememberLanguage(IniWriter& store) const;
  RememberedWindows Remembered();

  IniFile& store_;
  GameSession session_;
  IPlayerDialogs* dialogs_ = nullptr;
  TSetValueF* chooser_ = nullptr;
  TSettingsF* settings_ = nullptr;
  TAboutF* about_ = nullptr;
  TRecordsListF* records_ = nullptr;
  Anchors anchors_;
  TopRowFit topRow_;
  OuterSizer* outerSize_;
  LanguageMenu* languages_ = nullptr;
  StatisticsCommands* statistics_ = nullptr;
  bool shown_ = false;
  bool closed_ = false;
};

}  // namespace sudoku
