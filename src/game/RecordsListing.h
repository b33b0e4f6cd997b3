// The records table as the records window lists it: one line per place, hardest level first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/IniFile.h"

namespace sudoku {

// "%2d. %-20s %8s" of the place, the name and the time text of `seconds`, with widths counted in
// characters (UTF-8), so that names in any script line up. A name longer than 20 characters is written
// whole and pushes the time to the right.
std::string FormatRecordLine(int place, std::string_view name, int seconds);

struct RecordsListing {
  std::vector<std::string> Lines;  // from place 1 on
  std::string Error;               // why the listing stopped before place 10, or empty
};

// Lines for places 1 to 10. A place whose stored time is not a number stops the listing there:
// the lines before it are kept and the conversion error's message is returned beside them.
RecordsListing ListRecords(const IniFile& store);

}  // namespace sudoku
