// The records list: line layout by characters, and the listing of the ten places from the store.
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "game/RecordsListing.h"
#include "game/RecordsTable.h"
#include "util/TextEncoding.h"
#include "util/functions.h"

namespace sudoku {
namespace {

using sudoku::testing::TempFolder;

TEST(RecordsListing, FormatRecordLine) {
  struct Case {
    int place;
    const char* name;
    int seconds;
    const char* line;
  };
  // The name is padded to 20 characters and never cut, so a longer one pushes the time to the
  // right. The time stands right-aligned in eight characters after a blank: 36000 seconds give
  // 10:00:00 and fill them, 3600000 give 1000:00:00 and run over. "Иван" is padded by 16 blanks,
  // for its 4 characters and not its 8 bytes.
  const Case cases[] = {
      {1, "--------------------", 0, " 1. --------------------  0:00:00"},
      {3, "Player", 312, " 3. Player                0:05:12"},
      {10, "", 36000, "10.                      10:00:00"},
      {4, "A name that is much too long", 100, " 4. A name that is much too long  0:01:40"},
      {5, "Exactly twenty chars", 59, " 5. Exactly twenty chars  0:00:59"},
      {6, "Ann", 3600000, " 6. Ann                  1000:00:00"},
      {2, "Иван", 7, " 2. Иван                  0:00:07"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatRecordLine(c.place, c.name, c.seconds), c.line) << c.name;
  }
}

TEST(RecordsListing, CyrillicAndLatinNamesLineUp) {
  const std::string latin = FormatRecordLine(3, "Player", 312);
  const std::string cyrillic = FormatRecordLine(3, "Игрок-чемпион", 312);
  EXPECT_EQ(Utf8Length(latin), Utf8Length(cyrillic));
  // The last nine bytes are two blanks and "0:05:12", all ASCII, so cutting by bytes is sound here
  // though the names differ in byte length.
  EXPECT_EQ(cyrillic.substr(cyrillic.size() - 9), latin.substr(latin.size() - 9));
}

class RecordsListingStore : public ::testing::Test {
 protected:
  // Declared before the store, whose path is built from it; members are initialised in this order
  // and destroyed in reverse.
  TempFolder folder_;
  IniFile store_{folder_ / "settings.ini"};
};

TEST_F(RecordsListingStore, EmptyTableGivesTenDefaultLines) {
  const RecordsListing listing = ListRecords(store_);
  EXPECT_TRUE(listing.Error.empty());
  ASSERT_EQ(listing.Lines.size(), 10u);
  EXPECT_EQ(listing.Lines.front(), " 1. --------------------  0:00:00");
  EXPECT_EQ(listing.Lines.back(), "10. --------------------  0:00:00");
}

TEST_F(RecordsListingStore, StoredRecordStandsInItsLine) {
  // Difficulty 8 belongs to place 3, which is Lines[2], as the list counts from 0.
  WritePlace(store_, PlaceForDifficulty(8), "Player", 312);
  const RecordsListing listing = ListRecords(store_);
  ASSERT_EQ(listing.Lines.size(), 10u);
  EXPECT_EQ(listing.Lines[2], " 3. Player                0:05:12");
  EXPECT_EQ(listing.Lines[1], " 2. --------------------  0:00:00");
}

TEST_F(RecordsListingStore, BadTimeStopsTheListingAndSaysWhy) {
  WritePlace(store_, 1, "First", 10);
  // Written past WritePlace, which takes the seconds as a number and so could not store "12x".
  store_.WriteString("rec", "3", XorText("Bob#12x", PlaceByte(3)));
  const RecordsListing listing = ListRecords(store_);
  // Place 1 is stored and place 2 is the default; the listing ends before place 3 but keeps these
  // two lines.
  ASSERT_EQ(listing.Lines.size(), 2u);
  EXPECT_EQ(listing.Lines[0], " 1. First                 0:00:10");
  EXPECT_EQ(listing.Error, "'12x' is not a valid integer value");
}

}  // namespace
}  // namespace sudoku
