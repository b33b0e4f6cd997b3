// The main window's size limits: the smallest size at which it can be played, and the screen's room.
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "Unit1.h"
#include "game/WindowFit.h"

namespace sudoku {
namespace {

// A cell smaller than this no longer shows its digit or its marks.
constexpr int kPlayableCell = 20;
// The top row's leftmost control that follows the right edge starts this far from it (W - 370).
constexpr int kTopRowFromRight = 370;
// Between the clock and the controls on the right.
constexpr int kTopRowGap = 4;
// The board's place in the client area: 26 above it for the top row, 6 below it.
constexpr int kBoardTop = 26;
constexpr int kBoardBottomMargin = 6;
// The gaps that count towards the minimum: a wider one the player chose may leave the board partly
// out of sight rather than make the window larger than the screen.
constexpr int kLargestCountedGap = 40;

}  // namespace

QSize TForm1::PlayableMinimum() const {
  const int gap = static_cast<int>(std::min<std::uint32_t>(BlockGap, kLargestCountedGap));
  const int board = 9 * kPlayableCell + 4 * gap;
  const int rowWidth = TimeL->x() + TimeL->width() + kTopRowGap + std::max(kTopRowFromRight, topRow_.Span());
  const int width = std::max(rowWidth, board + 12);
  const int gradeLine = statusBar()->isVisibleTo(this) ? statusBar()->sizeHint().height() : 0;
  const int height = MainMenu1->sizeHint().height() + kBoardTop + board + kBoardBottomMargin + gradeLine;
  const QSize frame = frameGeometry().size() - geometry().size();
  return QSize(width, height) + frame;
}

QSize TForm1::ScreenRoom() const {
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  return shown->availableGeometry().size();
}

// The window cannot be made smaller than it can be played, nor larger than the screen's room: a huge
// window only makes every cell slow to draw.
void TForm1::ApplySizeLimits() {
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize maximum = ScreenRoom() - frame;
  setMaximumSize(maximum);
  setMinimumSize((PlayableMinimum() - frame).boundedTo(maximum));
}

// The frame, the menu bar's final height and the screen are known only once the window is shown and
// framed, which moves it; the limits follow them.
void TForm1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  ApplySizeLimits();
}

}  // namespace sudoku
