// Formatting of the records list.
#include "game/RecordsListing.h"

#include "game/RecordsTable.h"
#include "util/Errors.h"
#include "util/TextEncoding.h"
#include "util/functions.h"

namespace sudoku {
namespace {

// Turns the ten stored places into display lines: ListRecords reads them in order and
// FormatRecordLine pads the parts, until a time that is not a number ends the list.
constexpr int kPlaces = 10;
constexpr int kNameWidth = 20;
constexpr int kTimeWidth = 8;
constexpr int kPlaceWidth = 2;

// Blanks that fill `text` up to `width` characters; none when it is as long or longer.
std::string Filling(std::string_view text, int width) {
  // Counted in characters, not bytes, since a letter outside ASCII takes several bytes and would
  // leave its line short of blanks.
  const std::size_t length = Utf8Length(text);
  const auto wanted = static_cast<std::size_t>(width);
  // Compared before subtracting because the difference is unsigned: a name of 23 characters in a
  // width of 20 would wrap to a huge count instead of giving no blanks.
  return std::string(length < wanted ? wanted - length : 0, ' ');
}

std::string AlignRight(std::string_view text, int width) {
  return Filling(text, width) + std::string(text);
}

std::string AlignLeft(std::string_view text, int width) {
  return std::string(text) + Filling(text, width);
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
