// Makes the play menu's commands beyond the design and passes the window's hooks on to them.
#include "PlayFeatures.h"

#include <utility>

#include "PlayCommands.h"
#include "PuzzleCommands.h"
#include "StatisticsCommands.h"
#include "StatusLine.h"
#include "Unit1.h"

namespace sudoku {

// Members are initialised in the order the header declares them, so puzzles_ adds its items to the
// play menu before statistics_ is made. Swapping the declarations would change the menu.
PlayFeatures::PlayFeatures(TForm1& window, IniFile& store)
    : window_(window),
      puzzles_(new PuzzleCommands(window, store)),
      statistics_(new StatisticsCommands(store, window.Windows(), *window.PlayMI, &window)) {}

void PlayFeatures::AddBoardCommands(HintCommand::MoveRunner runMove, std::function<void()> lineChanged) {
  // Made before the hint, so the play aids' menu items and board connections come ahead of those
  // the hint adds.
  play_ = new PlayCommands(window_);
  hints_ = new HintCommand(window_.Session(), *window_.Panel, *window_.PlayMI, StatusLine::Of(window_),
                           std::move(runMove), std::move(lineChanged));
}

void PlayFeatures::ApplyTexts(const InterfaceStrings& texts) {
  // play_ and hints_ are used without a null check here, so AddBoardCommands must have run first.
  play_->ApplyTexts(texts);
  puzzles_->ApplyTexts();
  hints_->ApplyTexts();
  statistics_->ApplyTexts(texts);
}

void PlayFeatures::SetOptions(const AidOptions& options) {
  play_->SetOptions(options);
}

void PlayFeatures::Listen(GameSession& session) {
  statistics_->Listen(session);
}

void PlayFeatures::KeepGameAtExit() {
  statistics_->KeepGameAtExit();
}

StatisticsWindow* PlayFeatures::Statistics() const {
  return statistics_->Window();
}

}  // namespace sudoku
