// The records places over any settings file: every place reads as a name without "#" and a number, or
// fails with the conversion error the records window shows; the listing agrees with the places; and a
// record written to one place reads back (name made storable, time exact) while every other place reads
// as before. A place outside 1..10 is refused and the file left alone.
//
// Input: the record's name (a FuzzedDataProvider string), then the file's bytes; from the end, the place
// byte and the seconds.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "game/RecordsListing.h"
#include "game/RecordsTable.h"
#include "util/Errors.h"
#include "util/TextEncoding.h"
#include "util/functions.h"

namespace sudoku::fuzz {
namespace {

constexpr std::size_t kMaxNameBytes = 2000;

// A place as read: its fields, or the message of the error its reading threw.
struct PlaceReading {
  RecordPlace Place;
  std::string Error;

  bool operator==(const PlaceReading& other) const {
    return Place.Name == other.Place.Name && Place.TimeText == other.Place.TimeText &&
           Place.Seconds == other.Place.Seconds && Error == other.Error;
  }
};

PlaceReading Read(const IniFile& store, int place) {
  try {
    return {ReadPlace(store, place), {}};
  } catch (const ConversionError& error) {
    return {{}, error.what()};
  }
}

std::vector<PlaceReading> ReadAll(const IniFile& store) {
  std::vector<PlaceReading> places;
  for (int place = 1; place <= 10; ++place)
    places.push_back(Read(store, place));
  return places;
}

void CheckPlaces(const IniFile& store, const std::vector<PlaceReading>& places) {
  for (const PlaceReading& reading : places) {
    if (!reading.Error.empty()) continue;
    Require(reading.Place.Name.find('#') == std::string::npos, "a place's name holds no \"#\"");
    const std::string& time = reading.Place.TimeText;
    Require(!time.empty() && static_cast<unsigned char>(time.front()) > 32 &&
                static_cast<unsigned char>(time.back()) > 32,
            "a place's time text is trimmed of blanks and control characters");
  }
  const RecordsListing listing = ListRecords(store);
  Require(listing.Lines.size() <= 10 && listing.Error.empty() == (listing.Lines.size() == 10),
          "the listing has ten lines or stops at an error");
  for (std::size_t i = 0; i < listing.Lines.size(); ++i) {
    const RecordPlace& place = places[i].Place;
    Require(listing.Lines[i] == FormatRecordLine(static_cast<int>(i) + 1, place.Name, place.Seconds),
            "each listed line shows its place");
    Require(listing.Lines[i].ends_with(TimeText(place.Seconds)), "a listed line ends with the time");
  }
  if (!listing.Error.empty()) {
    Require(listing.Error == places[listing.Lines.size()].Error, "the listing stops at the first bad place");
  }
}

// The name as a record keeps it: "#" as "№", control characters as blanks (for names short enough to
// be kept whole).
std::string StoredName(std::string_view name) {
  std::string result;
  for (const char c : name) {
    if (c == '#') {
      result += "№";
    } else {
      result += static_cast<unsigned char>(c) < 32 ? ' ' : c;
    }
  }
  return result;
}

void CheckWrite(IniFile& store, int place, const std::string& name, int seconds,
                const std::vector<PlaceReading>& before) {
  const std::string bytesBefore = ReadFile(store.Path());
  bool refused = false;
  try {
    WritePlace(store, place, name, seconds);
  } catch (const std::out_of_range&) {
    Require(place < 1 || place > 10, "only a place outside 1..10 is out of range");
    refused = true;
  } catch (const IniWriteError&) {
    Require(!HasUtf8Structure(name), "a record with a UTF-8 name is written");
    refused = true;
  }
  if (refused) {
    Require(ReadFile(store.Path()) == bytesBefore, "a refused record leaves the file as it was");
    return;
  }
  Require(place >= 1 && place <= 10, "a place outside 1..10 is refused");
  const std::vector<PlaceReading> after = ReadAll(store);
  const PlaceReading& written = after[place - 1];
  Require(written.Error.empty() && written.Place.Seconds == seconds &&
              written.Place.TimeText == std::to_string(seconds),
          "a written record's time reads back");
  const std::string stored = StoredName(name);
  Require(
      stored.size() <= kMaxNameBytes ? written.Place.Name == stored : stored.starts_with(written.Place.Name),
      "a written record's name reads back, a long one cut short");
  for (int other = 1; other <= 10; ++other) {
    if (other != place) Require(after[other - 1] == before[other - 1], "a record leaves other places alone");
  }
}

}  // namespace
}  // namespace sudoku::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sudoku;
  using namespace sudoku::fuzz;
  FuzzedDataProvider input(data, size);
  const std::string name = input.ConsumeRandomLengthString(2100);
  const int place = input.ConsumeIntegralInRange(0, 11);
  const int seconds = input.ConsumeIntegral<int>();
  IniFile store(ScratchFolder::Path() / "settings.ini");
  WriteFile(store.Path(), input.ConsumeRemainingBytesAsString());

  const std::vector<PlaceReading> before = ReadAll(store);
  CheckPlaces(store, before);
  CheckWrite(store, place, name, seconds, before);
  return 0;
}
