// The windows' remembered sizes and positions: read at the first showing, written at exit.
#pragma once

#include <QWidget>

#include "storage/IniFile.h"

namespace sudoku {

// The windows whose outer bounds the settings file remembers besides the main window's.
struct RememberedWindows {
  QWidget* Main = nullptr;
  QWidget* Chooser = nullptr;
  QWidget* Settings = nullptr;
  QWidget* Records = nullptr;
  QWidget* Statistics = nullptr;  // made when first opened: none until then
};

// The chooser's, the records window's and the statistics window's outer sizes from the file (defaults:
// 128 x 138, and the other windows' own sizes).
void RestoreWindowSizes(const IniFile& store, const RememberedWindows& windows);
// The settings dialog's, the records window's and the statistics window's places (defaults: 100, 70).
void RestoreWindowPositions(const IniFile& store, const RememberedWindows& windows);

// The outer sizes of the main window, the chooser, the records and the statistics window, in that order.
void StoreWindowSizes(IniWriter& store, const RememberedWindows& windows);
// The places of the main window, the settings dialog, the records and the statistics window, in that order.
void StoreWindowPositions(IniWriter& store, const RememberedWindows& windows);

}  // namespace sudoku
