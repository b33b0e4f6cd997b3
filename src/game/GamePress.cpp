// Input on a cell: the press with the chooser, the verdict on a digit, its reports, and the marks.
#include <stdexcept>
#include <string>

#include "game/Game.h"
#include "texts/Languages.h"

namespace sudoku {

namespace {

void CheckDigit(int digit) {
  if (digit < 1 || digit > 9) throw std::out_of_range("digit " + std::to_string(digit));
}

}  // namespace

IPlayerDialogs& Game::Dialogs() const {
  if (dialogs_ == nullptr) throw std::logic_error("the game has no dialogs to ask the player");
  return *dialogs_;
}

void Game::PressCell(int index) {
  Cells[index].Pressed = true;
  view_.ShowCell(index);
}

PressOutcome Game::Button1MouseDown(int index, MouseButton button, const CellFrame& frame) {
  CheckIndex(index);
  const GameCell& cell = Cells[index];
  if (cell.Solved) return PressOutcome::Ignored;
  PressCell(index);

  IPlayerDialogs& dialogs = Dialogs();
  const OuterSize chooser = dialogs.ChooserSize();
  ChooserRequest request;
  request.Marks = cell.Marks;
  request.Left = GetLeftPopup(frame, cell.Column, chooser.Width);
  request.Top = GetTopPopup(frame, cell.Row, chooser.Height);
  request.Page = button == MouseButton::Left ? ChooserPage::Digits : ChooserPage::Marks;
  const ChooserAnswer answer = dialogs.ChooseValue(request);

  if (answer.Value == 0) {
    StoreMarks(index, answer.Marks);
    return PressOutcome::MarksStored;
  }
  return ReportVerdict(JudgeDigit(index, answer.Value));
}

PressOutcome Game::EnterDigit(int index, int digit) {
  CheckIndex(index);
  CheckDigit(digit);
  if (Cells[index].Solved) return PressOutcome::Ignored;
  PressCell(index);
  return ReportVerdict(JudgeDigit(index, digit));
}

// Only the digit that the generator placed is right: a digit that fits its row, column and block but
// differs from the solution is wrong.
Verdict Game::JudgeDigit(int index, int digit) {
  CheckIndex(index);
  CheckDigit(digit);
  if (Cells[index].Solved) return Verdict::Ignored;
  if (digit == Cells[index].Solution) {
    OpenCell(index);
    view_.PanelResize();
    return CheckWin() ? Verdict::Won : Verdict::Right;
  }
  if (training_) {
    CountMistake();
    return Verdict::WrongCounted;
  }
  // A wrong digit never enters the cell, so a lost game ended with No is kept as it stood before it.
  return Verdict::Lost;
}

PressOutcome Game::ReportVerdict(Verdict verdict) {
  switch (verdict) {
    case Verdict::Ignored:
      return PressOutcome::Ignored;
    case Verdict::Right:
      view_.PanelResize();
      return PressOutcome::Right;
    case Verdict::Won:
      ShowWin();
      if (!Dialogs().AskYesNo("", Texts().StrAskNewGame)) return PressOutcome::WonQuit;
      StartNewGame();
      return PressOutcome::WonNewGame;
    case Verdict::WrongCounted:
      Dialogs().Warn(Texts().StrCaptionWrong, Texts().StrWrong);
      view_.PanelResize();
      return PressOutcome::WrongCounted;
    case Verdict::Lost:
      // The clock runs on while the question is open.
      if (!Dialogs().AskYesNo(Texts().StrCaptionLoss, Texts().StrLostAskNewGame))
        return PressOutcome::LostQuit;
      StartNewGame();
      return PressOutcome::LostNewGame;
  }
  return PressOutcome::Ignored;  // not reached: every verdict is handled above
}

bool Game::StoreMarks(int index, DigitSet marks) {
  CheckIndex(index);
  if (Cells[index].Solved) return false;
  SetCellMarks(index, marks);
  Cells[index].Pressed = false;
  view_.PanelResize();
  return true;
}

}  // namespace sudoku
