// The records table: one place per difficulty in section "rec" of the settings file, scrambled.
#pragma once

#include <string>
#include <string_view>

#include "storage/IniFile.h"

namespace sudoku {

// The plain value of a place that has no key: twenty "-", "#", "0".
extern const std::string_view DefaultRecord;

struct RecordParts {
  std::string Name;
  std::string TimeText;
};

// The name before the first "#" (untrimmed) and the time text after it (bytes <= 32 trimmed from both ends).
RecordParts SplitRecord(std::string_view value);

struct RecordPlace {
  std::string Name;
  std::string TimeText;
  int Seconds = 0;  // 0: the place is empty
};

// The key byte that scrambles place `place` (1..10): 3, 5, 6, 1, 7, 2, 4, 6, 5, 3 for places 1 to 10.
// Throws std::out_of_range for any other place.
unsigned char PlaceByte(int place);
// The place holding the best time of `difficulty` (1..10): 11 - difficulty.
int PlaceForDifficulty(int difficulty);

// Throws ConversionError ("'<text>' is not a valid integer value") when the time text is not a number.
RecordPlace ReadPlace(const IniFile& store, int place);
// Stores `name` + "#" + `seconds` scrambled with PlaceByte(place) under key `place` of section "rec".
// The name is stored so that the place stays readable: each "#" in it becomes "№", each control character
// a blank, and a name longer than a stored value can hold is cut at a character boundary.
void WritePlace(IniFile& store, int place, std::string_view name, int seconds);

}  // namespace sudoku
