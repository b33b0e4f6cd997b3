// The unfinished game in section "save" of the settings file, guarded by an MD5 digest.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "storage/IniFile.h"

namespace sudoku {

struct SavedGame {
  std::array<std::uint8_t, 81> Solution{};  // by cell index, digits 1..9
  std::array<bool, 81> Solved{};            // by cell index
  bool Training = false;
  int Difficulty = 1;  // 1..10
  int Seconds = 0;     // never negative
};

// Writes save1..save9, then save0 (the digest): each write reaching the file at once when `store` is the
// file, all of them together when it is a batch (IniFile::Batch), which is what keeps a crash half-way
// from leaving a section whose digest fails. Keys save1..save3
// hold the solved flags of cells 0..29, 30..59 and 60..80 as binary read in hexadecimal, save4..save8 the
// solution digits of cells 0..74 in groups of 15 as hexadecimal, save9 the last six digits, the training
// flag, difficulty - 1 and the seconds as one hexadecimal number, save0 the MD5 of all of it.
// The solution digits are 1..9 and the difficulty 1..10.
void StoreSavedGame(IniWriter& store, const SavedGame& game);
// Why a stored game was turned away; the player sees a new game whatever it is, a log line tells them apart.
enum class SavedGameRefusal {
  None,     // the game was read
  Missing,  // no digest (save0): no game was ever stored, or the section is gone
  Digest,   // the digest does not match the other keys: a damaged, incomplete or edited section
  Length,   // with a matching digest, a text of the wrong length (only an edit by hand gets here)
  Digit,    // with a matching digest, a character out of place: a solution digit 0, a letter in the tail
  Range,    // with a matching digest, more seconds than an int holds
};

// "none", "missing", "digest", "length", "digit", "range".
std::string_view SavedGameRefusalName(SavedGameRefusal refusal);

struct SavedGameReading {
  std::optional<SavedGame> Game;  // present exactly when Refusal is None
  SavedGameRefusal Refusal = SavedGameRefusal::None;
};

// The stored game, or why there is none: the section is missing, damaged or tampered with (its digest
// does not match), or malformed although its digest matches. Hexadecimal letters in either case and
// leading zeros are accepted.
SavedGameReading ExamineSavedGame(const IniFile& store);
// The stored game of ExamineSavedGame, or nothing when it was turned away.
std::optional<SavedGame> ReadSavedGame(const IniFile& store);

}  // namespace sudoku
