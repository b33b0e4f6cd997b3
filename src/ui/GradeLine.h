// The puzzle's grade on a line of its own under the main window's board.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <optional>

#include "engine/Ladder.h"

namespace sudoku {

struct InterfaceStrings;

// The line's label `GradeL`, hidden; the line itself is made when something first shows on it.
QLabel* CreateGradeLine(QMainWindow& window);
// The hardest technique of `grade` on the line, or the line hidden when there is no grade and nothing else
// on it shows (`othersShown`: the hint's line or counter); true when the line appeared or went, which
// changes the window's smallest size.
bool ShowGrade(QMainWindow& window, QLabel& gradeL, const std::optional<PuzzleGrade>& grade,
               const InterfaceStrings& texts, bool othersShown = false);

}  // namespace sudoku
