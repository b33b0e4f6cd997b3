// The dialog that takes a typed or pasted puzzle and says at once what it is: its givens, broken rules,
// solutions and grade. OK is offered only for a puzzle with exactly one solution.
#pragma once

#include <QDialog>

#include "game/PuzzleCheck.h"

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;

namespace sudoku {

class PuzzleEntryDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PuzzleEntryDialog(QWidget* parent = nullptr);

  void ApplyTexts(const InterfaceStrings& texts);
  void SetText(const QString& text);
  // The givens and their check as the text stands.
  const SudokuBoard& Givens() const { return reading_.Givens; }
  const GivensCheck& Check() const { return check_; }
  bool Playable() const { return reading_.Ok() && check_.Playable(); }

  QPlainTextEdit* PuzzleTextE;
  QLabel* PuzzlePromptL;
  QLabel* PuzzleCheckL;
  QDialogButtonBox* PuzzleButtons;

 private:
  void PuzzleTextEChange();

  PuzzleReading reading_;
  GivensCheck check_;
};

}  // namespace sudoku
