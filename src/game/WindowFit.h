// Keeps a remembered window rectangle usable on the screen it is shown on.
#pragma once

#include "game/BoardLayout.h"

namespace sudoku {

// The smallest outer size a remembered window is given: enough to see it, grab its frame and resize it.
inline constexpr int kUsableWindowWidth = 200;
inline constexpr int kUsableWindowHeight = 150;

// A remembered outer width or height: one of 0 or less, or below the smallest length at which the window
// can still be played, counts as never remembered, and the window keeps its designed length.
int RememberedLength(int stored, int designed, int playableMinimum);

// The window's outer rectangle made at least the usable size (or the whole area, when that is smaller),
// at most the available area of its screen, and moved wholly inside that area. A hand-edited size of 0,
// a negative one or 100000, or a place far off the screen, all give a window the player can see and reach.
Rect FitToScreen(const Rect& window, const Rect& available, int minimumWidth = kUsableWindowWidth,
                 int minimumHeight = kUsableWindowHeight);

}  // namespace sudoku
