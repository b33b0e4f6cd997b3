// Keeps a remembered window rectangle usable on the screen it is shown on.
#include "game/WindowFit.h"

#include <algorithm>

namespace sudoku {

namespace {

// One axis: the length between the minimum and the room there is, the start inside the room.
void FitSpan(int& start, int& length, int roomStart, int roomLength, int minimum) {
  roomLength = std::max(roomLength, 1);
  length = std::clamp(length, std::min(minimum, roomLength), roomLength);
  // Measured from the room's start, so that no sum leaves 32 bits whatever the remembered place.
  const long long offset = static_cast<long long>(start) - roomStart;
  start = roomStart + static_cast<int>(std::clamp<long long>(offset, 0, roomLength - length));
}

}  // namespace

int RememberedLength(int stored, int designed, int playableMinimum) {
  return stored <= 0 || stored < playableMinimum ? designed : stored;
}

Rect FitToScreen(const Rect& window, const Rect& available, int minimumWidth, int minimumHeight) {
  Rect fitted = window;
  FitSpan(fitted.Left, fitted.Width, available.Left, available.Width, minimumWidth);
  FitSpan(fitted.Top, fitted.Height, available.Top, available.Height, minimumHeight);
  return fitted;
}

}  // namespace sudoku
