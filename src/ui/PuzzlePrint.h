// Puzzles drawn on paper: boards of vector lines with a clear font, the 3 x 3 blocks in heavier lines,
// black on white, a caption with each puzzle's grade, and optionally the solutions on a last page.
#pragma once

#include <QString>
#include <vector>

#include "game/PrintPuzzles.h"
#include "texts/Languages.h"

class QPagedPaintDevice;
class QPainter;

namespace sudoku {

// Draws the puzzles `perPage` to a page (1, 2, 4 or 6), then, when `solutions` is set, every solution
// together on a last page. The painter is open on `device`.
void PaintPuzzleSheets(QPainter& painter, QPagedPaintDevice& device,
                       const std::vector<PrintedPuzzle>& puzzles, int perPage, bool solutions,
                       const InterfaceStrings& texts);

// The same on any paged device, such as a printer the player chose; false when it could not be painted.
bool PrintPuzzleSheets(QPagedPaintDevice& device, const std::vector<PrintedPuzzle>& puzzles, int perPage,
                       bool solutions, const InterfaceStrings& texts);

// The same into a PDF file of A4 pages; false when the file could not be written.
bool WritePuzzlePdf(const QString& path, const std::vector<PrintedPuzzle>& puzzles, int perPage,
                    bool solutions, const InterfaceStrings& texts);

// "Puzzle 2: Pointing (1.7)", the caption over a puzzle.
QString PuzzleCaption(int number, const PrintedPuzzle& puzzle, const InterfaceStrings& texts);

}  // namespace sudoku
