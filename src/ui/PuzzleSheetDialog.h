// The choices of a printed or exported sheet: the puzzle on the board or new ones (how many, how many to
// a page, their difficulty and kind), and whether their solutions follow on a last page.
#pragma once

#include <QDialog>

#include "engine/LogicPuzzle.h"
#include "texts/Languages.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace sudoku {

struct SheetOrder {
  bool Current = true;  // the puzzle on the board; else `Count` new ones
  int Count = 4;
  int PerPage = 4;  // 1, 2, 4 or 6
  int Difficulty = 5;
  int Kind = kOneSolutionPuzzles;
  bool Solutions = false;
};

class PuzzleSheetDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PuzzleSheetDialog(QWidget* parent = nullptr);

  void ApplyTexts(const InterfaceStrings& texts);
  SheetOrder Order() const;
  void SetOrder(const SheetOrder& order);

  QRadioButton* SheetCurrentRB;
  QRadioButton* SheetNewRB;
  QSpinBox* SheetCountSE;
  QComboBox* SheetPerPageCB;
  QSpinBox* SheetDifficultySE;
  QComboBox* SheetKindCB;
  QCheckBox* SheetSolutionsChb;

 private:
  QLabel* AddLabel(const char* name);
  void ShowEnabled();

  QLabel* countL_;
  QLabel* perPageL_;
  QLabel* difficultyL_;
};

}  // namespace sudoku
