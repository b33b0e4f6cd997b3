// The unfinished game in section "save" of the settings file, guarded by an MD5 digest.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "storage/IniFile.h"

namespace sudoku {

struct SavedGame {
  std::array<std::uint8_t, 81> Solution{};  // by cell index, digits 1..9
  std::array<bool, 81> Solved{};            // by cell index
  bool Training = false;
  int Difficulty = 1;  // 1..10
  int Seconds = 0;     // never negative
};

// Writes save1..save9, then save0 (the digest), each write reaching the file at once.
void StoreSavedGame(IniFile& store, const SavedGame& game);
// The stored game, or nothing when the section is missing, damaged, tampered with or malformed.
std::optional<SavedGame> ReadSavedGame(const IniFile& store);

}  // namespace sudoku
