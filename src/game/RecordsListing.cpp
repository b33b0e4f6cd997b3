// Formatting of the records list.
#include "game/RecordsListing.h"

#include "game/RecordsTable.h"
#include "util/Errors.h"
#include "util/functions.h"

namespace sudoku {
namespace {

constexpr int kPlaces = 10;
constexpr int kNameWidth = 20;
constexpr int kTimeWidth = 8;
constexpr int kPlaceWidth = 2;

// Characters of a UTF-8 text: every byte that does not continue a sequence starts one.
int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char byte : text) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string Blanks(int count) {
  return std::string(count > 0 ? count : 0, ' ');
}

std::string AlignRight(std::string_view text, int width) {
  return Blanks(width - CharacterCount(text)) + std::string(text);
}

std::string AlignLeft(std::string_view text, int width) {
  return std::string(text) + Blanks(width - CharacterCount(text));
}

}  // namespace

std::string FormatRecordLine(int place, std::string_view name, int seconds) {
  return AlignRight(std::to_string(place), kPlaceWidth) + ". " + AlignLeft(name, kNameWidth) + " " +
         AlignRight(TimeText(seconds), kTimeWidth);
}

RecordsListing ListRecords(const IniFile& store) {
  RecordsListing listing;
  for (int place = 1; place <= kPlaces; ++place) {
    try {
      const RecordPlace record = ReadPlace(store, place);
      listing.Lines.push_back(FormatRecordLine(place, record.Name, record.Seconds));
    } catch (const ConversionError& error) {
      listing.Error = error.what();
      break;
    }
  }
  return listing;
}

}  // namespace sudoku
