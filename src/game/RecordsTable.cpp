// The records table in section "rec": ten scrambled places, one per difficulty.
#include "game/RecordsTable.h"

#include <array>
#include <stdexcept>
#include <string>

#include "storage/IniFile.h"
#include "storage/SettingsKeys.h"
#include "util/AsciiText.h"
#include "util/Errors.h"
#include "util/TextEncoding.h"
#include "util/functions.h"

namespace sudoku {
namespace {

// Key bytes 1..7 change only the low three bits of a byte. So printable characters stay printable, the
// digits of the time become "0".."?" ('9' XOR 7 is '>'), and every UTF-8 lead byte keeps its kind (even the
// four-byte leads F0..F7, which a key byte of 8 or more would turn into bytes that lead nothing): a scrambled
// name keeps the byte structure of UTF-8 that the settings file is judged by.
constexpr std::array<unsigned char, 10> kPlaceBytes = {3, 5, 6, 1, 7, 2, 4, 6, 5, 3};

// The name as it can be stored: each "#" (the separator before the time) becomes "№", each control
// character a blank, and a name too long for one value is cut at a character boundary.
std::string StorableName(std::string_view name, std::size_t timeBytes) {
  std::string result;
  for (char c : name) {
    if (c == '#') {
      result += "№";
    } else {
      result += static_cast<unsigned char>(c) < 32 ? ' ' : c;
    }
  }
  return std::string(Utf8Prefix(result, kMaxValueBytes - 1 - timeBytes));
}

}  // namespace

const std::string_view DefaultRecord = "--------------------#0";

RecordParts SplitRecord(std::string_view value) {
  const std::size_t hash = value.find('#');
  std::string_view name = hash == std::string_view::npos ? std::string_view() : value.substr(0, hash);
  std::string_view time = hash == std::string_view::npos ? value : value.substr(hash + 1);
  return RecordParts{std::string(name), std::string(TrimBlankOrControl(time))};
}

unsigned char PlaceByte(int place) {
  if (place < 1 || place > 10)
    throw std::out_of_range("A records place is 1..10, not " + std::to_string(place));
  return kPlaceBytes[place - 1];
}

int PlaceForDifficulty(int difficulty) {
  return 11 - difficulty;
}

RecordPlace ReadPlace(const IniFile& store, int place) {
  const unsigned char key = PlaceByte(place);
  const std::string stored =
      store.ReadString(kRecordsSection, std::to_string(place), XorText(DefaultRecord, key));
  RecordParts parts = SplitRecord(XorText(stored, key));
  const int seconds = StrToInt(parts.TimeText);
  return RecordPlace{std::move(parts.Name), std::move(parts.TimeText), seconds};
}

void WritePlace(IniFile& store, int place, std::string_view name, int seconds) {
  const unsigned char key = PlaceByte(place);
  const std::string time = std::to_string(seconds);
  const std::string plain = StorableName(name, time.size()) + "#" + time;
  store.WriteString(kRecordsSection, std::to_string(place), XorText(plain, key));
}

}  // namespace sudoku
