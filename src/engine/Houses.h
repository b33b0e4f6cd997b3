// The board's geometry for the solving techniques: the 27 units, the units of a cell, and which cells see
// each other.
#pragma once

#include <array>
#include <cstdint>

#include "util/CellCount.h"

namespace sudoku {

inline constexpr int kUnitCount = 27;

// Units are numbered 0..8 for the rows, 9..17 for the columns and 18..26 for the boxes (boxes row-major).
enum class UnitKind : std::uint8_t { Row, Column, Box };

constexpr int RowOf(int cell) {
  return cell / 9;
}
constexpr int ColumnOf(int cell) {
  return cell % 9;
}
constexpr int BoxOf(int cell) {
  return cell / 27 * 3 + cell % 9 / 3;
}
constexpr int RowUnit(int row) {
  return row;
}
constexpr int ColumnUnit(int column) {
  return 9 + column;
}
constexpr int BoxUnit(int box) {
  return 18 + box;
}
constexpr UnitKind KindOf(int unit) {
  return static_cast<UnitKind>(unit / 9);
}
// 1..9 within its kind, as a player counts it.
constexpr int UnitNumber(int unit) {
  return unit % 9 + 1;
}

// The nine cells of a unit in reading order.
const std::array<std::uint8_t, 9>& UnitCells(int unit);
// The cell's row, column and box unit.
const std::array<std::uint8_t, 3>& CellUnits(int cell);
// The twenty other cells sharing a unit with the cell.
const std::array<std::uint8_t, 20>& Peers(int cell);

// True when two different cells share a unit.
constexpr bool Sees(int a, int b) {
  return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b));
}

}  // namespace sudoku
