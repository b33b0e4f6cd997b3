// The session's view and the board's moves on the main window.
#include "MainWindowView.h"

#include <QRect>
#include <algorithm>

#include "PlayFeatures.h"
#include "Unit1.h"

namespace sudoku {

// Passes the board's signals to the window and the session, and carries the session's answers back
// to the board, clock and labels. A press or typed digit goes through RunMove, which runs it under
// the window's error guard and then closes the window or gives the board the focus again. Marks
// change under the same guard but skip RunMove, as they yield no outcome. The view holds only a
// reference to the window, so the state it works on is the window's own.
void MainWindowView::WireBoard() {
  BoardPanel* board = form_.Panel;
  QObject::connect(board, &BoardPanel::CellPressed, &form_, [this](int index, MouseButton button) {
    form_.Button1MouseDown(form_.Panel->Cells().at(index), button);
  });
  QObject::connect(board, &BoardPanel::ChooserWanted, &form_,
                   [this](int index, MouseButton button) { PressCell(index, button); });
  QObject::connect(board, &BoardPanel::DigitTyped, &form_,
                   [this](int index, int digit) { EnterDigit(index, digit); });
  QObject::connect(board, &BoardPanel::MarkToggled, &form_, [this](int index, int digit) {
    form_.Guarded([&] { form_.Session().ToggleMark(index, digit); });
  });
  QObject::connect(board, &BoardPanel::MarksCleared, &form_, [this](int index) {
    form_.Guarded([&] { form_.Session().StoreMarks(index, kNoDigits); });
  });
  QObject::connect(board, &BoardPanel::Resized, &form_,
                   [this] { form_.Guarded([this] { form_.PanelResize(); }); });
}

void MainWindowView::PressCell(int index, MouseButton button) {
  // The cursor moves first, so it stands on the pressed cell whatever comes of the move.
  form_.SetCursorCell(index);
  RunMove([&] {
    const QRect place = form_.Panel->Cells().at(index)->geometry();
    const QRect outer = form_.frameGeometry();
    // The window's corner is in screen coordinates, the cell's rectangle relative to its parent
    // widget: a window at (100, 50) and a 40-pixel cell at (80, 120) give {100, 50, {80, 120, 40,
    // 40}}.
    const CellFrame frame{outer.x(), outer.y(), {place.x(), place.y(), place.width(), place.height()}};
    return form_.Session().Press(index, button, frame);
  });
}

void MainWindowView::EnterDigit(int index, int digit) {
  RunMove([&] { return form_.Session().Enter(index, digit); });
}

void MainWindowView::RunMove(const std::function<PressOutcome()>& move) {
  // Stays Ignored when the move throws before it returns an outcome.
  PressOutcome outcome = PressOutcome::Ignored;
  form_.Guarded([&] { outcome = move(); });
  if (EndsProgram(outcome))
    form_.close();
  else
    form_.ReturnFocusToBoard();
}

int MainWindowView::PanelCellCount() const {
  // Counts direct children only, so widgets nested inside a cell would not add to the number.
  return static_cast<int>(form_.Panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size());
}

void MainWindowView::ShowCell(int index) {
  form_.Panel->ShowCell(index);
}

void MainWindowView::HoldCell(int index, bool held) {
  form_.Panel->HoldCell(index, held);
}

void MainWindowView::PanelResize() {
  // The gap is capped while still unsigned; cast first, a value above the int range could turn
  // negative and slip under the cap.
  form_.Panel->LayOut(static_cast<int>(std::min<std::uint32_t>(form_.BlockGap, kMaxBlockGap)));
  ShowLabels();
}

void MainWindowView::SetClockRunning(bool on) {
  on ? form_.Timer1->start() : form_.Timer1->stop();
}

void MainWindowView::BoardReplaced() {
  form_.Panel->ReleaseCells();
  // The features may not exist yet when a board is replaced, hence the test.
  if (form_.features_) form_.features_->EndHint();
  form_.Panel->PlaceCursorAtStart();
}

void MainWindowView::SetBlockGap(int pixels) {
  // Negative input becomes 0 before the cast; -1 would otherwise wrap to 4294967295.
  form_.BlockGap = static_cast<std::uint32_t>(std::max(0, pixels));
  form_.ApplySizeLimits();
  form_.Guarded([this] { form_.PanelResize(); });
}

void MainWindowView::SetUniquePuzzles(int choice) {
  form_.Model().SetUniquePuzzles(choice);
}

void MainWindowView::SetAidOptions(const AidOptions& options) {
  form_.features_->SetOptions(options);
}

void MainWindowView::ShowLabels() {
  form_.topRow_.Show(form_.Model());
  form_.ShowGrade();
  // Comes last, because the row is fitted to the texts just written.
  FitLabels();
}

void MainWindowView::FitLabels() {
  form_.topRow_.Fit();
  // Longer captions make the row, and so the smallest playable window, wider.
  form_.ApplySizeLimits();
}

}  // namespace sudoku
