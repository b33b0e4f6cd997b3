// Places the main window, restores its remembered size and place, and keeps it between the smallest
// playable size and the screen.
#include "MainWindowSize.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "StatusLine.h"
#include "game/GridLayout.h"
#include "game/WindowFit.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsSection.h"

namespace sudoku {
namespace {

// A cell smaller than this no longer shows its digit or its marks.
constexpr int kPlayableCell = 20;
// The board's place in the client area: 26 above it for the top row, 6 below it.
constexpr int kBoardTop = 26;
constexpr int kBoardBottomMargin = 6;
// The gaps that count towards the minimum: a wider one the player chose may leave the board partly
// out of sight rather than make the window larger than the screen.
constexpr std::uint32_t kLargestCountedGap = 40;

}  // namespace

MainWindowSize::MainWindowSize(QMainWindow& window) : window_(window), outerSize_(new OuterSizer(&window)) {}

void MainWindowSize::PlaceAtStart() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const Point start = WindowStartPosition(screen.width(), screen.height());
  window_.move(start.X, start.Y);
  outerSize_->Set(kStartWindowSize, kStartWindowSize);
}

void MainWindowSize::ReadRemembered(const IniFile& store, const TopRow& row, std::uint32_t blockGap) {
  if (Read(store, kSaveSize)) {
    // A size too small to play in counts as none: the window keeps its designed size.
    const QSize designed = window_.frameGeometry().size();
    const QSize minimum = PlayableMinimum(row, blockGap);
    const int width =
        RememberedLength(ReadInteger(store, kFormWidth, designed.width()), designed.width(), minimum.width());
    outerSize_->Set(width, designed.height());
    outerSize_->Set(width, RememberedLength(ReadInteger(store, kFormHeight, designed.height()),
                                            designed.height(), minimum.height()));
  }
  if (Read(store, kSavePos)) {
    window_.move(Read(store, kFormLeft), window_.y());
    window_.move(window_.x(), Read(store, kFormTop));
  }
  outerSize_->KeepOnScreen();
}

QSize MainWindowSize::PlayableMinimum(const TopRow& row, std::uint32_t blockGap) const {
  const int gap = static_cast<int>(std::min(blockGap, kLargestCountedGap));
  const int board = 9 * kPlayableCell + 4 * gap;
  const int width = std::max(row.MinimumWidth(), board + 12);
  const QStatusBar* gradeLine = StatusLine::Of(window_).Made();
  const int gradeHeight = gradeLine && gradeLine->isVisibleTo(&window_) ? gradeLine->sizeHint().height() : 0;
  const int height =
      window_.menuBar()->sizeHint().height() + kBoardTop + board + kBoardBottomMargin + gradeHeight;
  return QSize(width, height) + Frame();
}

// A huge window only makes every cell slow to draw.
void MainWindowSize::ApplyLimits(const TopRow& row, std::uint32_t blockGap) {
  const QSize maximum = ScreenRoom() - Frame();
  window_.setMaximumSize(maximum);
  window_.setMinimumSize((PlayableMinimum(row, blockGap) - Frame()).boundedTo(maximum));
}

QSize MainWindowSize::ScreenRoom() const {
  const QScreen* shown = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
  return shown->availableGeometry().size();
}

QSize MainWindowSize::Frame() const {
  return window_.frameGeometry().size() - window_.geometry().size();
}

}  // namespace sudoku
