// The main window's place and size: the designed start, the remembered size and place, and its limits.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <cstdint>

#include "OuterSizer.h"
#include "TopRow.h"
#include "storage/IniFile.h"

namespace sudoku {

// The window is never smaller than the size at which every control and the whole board show, nor larger
// than the screen's room. `blockGap` is the board's gap between its 3 x 3 blocks as the player set it.
class MainWindowSize {
 public:
  // Made with the window, before its controls: it keeps the outer size right once the frame is known.
  explicit MainWindowSize(QMainWindow& window);

  // The designed 500 x 500 window centred on the screen, then shrunk to 450 x 450 around its top-left
  // corner.
  void PlaceAtStart();
  // The size and place the settings file remembers, where it asks for them to be restored.
  void ReadRemembered(const IniFile& store, const TopRow& row, std::uint32_t blockGap);
  // The smallest outer size at which every control and the whole board show.
  QSize PlayableMinimum(const TopRow& row, std::uint32_t blockGap) const;
  // Sets the window's smallest and largest size from the playable minimum and the screen's room.
  void ApplyLimits(const TopRow& row, std::uint32_t blockGap);

 private:
  QSize ScreenRoom() const;
  QSize Frame() const;

  QMainWindow& window_;
  OuterSizer* outerSize_;
};

}  // namespace sudoku
