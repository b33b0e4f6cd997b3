// Work that waits until a window is on screen.
#pragma once

#include <QWidget>
#include <functional>

namespace sudoku {

// Runs `work` once, from the event loop, after `window` is first painted: work that no one sees before the
// window is on screen then delays neither its mapping nor its first picture. Nothing runs if the window
// goes before it is painted.
void AfterFirstPaint(QWidget& window, std::function<void()> work);

}  // namespace sudoku
