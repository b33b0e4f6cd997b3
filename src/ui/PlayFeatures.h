// The commands beyond the designed game, all in the play menu: puzzles in and out, statistics, the play aids
// and the hint. The main window reaches them through this one object, one call at each of its hooks.
#pragma once

#include <functional>

#include "HintCommand.h"
#include "game/PlayAids.h"
#include "texts/Languages.h"

namespace sudoku {

class IniFile;
class PlayCommands;
class PuzzleCommands;
class StatisticsCommands;
class StatisticsWindow;
class TForm1;

class PlayFeatures {
 public:
  // Adds the puzzle and the statistics commands to the window's play menu, in that order.
  PlayFeatures(TForm1& window, IniFile& store);

  // Adds the play aids and the hint, which follow the board. Made after the window wired its own board
  // handlers, so that a move on the board runs before the end of the hint it ends.
  void AddBoardCommands(HintCommand::MoveRunner runMove, std::function<void()> lineChanged);

  void ApplyTexts(const InterfaceStrings& texts);
  void SetOptions(const AidOptions& options);
  // Ends the hint shown; true when there was one, so that Esc that ended it does nothing more.
  bool EndHint() { return hints_ != nullptr && hints_->End(); }
  // Whether the line under the board shows a hint's line or the hint counter.
  bool HintShown() const { return hints_ != nullptr && hints_->Shows(); }
  // The statistics count every game's end of `session` from now on.
  void Listen(GameSession& session);
  // The game in progress is stored at exit: it is not counted as abandoned.
  void KeepGameAtExit();
  // The statistics window, or nullptr until it is first opened.
  StatisticsWindow* Statistics() const;
  PlayCommands* Play() const { return play_; }

 private:
  TForm1& window_;
  PuzzleCommands* puzzles_;
  StatisticsCommands* statistics_;
  PlayCommands* play_ = nullptr;
  HintCommand* hints_ = nullptr;
};

}  // namespace sudoku
