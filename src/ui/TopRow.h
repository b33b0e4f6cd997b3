// The main window's top row: the clock, the training count and box, the difficulty's caption, value and
// slider.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QWidget>

#include "Anchors.h"
#include "TopRowFit.h"

namespace sudoku {

class Game;
struct InterfaceStrings;

// The row's controls under their designed names.
struct TopRowControls {
  QLabel* TimeL = nullptr;
  QLabel* TreningErrL = nullptr;
  QCheckBox* TreningChb = nullptr;
  QLabel* DifficultL = nullptr;
  QLabel* DifficultValueL = nullptr;
  QSlider* DifficultTB = nullptr;
};

// Keeps the row at its designed places: the clock on the left, the other controls following the right
// edge, and the board below them filling the rest; labels widen to their texts.
class TopRow {
 public:
  // Makes the controls on `client` at their designed sizes, the training box and the slider reached by Tab.
  const TopRowControls& Create(QWidget* client);

  // Gives the row and the board their designed places in a window `outerWidth` wide and anchors them to
  // the client area's edges; once, after the client area has its first size.
  void Place(QWidget* board, int outerWidth);
  // The clock, the count of mistakes (shown in training only) and the difficulty of `game`.
  void Show(const Game& game) const;
  // The training box and the slider set to the mode and difficulty of `game` without their change
  // handlers: the game has run those rules already, the controls only show the result.
  void ShowModeOf(const Game& game) const;
  // The captions and tooltips of the interface's language.
  void ApplyTexts(const InterfaceStrings& texts) const;
  // After the client area's resize: the anchored controls follow it, and the labels fit again.
  void Follow() const;
  // Widens the labels to their texts (never below designed); a longer text moves the controls on its left.
  void Fit() const;
  // The client area's narrowest width at which the whole row shows.
  int MinimumWidth() const;

 private:
  TopRowControls row_;
  Anchors anchors_;
  TopRowFit fit_;
};

}  // namespace sudoku
