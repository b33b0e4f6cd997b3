// The commands that bring puzzles in and take them out: enter or paste one, open and save puzzle files,
// copy the puzzle, print it or export it as PDF. Their items live in the main window's play menu.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Solver.h"
#include "game/PrintPuzzles.h"

class QAction;
class QPagedPaintDevice;

namespace sudoku {

class TForm1;
class IniFile;
class PuzzleEntryDialog;
class PuzzleSheetDialog;

class PuzzleCommands : public QObject {
  Q_OBJECT

 public:
  // `store` is the settings file, where the next line of a file of many puzzles is remembered.
  PuzzleCommands(TForm1& form, IniFile& store);
  ~PuzzleCommands() override;

  void ApplyTexts();

  // The entry dialog, opened on `text`; the puzzle is played when the player confirms it.
  void EnterPuzzle(const QString& text);
  // Plays the givens when they have exactly one solution, with the played digits that agree with it
  // solved; otherwise says why and changes nothing. True when the game started.
  bool StartPuzzle(const SudokuBoard& givens, const std::optional<SudokuBoard>& played = std::nullopt);
  // Reads a puzzle file and plays its puzzle (of many, the remembered next one); a file that is no puzzle
  // is named with its line in a message and changes nothing.
  bool OpenFile(const QString& path);
  // Writes the puzzle's givens and the board as played in the 9-line form.
  bool SaveFile(const QString& path);
  void CopyPuzzle();
  // The sheet dialog's puzzles drawn into a PDF file at `path`.
  bool ExportPdf(const QString& path);
  // The sheet dialog's puzzles painted on `device`: the printer the print dialog set up, or a test's.
  bool Print(QPagedPaintDevice& device);

  // Shows a message to the player; a test puts its own in place of the message box.
  std::function<void(const QString& text)> Tell;

  QAction* EnterPuzzleMI;
  QAction* PastePuzzleMI;
  QAction* OpenPuzzleMI;
  QAction* SavePuzzleMI;
  QAction* CopyPuzzleMI;
  QAction* ExportPdfMI;
  QAction* PrintMI;
  // Made when first used, as the windows not shown at start are.
  PuzzleSheetDialog* SheetDialog();

 private:
  QAction* AddAction(const char* name, const QKeySequence& key);
  void EnterPuzzleMIClick();
  void OpenPuzzleMIClick();
  void SavePuzzleMIClick();
  void ExportPdfMIClick();
  void PrintMIClick();
  // The puzzles the sheet dialog orders: the one on the board, or new ones.
  std::vector<PrintedPuzzle> OrderedPuzzles();
  void RememberNextLine(const QString& path, int nextLine);
  int RememberedLine(const QString& path) const;

  TForm1& form_;
  IniFile& store_;
  PuzzleEntryDialog* entry_ = nullptr;
  PuzzleSheetDialog* sheet_ = nullptr;
};

}  // namespace sudoku
