// The board's geometry tables, built once at compile time.
#include "engine/Houses.h"

namespace sudoku {
namespace {

// Three tables are filled at compile time: the cells of each unit, the units of each cell and the
// peers of each cell. The functions at the end hand out references into these constants, so a
// lookup copies nothing and the result stays valid for the whole run. The index is not checked: a
// unit must be 0..26 and a cell 0..80.
constexpr std::array<std::array<std::uint8_t, 9>, kUnitCount> MakeUnitCells() {
  std::array<std::array<std::uint8_t, 9>, kUnitCount> units{};
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      units[RowUnit(i)][j] = static_cast<std::uint8_t>(i * 9 + j);
      units[ColumnUnit(i)][j] = static_cast<std::uint8_t>(j * 9 + i);
      // Box i = 4, place j = 5: row 4 / 3 * 3 + 5 / 3 = 4, column 4 % 3 * 3 + 5 % 3 = 5, so cell
      // 41.
      units[BoxUnit(i)][j] = static_cast<std::uint8_t>((i / 3 * 3 + j / 3) * 9 + i % 3 * 3 + j % 3);
    }
  }
  return units;
}

constexpr std::array<std::array<std::uint8_t, 3>, kCellCount> MakeCellUnits() {
  std::array<std::array<std::uint8_t, 3>, kCellCount> units{};
  for (int cell = 0; cell < kCellCount; ++cell)
    units[cell] = {static_cast<std::uint8_t>(RowUnit(RowOf(cell))),
                   static_cast<std::uint8_t>(ColumnUnit(ColumnOf(cell))),
                   static_cast<std::uint8_t>(BoxUnit(BoxOf(cell)))};
  return units;
}

constexpr std::array<std::array<std::uint8_t, 20>, kCellCount> MakePeers() {
  std::array<std::array<std::uint8_t, 20>, kCellCount> peers{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    int count = 0;
    // Eight cells in the row, eight in the column and four more in the box make exactly 20, so
    // count never passes the array's end.
    for (int other = 0; other < kCellCount; ++other)
      if (Sees(cell, other)) peers[cell][count++] = static_cast<std::uint8_t>(other);
  }
  return peers;
}

constexpr auto kUnitCells = MakeUnitCells();
constexpr auto kCellUnits = MakeCellUnits();
constexpr auto kPeers = MakePeers();

}  // namespace

const std::array<std::uint8_t, 9>& UnitCells(int unit) {
  return kUnitCells[unit];
}
const std::array<std::uint8_t, 3>& CellUnits(int cell) {
  return kCellUnits[cell];
}
const std::array<std::uint8_t, 20>& Peers(int cell) {
  return kPeers[cell];
}

}  // namespace sudoku
