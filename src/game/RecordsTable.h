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

// The key byte (1..15) that scrambles place `place` (1..10).
unsigned char PlaceByte(int place);
// The place holding the best time of `difficulty` (1..10): 11 - difficulty.
int PlaceForDifficulty(int difficulty);

// Throws ConversionError ("'<text>' is not a valid integer value") when the time text is not a number.
RecordPlace ReadPlace(const IniFile& store, int place);
void WritePlace(IniFile& store, int place, std::string_view name, int seconds);

}  // namespace sudoku
