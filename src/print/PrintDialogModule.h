// What the print module offers the game: the print dialog, then the sheets painted on the chosen printer.
#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

// Paints the sheets on the printer; false when it could not be painted.
using SudokuPagePainter = std::function<bool(QPagedPaintDevice& device)>;

// Shows the print dialog over `parent` and, when the player prints, paints with `paint`. True when nothing
// failed (also when the player cancelled). Looked up by name in the module.
using SudokuPrintWithDialogFunction = bool (*)(QWidget* parent, const QString* creator,
                                               const SudokuPagePainter* paint);
inline constexpr const char* kSudokuPrintWithDialogName = "SudokuPrintWithDialog";
// The module's base name, beside the program.
inline constexpr const char* kSudokuPrintModuleName = "sudoku-print";
