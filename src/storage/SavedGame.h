// The unfinished game in section "save" of the settings file, guarded by an MD5 digest.
#pragma once

#include <optional>
#include <string_view>

#include "storage/IniFile.h"
#include "storage/SavedGameFields.h"

namespace sudoku {

// Writes save1..save9, then save0 (the digest): each write reaching the file at once when `store` is the
// file, all of them together when it is a batch (IniFile::Batch), which is what keeps a crash half-way
// from leaving a section whose digest fails. Keys save1..save3
// hold the solved flags of cells 0..29, 30..59 and 60..80 as binary read in hexadecimal, save4..save8 the
// solution digits of cells 0..74 in groups of 15 as hexadecimal, save9 the last six digits, the training
// flag, difficulty - 1 and the seconds as one hexadecimal number, save0 the MD5 of all of it.
// The solution digits are 1..9 and the difficulty 1..10.
// In the same batch go savegivens (the given flags as 81 characters "0" and "1") and savemarks (each cell's
// marks as three hexadecimal characters), each followed by "/" and the MD5 of its text and save0's digest,
// so that a value left over from another game, or beside a damaged game, never passes; and savehints, the
// hints given in the game in decimal, sealed alike. So does saveentered ("1") for a puzzle entered from
// outside; it is empty for the game's own puzzles.
void StoreSavedGame(IniWriter& store, const SavedGame& game);
// Empties every key of the section: no game is kept, and the next start makes a new one (its digest, now
// empty, matches nothing).
void ClearSavedGame(IniWriter& store);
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
// leading zeros are accepted. Without a savegivens or savemarks that passes its own digest (a file written
// before they existed, or damaged) the solved cells count as given and no cell has marks; without a
// savehints that passes, the game has had no hints.
SavedGameReading ExamineSavedGame(const IniFile& store);
// The stored game of ExamineSavedGame, or nothing when it was turned away.
std::optional<SavedGame> ReadSavedGame(const IniFile& store);

}  // namespace sudoku
