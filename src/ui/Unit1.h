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
#include "BoardKeys.h"
#include "MyButton.h"
#include "OuterSizer.h"
#include "SettingsU.h"
#include "TopRowFit.h"
#include "game/Game.h"
#include "game/PlayerDialogs.h"

namespace sudoku {

class TSetValueF;
class TAboutF;
class TRecordsListF;
class SkinManager;
class LanguageMenu;
struct RememberedWindows;

// The board keeps the keyboard focus in play: it takes it at the first showing and after every dialog, and
// a click on a cell gives it back. Its keys act only while it has the focus, so that the difficulty slider
// and the training box keep their own keys when the player tabs to them.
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

  Game& Model() { return game_; }
  const std::vector<TMyButton*>& Cells() const { return cells_; }

  QLabel* TimeL;
  QLabel* TreningErrL;
  QCheckBox* TreningChb;
  QLabel* DifficultL;
  QLabel* DifficultValueL;
  QSlider* DifficultTB;
  QFrame* Panel;
  QTimer* Timer1;
  QMenuBar* MainMenu1;
  QAction* NewGameMI;
  QAction* SettingsMI;
  QAction* RecordsMI;
  QMenu* LanguagesMI;
  // The items of LanguagesMI and their handlers.
  LanguageMenu* Languages() const { return languages_; }
  QAction* AboutMI;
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
  void SetUniquePuzzles(bool on) override { game_.SetUniquePuzzles(on); }

  // Handlers.
  void FormShow();
  void FormClose();
  // The saved game of the settings file on the board, or a new game when there is none that passes.
  void RestoreGame();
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
  // Esc minimises the program, F5 starts a new game; the key goes on to the focused control either way.
  void FormKeyDown(int key);

  // The keyboard cursor: the cell that the board's keys act on.
  int CursorCell() const { return cursor_; }
  void SetCursorCell(int index);
  // A key on the board: moves the cursor or acts on its cell, through the same rules as a press. False
  // when the key is not the board's.
  bool BoardKeyDown(const QKeyEvent& event);

  // Writes the interface strings into this window and the attached ones.
  void ApplyTexts();

  // The smallest outer size at which every control and the whole board show.
  QSize PlayableMinimum() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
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
  void CreateBoard();
  void PlaceWindow();
  void ReadGeometrySettings();
  QSize ScreenRoom() const;
  void ApplySizeLimits();
  void PlaceTopRow();
  void WireHandlers();
  void ShowLabels();
  void FitLabels();
  void FitLabel(QLabel* label, int designedWidth);
  bool IsKeyForThisWindow(QObject* watched) const;
  bool BoardHasKeys() const;
  void ActOnCursorCell(const BoardKey& key);
  void ToggleMark(int digit);
  void ReturnFocusToBoard();
  // The board is what holds the focus: it speaks as the cursor's cell.
  void ShowCursorName();
  // Runs a handler's rules; an error ends it in the error box and the program goes on.
  void Guarded(const std::function<void()>& handler);
  void ShowError(const std::string& message);
  void StoreDifficultyAndMode(IniWriter& store) const;
  void RememberLanguage(IniWriter& store) const;
  RememberedWindows Remembered();

  IniFile& store_;
  Game game_;
  IPlayerDialogs* dialogs_ = nullptr;
  TSetValueF* chooser_ = nullptr;
  TSettingsF* settings_ = nullptr;
  TAboutF* about_ = nullptr;
  TRecordsListF* records_ = nullptr;
  std::vector<TMyButton*> cells_;
  Anchors anchors_;
  TopRowFit topRow_;
  OuterSizer* outerSize_;
  LanguageMenu* languages_ = nullptr;
  int cursor_ = 0;
  bool shown_ = false;
  bool closed_ = false;
};

}  // namespace sudoku
