// The hint command in the main window: the Play menu's item (key H), the hint's line and the hint counter
// under the board, and the hint layer of the board's emphasis.
#pragma once

#include <QObject>
#include <functional>

#include "game/GameSession.h"
#include "game/HintTour.h"

class QAction;
class QLabel;
class QMenu;

namespace sudoku {

class BoardPanel;
class StatusLine;

class HintCommand : public QObject {
 public:
  // Runs a move that may end the game, as the window runs a typed digit (errors reported, a chosen quit
  // honoured).
  using MoveRunner = std::function<void(const std::function<PressOutcome()>& move)>;

  // The item goes into `menu`, the line and the counter onto `line`; all outlive the command. `lineChanged`
  // runs when the line or the counter turns on or off, for the window to show or hide the bar.
  HintCommand(GameSession& session, BoardPanel& board, QMenu& menu, StatusLine& line, MoveRunner runMove,
              std::function<void()> lineChanged);

  QAction* Action() const { return action_; }
  QLabel* Line() const { return line_; }
  QLabel* Counter() const { return counter_; }

  // A press of the item or of H: the next level of the hint shown, or a new hint.
  void Press();
  // The board's new state ends the hint: its marks and its line go. True when a hint was shown, so that
  // Esc that ended it does nothing more.
  bool End();
  // Whether the line under the board has something to show: a hint's line or the counter.
  bool Shows() const;
  void ApplyTexts();

 private:
  void Show(HintLevel level);
  void ShowLine(const QString& text);
  void ShowCounter();

  GameSession& session_;
  BoardPanel& board_;
  StatusLine& status_;
  MoveRunner runMove_;
  std::function<void()> lineChanged_;
  HintTour tour_;
  QAction* action_;
  QLabel* line_;
  QLabel* counter_;
};

}  // namespace sudoku
